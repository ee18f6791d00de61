# The message catalogue of each language in po/ (po/LANG.po), compiled with
# msgfmt into share/locale/LANG/LC_MESSAGES/geosuite.mo of the build, where a
# program run from build/bin finds it, and installed from there. The build
# refuses a catalogue with an entry untranslated or marked fuzzy: such an
# entry would show the English beside Italian ones.
find_program(MSGFMT_PROGRAM msgfmt REQUIRED)
set(GEOSUITE_LANGUAGES it)
set(catalogues)
foreach(language IN LISTS GEOSUITE_LANGUAGES)
  set(po ${PROJECT_SOURCE_DIR}/po/${language}.po)
  set(directory ${PROJECT_BINARY_DIR}/share/locale/${language}/LC_MESSAGES)
  set(mo ${directory}/geosuite.mo)
  add_custom_command(OUTPUT ${mo}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
                     COMMAND ${CMAKE_COMMAND} -DMSGFMT=${MSGFMT_PROGRAM} -DPO=${po} -DMO=${mo}
                             -P ${PROJECT_SOURCE_DIR}/cmake/catalogue_check.cmake
                     DEPENDS ${po} ${PROJECT_SOURCE_DIR}/cmake/catalogue_check.cmake
                     COMMENT "Compiling the ${language} message catalogue")
  list(APPEND catalogues ${mo})
  set(GEOSUITE_CATALOGUE_${language} ${mo})  # the build translates the options' help by it
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
add_custom_target(catalogues ALL DEPENDS ${catalogues})
