# cmake -DMSGFMT=... -DPO=LANG.po -DMO=geosuite.mo -P catalogue_check.cmake
# Compiles PO into MO, checking its formats, and fails when an entry is
# untranslated or fuzzy (msgfmt itself only leaves such entries out).
execute_process(COMMAND ${MSGFMT} --check --statistics -o ${MO} ${PO}
                RESULT_VARIABLE status ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PO}: msgfmt refused it:\n${report}")
endif()
if(report MATCHES "fuzzy|untranslated")
  file(REMOVE ${MO})
  message(FATAL_ERROR "${PO}: every message needs its translation, none fuzzy: ${report}")
endif()
