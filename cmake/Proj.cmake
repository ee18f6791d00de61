# PROJ's library shifts geographic coordinates between datums. The programs
# load it at run time, and only when a shift is asked for: linked, it would
# cost every run some 13 ms and 10 MB to start. The build needs its header
# and the name of its run-time library (its SONAME); the Debian package
# depends on the package that holds that library.
find_path(PROJ_INCLUDE_DIR proj.h REQUIRED)
find_library(PROJ_LIBRARY proj REQUIRED)
file(REAL_PATH ${PROJ_LIBRARY} proj_file)
execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${proj_file} OUTPUT_VARIABLE proj_headers
                RESULT_VARIABLE proj_read)
string(REGEX MATCH "SONAME +([^\n ]+)" found "${proj_headers}")
if(NOT proj_read EQUAL 0 OR NOT found)
  message(FATAL_ERROR "cannot read the SONAME of ${proj_file} with ${CMAKE_OBJDUMP}")
endif()
set(PROJ_SONAME ${CMAKE_MATCH_1})
# Debian names a library's package after its SONAME: libproj.so.25 is in
# libproj25 (libfoo2.so.3 would be in libfoo2-3).
string(REGEX REPLACE "^lib(.*)\\.so\\.([0-9]+)$" "\\1;\\2" proj_parts ${PROJ_SONAME})
list(GET proj_parts 0 proj_name)
list(GET proj_parts 1 proj_major)
if(proj_name MATCHES "[0-9]$")
  set(PROJ_DEBIAN_PACKAGE lib${proj_name}-${proj_major})
else()
  set(PROJ_DEBIAN_PACKAGE lib${proj_name}${proj_major})
endif()
message(STATUS "PROJ: ${PROJ_SONAME}, loaded when a datum is shifted (${PROJ_DEBIAN_PACKAGE})")
