# The geodesy library as others install and use it: the shared library with
# its versioned SONAME (component "library"), and for building against it
# (component "dev") the link to it, the public headers of geodesy and of the
# numbers they name in include/geosuite/, geosuite.pc for pkg-config, and the
# CMake package that find_package(geosuite) reads, giving geosuite::geodesy.
include(CMakePackageConfigHelpers)

# The library's folder: lib/x86_64-linux-gnu where the system has such
# folders (Debian's), which ld.so, pkg-config and find_package all search
# under /usr and /usr/local.
set(GEOSUITE_LIBDIR ${CMAKE_INSTALL_LIBDIR})
if(CMAKE_LIBRARY_ARCHITECTURE AND GEOSUITE_LIBDIR STREQUAL "lib")
  set(GEOSUITE_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()
set(GEOSUITE_CMAKE_DIR ${GEOSUITE_LIBDIR}/cmake/geosuite)
install(TARGETS geosuite_geodesy EXPORT geosuiteTargets
        LIBRARY DESTINATION ${GEOSUITE_LIBDIR} COMPONENT library
                NAMELINK_COMPONENT dev)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/geodesy/include/geodesy
                  ${PROJECT_SOURCE_DIR}/numbers/include/numbers
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/geosuite COMPONENT dev)
install(EXPORT geosuiteTargets NAMESPACE geosuite:: DESTINATION ${GEOSUITE_CMAKE_DIR}
        COMPONENT dev)

configure_package_config_file(cmake/library/geosuiteConfig.cmake.in
  ${PROJECT_BINARY_DIR}/library/geosuiteConfig.cmake INSTALL_DESTINATION ${GEOSUITE_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/library/geosuiteConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/library/geosuiteConfig.cmake
              ${PROJECT_BINARY_DIR}/library/geosuiteConfigVersion.cmake
        DESTINATION ${GEOSUITE_CMAKE_DIR} COMPONENT dev)

# The .pc file finds the prefix from its own folder, so that it holds
# wherever the tree is installed (cmake --install --prefix DIR) or moved.
file(RELATIVE_PATH GEOSUITE_PC_TO_PREFIX /prefix/${GEOSUITE_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" GEOSUITE_PC_TO_PREFIX ${GEOSUITE_PC_TO_PREFIX})
configure_file(cmake/library/geosuite.pc.in ${PROJECT_BINARY_DIR}/library/geosuite.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/library/geosuite.pc
        DESTINATION ${GEOSUITE_LIBDIR}/pkgconfig COMPONENT dev)
