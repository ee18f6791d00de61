# The library's two Debian packages beside the programs' (geosuite): the
# shared library, named after its SONAME, and what building against it
# needs (geosuite-dev); cmake/Library.cmake puts their files in the
# components "library" and "dev". Included by Packaging.cmake before CPack.
set(GEOSUITE_LIBRARY_PACKAGE libgeosuite-geodesy${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_DEPENDS "${runtime_depends}, ${loaded_depends}")
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${GEOSUITE_LIBRARY_PACKAGE} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBRARY_DESCRIPTION
    "geodetic formulas of geosuite (shared library)
The ellipsoids, the Gauss conformal coordinates of the two Italian zones,
the direct problem by Legendre's series, the azimuth by Jadanza's series,
the haversine and Andoyer distances, geographic and geocentric cartesian
coordinates, the exact geodesic by GeographicLib and datum shifts by PROJ,
as the geosuite programs compute them.")
set(CPACK_DEBIAN_DEV_DESCRIPTION
    "geodetic formulas of geosuite (development files)
The headers of the geodesy library, its link for the linker, geosuite.pc
for pkg-config and the CMake package of find_package(geosuite), whose target
is geosuite::geodesy.")
# The library's shlibs file, and the trigger that has ldconfig run after
# it is installed or removed: written here, since what cpack would make
# calls ldconfig from maintainer scripts.
configure_file(cmake/deb/library/shlibs.in ${deb_docs}/library/shlibs @ONLY)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/deb/library/triggers
    ${deb_docs}/library/shlibs)
# Each holds the copyright file and the changelog.
foreach(component library dev)
  string(TOUPPER ${component} upper)
  set(package ${GEOSUITE_LIBRARY_PACKAGE})
  if(component STREQUAL dev)
    set(package geosuite-dev)
  endif()
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${package})
  install(FILES ${deb_docs}/copyright ${deb_docs}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()
