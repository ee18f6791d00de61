# Each program's manual page in each language and its --help texts, built
# from one source per language:
#   man/NAME.1        the page, with directives for the shared sections and
#                     the help blocks (tools/manual/manual.h tells them)
#   man/shared/*.roff the sections every page shares
#   man/help.txt      the layout of --help
#   man/LL/...        the same three in the language LL of GEOSUITE_LANGUAGES
#   NAME_option_table the entries of the program's options, from its table
#                     (SuiteProgram.cmake builds it), their help translated by
#                     the language's catalogue (Catalogue.cmake)
# into generated/man/NAME.1 and generated/man/LL/NAME.1 (compressed into
# share/man/man1 and share/man/LL/man1 by Packaging.cmake) and
# generated/help/NAME_help.h, which NAME_core includes, with --help in every
# language.
add_subdirectory(tools/manual)
set(GEOSUITE_BUILT_PAGES)
set(help_headers)

# The option table of `program` in `language` ("en" for English), and what
# manual_tool needs for its page in that language: `prefix`_arguments (the
# tool's group of six), `prefix`_depends (the sources) and `prefix`_page
# (the page it writes).
function(manual_language program language prefix)
  if(language STREQUAL "en")
    set(sources ${PROJECT_SOURCE_DIR}/man)
    set(built ${PROJECT_BINARY_DIR}/generated/man)
    set(options ${PROJECT_BINARY_DIR}/generated/options)
  else()
    set(sources ${PROJECT_SOURCE_DIR}/man/${language})
    set(built ${PROJECT_BINARY_DIR}/generated/man/${language})
    set(options ${PROJECT_BINARY_DIR}/generated/options/${language})
    set(catalogue ${GEOSUITE_CATALOGUE_${language}})
  endif()
  set(source ${sources}/${program}.1)
  set(table ${options}/${program}.roff)
  file(GLOB shared CONFIGURE_DEPENDS ${sources}/shared/*.roff)
  add_custom_command(OUTPUT ${table}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${options}
                     COMMAND ${program}_option_table ${table} ${catalogue}
                     DEPENDS ${program}_option_table ${catalogue}
                     COMMENT "Writing the option table of ${program} (${language})")
  file(MAKE_DIRECTORY ${built})
  set(${prefix}_page ${built}/${program}.1 PARENT_SCOPE)
  set(${prefix}_arguments ${language} ${source} ${sources}/shared ${table} ${sources}/help.txt
                          ${built}/${program}.1 PARENT_SCOPE)
  set(${prefix}_depends ${source} ${shared} ${table} ${sources}/help.txt PARENT_SCOPE)
endfunction()

# A page added to man/LL/ configures the build again.
foreach(language IN LISTS GEOSUITE_LANGUAGES)
  file(GLOB GEOSUITE_SOURCE_PAGES_${language} CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/man/${language}/*.1)
endforeach()
foreach(program IN LISTS GEOSUITE_PROGRAMS)
  set(header ${PROJECT_BINARY_DIR}/generated/help/${program}_help.h)
  manual_language(${program} en english)
  set(pages ${english_page})
  set(arguments ${english_arguments})
  set(depends ${english_depends})
  list(APPEND GEOSUITE_BUILT_PAGES ${english_page})
  foreach(language IN LISTS GEOSUITE_LANGUAGES)
    if(NOT ${PROJECT_SOURCE_DIR}/man/${language}/${program}.1 IN_LIST
       GEOSUITE_SOURCE_PAGES_${language})
      message(FATAL_ERROR "man/${language}/${program}.1 is missing: every program needs its page "
                          "in each language (doc/development.md, Adding a translation)")
    endif()
    manual_language(${program} ${language} translated)
    list(APPEND pages ${translated_page})
    list(APPEND arguments ${translated_arguments})
    list(APPEND depends ${translated_depends})
    list(APPEND GEOSUITE_BUILT_PAGES_${language} ${translated_page})
  endforeach()
  add_custom_command(OUTPUT ${pages} ${header}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated/help
                     COMMAND manual_tool ${program} ${header} ${arguments}
                     DEPENDS manual_tool ${depends}
                     COMMENT "Building the manual pages and --help of ${program}")
  list(APPEND help_headers ${header})
endforeach()
set(all_pages ${GEOSUITE_BUILT_PAGES})
foreach(language IN LISTS GEOSUITE_LANGUAGES)
  list(APPEND all_pages ${GEOSUITE_BUILT_PAGES_${language}})
endforeach()
add_custom_target(help_texts ALL DEPENDS ${all_pages} ${help_headers})
