# add_suite_program(NAME [LIBS lib...])
# Builds programs/NAME the same way for every program of the suite:
#   NAME_core   static library of every .cpp beside main.cpp (flow, batch
#               table and the program's own formulas), on the screen and the
#               batch driver
#   NAME        the executable, main.cpp linked with NAME_core and the run, in build/bin
#   NAME_option_table  the tool that writes the entries of NAME's options
#               (options.h) and the driver's for Manual.cmake
#   NAME_tests  GoogleTest executable of tests/*.cpp, registered with CTest
#               (when the tests are built)
function(add_suite_program name)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  file(GLOB core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER core_sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_core STATIC ${core_sources})
  target_include_directories(${name}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC ${P_LIBS} screen batch)
  # NAME_help.h, the --help texts built from the manual page.
  target_include_directories(${name}_core PUBLIC ${PROJECT_BINARY_DIR}/generated/help)
  add_dependencies(${name}_core help_texts)

  # Only the tables: the help it writes goes into NAME_core.
  add_executable(${name}_option_table ${PROJECT_SOURCE_DIR}/tools/manual/option_table.cpp)
  target_compile_definitions(${name}_option_table PRIVATE GEOSUITE_PROGRAM=${name})
  target_include_directories(${name}_option_table PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_option_table PRIVATE ${P_LIBS} batch manual_text)

  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_core launch)
  install(TARGETS ${name} RUNTIME DESTINATION bin)

  if(NOT GEOSUITE_WITH_TESTS)
    return()
  endif()
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  add_executable(${name}_tests ${test_sources})
  target_link_libraries(${name}_tests PRIVATE ${name}_core harness GTest::gtest_main)
  # The end-to-end tests run the built program itself.
  add_dependencies(${name}_tests ${name})
  gtest_discover_tests(${name}_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR} TEST_PREFIX "${name}."
                       PROPERTIES ENVIRONMENT "GEOSUITE_BIN=${CMAKE_BINARY_DIR}/bin")
endfunction()
