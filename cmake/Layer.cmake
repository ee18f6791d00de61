# add_layer(NAME [USES target...] [PRIVATE_USES target...])
# One layer of the suite as a static library: NAME/src/*.cpp, its public
# headers in NAME/include/NAME/, its private ones beside its sources. A layer
# sees the headers of the targets it USES and of nothing else, so that an
# include from a layer above it does not build.
function(add_layer name)
  cmake_parse_arguments(L "" "" "USES;PRIVATE_USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
                                     PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_USES} PRIVATE ${L_PRIVATE_USES})
endfunction()

# add_layer_tests(NAME [LIBS target...])
# NAME/tests/*.cpp as the GoogleTest executable NAME_tests, registered with
# CTest as "NAME.*"; the tests also see the layer's private headers.
function(add_layer_tests name)
  if(NOT GEOSUITE_WITH_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name}_tests PRIVATE ${name} ${T_LIBS} GTest::gtest_main)
  gtest_discover_tests(${name}_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR} TEST_PREFIX "${name}.")
endfunction()
