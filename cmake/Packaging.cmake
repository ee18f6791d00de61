# The suite as an installable whole: a manual page for every program and a
# Debian package (cpack -G DEB in the build folder).
# The programs themselves are installed by add_suite_program.

# Manual pages go into share/man/man1 compressed, as man expects them there.
include(GNUInstallDirs)
find_program(GZIP_PROGRAM gzip REQUIRED)
file(GLOB manual_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/*.1)
set(compressed_pages)
foreach(page IN LISTS manual_pages)
  get_filename_component(page_name ${page} NAME)
  set(compressed ${PROJECT_BINARY_DIR}/man/${page_name}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${GZIP_PROGRAM} -9 -n -c ${page} > ${compressed}
                     DEPENDS ${page}
                     COMMENT "Compressing manual page ${page_name}")
  list(APPEND compressed_pages ${compressed})
endforeach()
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
add_custom_target(manual_pages ALL DEPENDS ${compressed_pages})
install(FILES ${compressed_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package.
set(GEOSUITE_MAINTAINER "geosuite maintainers <geosuite@example.org>"
    CACHE STRING "Maintainer named in the Debian package: Name <address>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME geosuite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${GEOSUITE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "console programs for geodetic and surveying computations (Italian interface)")
# The long description; the summary above is its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Eight interactive full-screen programs for an 80x25 terminal: coordtransport
(geodesic direct problem by Legendre's series), gaussconv (Gauss conformal
coordinates of the two Italian zones), azimuthtransport (azimuth along a
geodesic by Jadanza's series), pointdistance (haversine and Andoyer
distances), angleconv (seven angle units), cartconv (geographic and
geocentric cartesian coordinates), slopeconv (inclination and slope) and
tempconv (five temperature scales). Each reads its keys from standard input
when that is not a terminal and then prints its last screen as text.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libgcc-s1, libstdc++6")
endif()
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build[^/]*/")
include(CPack)

# Tests of all the above, run by CTest with the others.
if(GEOSUITE_WITH_TESTS)
  add_subdirectory(tests/packaging)
endif()
