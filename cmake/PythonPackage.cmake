# The Python module's Debian package, python3-geosuite, from the component
# "python" (python/CMakeLists.txt), when the module is built. It holds the
# library's formulas built in, so it needs their run-times and Debian's
# Python of the version it was built for, with NumPy. Included by
# Packaging.cmake before CPack.
if(NOT TARGET geosuite_python)
  return()
endif()
add_dependencies(installable geosuite_python)
list(APPEND CPACK_COMPONENTS_ALL python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-geosuite)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
list(GET GEOSUITE_PYTHON_VERSIONS 0 built_for)
list(GET GEOSUITE_PYTHON_VERSIONS 1 next_version)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "python3 (>= ${built_for}~), python3 (<< ${next_version}), python3-numpy, ${loaded_depends}")
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS ", ${runtime_depends}")
endif()
set(CPACK_DEBIAN_PYTHON_DESCRIPTION
    "geodetic formulas of geosuite for Python 3 (NumPy arrays)
The module geosuite: Gauss conformal coordinates of the Italian grids
(Gauss-Boaga, UTM on ED50, RDN2008 and WGS84, the Italy zone) with datum
shifts by PROJ, haversine and Andoyer distances, the exact geodesic, the
transports by Legendre's and Jadanza's series, geographic and cartesian
coordinates and the unit conversions, on NumPy arrays, as the geosuite
programs compute them.")
install(FILES ${deb_docs}/copyright ${deb_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/python3-geosuite COMPONENT python)
