# Runs "kzmtool report" on the two-storey seed (general method, four-division, prefecture form,
# joint calculation with X, Y and diagonal axes) and compares the steps it runs with the reviewed
# listings: every section of the dialog's load state in print order; and a chosen set with the
# plans on A3, which switches paper inside the one document and back. No page may fail; a box the
# project disables is refused (status 1); a file that is not a data file gives status 2, as every
# command gives for a refused file.
function(run_report expected)
  execute_process(COMMAND ${KZMTOOL} report ${DATA}/seeds/full.kzm ${OUT}/report.pdf --steps ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT (rc EQUAL 0 OR rc EQUAL 1))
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
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "kzmtool report bad_tag.kzm: status ${rc}: ${err}")
endif()

# --plan: one storey drawn by the printed plan engine, one A4 portrait page, or with --a3 one A3
# landscape page; the pages as PNGs beside the PDFs for a look.
find_program(PDFINFO pdfinfo REQUIRED)
find_program(PDFTOPPM pdftoppm REQUIRED)
function(run_plan file name want)
  execute_process(COMMAND ${KZMTOOL} report ${DATA}/${file} ${OUT}/${name}.pdf ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kzmtool report ${file} ${ARGN}: exit status ${rc}: ${err}")
  endif()
  execute_process(COMMAND ${PDFINFO} ${OUT}/${name}.pdf OUTPUT_VARIABLE info RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT info MATCHES "Pages: +1\n" OR NOT info MATCHES "Page size: +${want}")
    message(FATAL_ERROR "kzmtool report ${file} ${ARGN}: not one page of ${want}:\n${info}")
  endif()
  execute_process(COMMAND ${PDFTOPPM} -r 100 -png ${OUT}/${name}.pdf ${OUT}/${name} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pdftoppm ${name}.pdf: status ${rc}")
  endif()
endfunction()
run_plan(house.kzm plan-house-1 "595 x 842 pts \\(A4\\)" --plan 1)
run_plan(house.kzm plan-house-1-a3 "1191 x 842 pts \\(A3\\)" --plan 1 --a3)
run_plan(seeds/full.kzm plan-full-2-joints "595 x 842 pts \\(A4\\)" --plan 2:3 --color --grid)
run_plan(seeds/full.kzm plan-full-1-a3 "1191 x 842 pts \\(A3\\)" --plan 1 --a3 --color)
execute_process(COMMAND ${KZMTOOL} report ${DATA}/house.kzm ${OUT}/plan.pdf --plan 4
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "kzmtool report --plan 4: status ${rc}: ${err}")
endif()
