# The suite as an installable whole: a manual page for every program, the
# licence and changelog, and a Debian package (cpack -G DEB in the build folder).
# The programs themselves are installed by add_suite_program.

include(GNUInstallDirs)
find_program(GZIP_PROGRAM gzip REQUIRED)

# Compresses `file` into `compressed` at build time, as man and Debian want
# their pages and changelogs: the smallest, and with no time stamp inside.
function(add_gzipped file compressed)
  get_filename_component(name ${compressed} NAME)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${GZIP_PROGRAM} -9 -n -c ${file} > ${compressed}
                     DEPENDS ${file}
                     COMMENT "Compressing ${name}")
endfunction()

# Manual pages go into share/man/man1 of the build (share/man/LL/man1 for the
# language LL), compressed, and are installed from there: man looks beside
# each directory of the PATH, so with build/bin on it `man NAME` finds the
# page before anything is installed. The pages are built by Manual.cmake.
set(compressed_pages)
foreach(language "" ${GEOSUITE_LANGUAGES})
  set(man1 man1)
  set(pages ${GEOSUITE_BUILT_PAGES})
  if(language)
    set(man1 ${language}/man1)
    set(pages ${GEOSUITE_BUILT_PAGES_${language}})
  endif()
  set(built ${PROJECT_BINARY_DIR}/share/man/${man1})
  file(MAKE_DIRECTORY ${built})
  set(compressed)
  foreach(page IN LISTS pages)
    get_filename_component(page_name ${page} NAME)
    add_gzipped(${page} ${built}/${page_name}.gz)
    list(APPEND compressed ${built}/${page_name}.gz)
  endforeach()
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/${man1})
  list(APPEND compressed_pages ${compressed})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${compressed_pages})

# The maintainer, named in the package, its changelog and its copyright file.
set(GEOSUITE_MAINTAINER "geosuite maintainers <geosuite@example.org>"
    CACHE STRING "Maintainer named in the Debian package: Name <address>")

# share/doc/geosuite: the licence as a machine-readable copyright file (its
# holders and text taken from LICENSE) and the changelog, compressed.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "\nCopyright \\(c\\) ([^\n]*)\n\n" found "${license}")
if(NOT found)
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR HOLDERS\"")
endif()
set(copyright ${CMAKE_MATCH_1})
string(FIND "${license}" "${found}" start)
string(LENGTH "${found}" length)
math(EXPR start "${start} + ${length}")
string(SUBSTRING "${license}" ${start} -1 license)
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")  # an empty line is " ."
string(REPLACE "\n" "\n " license " ${license}")
set(deb_docs ${PROJECT_BINARY_DIR}/deb)
configure_file(cmake/deb/copyright.in ${deb_docs}/copyright @ONLY)
configure_file(cmake/deb/changelog.in ${deb_docs}/changelog @ONLY)
add_gzipped(${deb_docs}/changelog ${deb_docs}/changelog.gz)
add_custom_target(package_docs ALL DEPENDS ${deb_docs}/changelog.gz)
install(FILES ${deb_docs}/copyright ${deb_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Everything the install step puts, so that after building this one target
# (./run does) `cmake --install` finds every file it installs.
add_custom_target(installable DEPENDS manual_pages package_docs catalogues)
add_dependencies(installable geosuite_geodesy ${GEOSUITE_PROGRAMS})

# The Debian packages: the programs' (geosuite) and the library's
# (cmake/LibraryPackages.cmake).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs library dev)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME geosuite)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME geosuite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${GEOSUITE_MAINTAINER})
# Each package's description: a summary, then the long description.
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION
    "console programs for geodetic and surveying computations (Italian interface)
Eight interactive full-screen programs for an 80x25 terminal: coordtransport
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
# What the programs and the library need at run time: the C and C++
# run-times, GeographicLib's run-time library (libgeographiclibN for
# libGeographicLib.so.N), and PROJ's, loaded only for a datum shift
# (cmake/Proj.cmake), with the database it reads.
get_filename_component(geographiclib_file ${GEOGRAPHICLIB_LIBRARY} REALPATH)
string(REGEX MATCH "\\.so\\.([0-9]+)" found "${geographiclib_file}")
set(runtime_depends "libc6, libgcc-s1, libstdc++6, libgeographiclib${CMAKE_MATCH_1}")
set(loaded_depends "${PROJ_DEBIAN_PACKAGE}, proj-data")
# dpkg-shlibdeps, where it is there, finds the programs' own (with their
# versions) but cannot see a library that is loaded at run time.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "${loaded_depends}")
else()
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "${runtime_depends}, ${loaded_depends}")
endif()
include(cmake/LibraryPackages.cmake)
include(cmake/PythonPackage.cmake)
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/build[^/]*/")
include(CPack)

# Tests of all the above, run by CTest with the others.
if(GEOSUITE_WITH_TESTS)
  add_subdirectory(tests/packaging)
endif()
