# Each program's manual page and --help texts, built from one source:
#   man/NAME.1        the page, with directives for the shared sections and
#                     the help blocks (tools/manual/manual.h tells them)
#   man/shared/*.roff the sections every page shares
#   man/help.txt      the layout of --help
#   NAME_option_table the entries of the program's options, from its table
#                     (SuiteProgram.cmake builds it)
# into generated/man/NAME.1 (compressed into share/man/man1 by
# Packaging.cmake) and generated/help/NAME_help.h, which NAME_core includes.
add_subdirectory(tools/manual)
file(GLOB manual_shared CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/shared/*.roff)
set(manual_layout ${PROJECT_SOURCE_DIR}/man/help.txt)
set(GEOSUITE_BUILT_PAGES)
set(help_headers)
foreach(program IN LISTS GEOSUITE_PROGRAMS)
  set(source ${PROJECT_SOURCE_DIR}/man/${program}.1)
  set(page ${PROJECT_BINARY_DIR}/generated/man/${program}.1)
  set(header ${PROJECT_BINARY_DIR}/generated/help/${program}_help.h)
  set(table ${PROJECT_BINARY_DIR}/generated/options/${program}.roff)
  add_custom_command(OUTPUT ${table}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/generated/options
                     COMMAND ${program}_option_table ${table}
                     DEPENDS ${program}_option_table
                     COMMENT "Writing the option table of ${program}")
  add_custom_command(OUTPUT ${page} ${header}
                     COMMAND ${CMAKE_COMMAND} -E make_directory
                             ${PROJECT_BINARY_DIR}/generated/man ${PROJECT_BINARY_DIR}/generated/help
                     COMMAND manual_tool ${program} ${source} ${PROJECT_SOURCE_DIR}/man/shared
                             ${table} ${manual_layout} ${page} ${header}
                     DEPENDS manual_tool ${source} ${manual_shared} ${table} ${manual_layout}
                     COMMENT "Building the manual page and --help of ${program}")
  list(APPEND GEOSUITE_BUILT_PAGES ${page})
  list(APPEND help_headers ${header})
endforeach()
add_custom_target(help_texts ALL DEPENDS ${GEOSUITE_BUILT_PAGES} ${help_headers})
