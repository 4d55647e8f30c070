# Runs "kzmtool report" on the two-storey seed (general method, four-division, prefecture form,
# joint calculation with X, Y and diagonal axes) and compares the steps it runs with the reviewed
# listings: every section of the dialog's load state in print order; and a chosen set with the
# plans on A3, which switches paper inside the one document and back. No page may fail; a box the
# project disables is refused; a file that is not a data file gives status 1.
function(run_report expected)
  execute_process(COMMAND ${KZMTOOL} report ${DATA}/seeds/full.kzm ${OUT}/report.pdf --steps ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 2 OR NOT (rc EQUAL 0 OR rc EQUAL 1))
    message(FATAL_ERROR "kzmtool report ${ARGN}: exit status ${rc}: ${err}")
  endif()
  file(READ ${DATA}/${expected} want)
  if(NOT out STREQUAL want)
    message(FATAL_ERROR "kzmtool report ${ARGN}: steps\n${out}\nexpected\n${want}")
  endif()
endfunction()
file(MAKE_DIRECTORY ${OUT})
run_report(full.steps)
run_report(full_a3.steps --sections checklists,plans,jointplans,nx,contents --a3)
execute_process(COMMAND ${KZMTOOL} report ${DATA}/seeds/full.kzm ${OUT}/report.pdf --sections diaphragm
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "section diaphragm is disabled")
  message(FATAL_ERROR "kzmtool report --sections diaphragm: status ${rc}: ${err}")
endif()
execute_process(COMMAND ${KZMTOOL} report ${DATA}/bad_tag.kzm ${OUT}/report.pdf
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "kzmtool report bad_tag.kzm: status ${rc}: ${err}")
endif()
