# Runs "kzmtool report" on the house whose report sheet has every kind of slot filled, with the
# survey and outline sections, in report forms 1, 2 and 4: each section is one A4 page, no page
# fails, and the marks and texts of the sheet reach the page as stored.
file(MAKE_DIRECTORY ${OUT})
set(sections tableA,tableB,hearing,checklists,outline,dk)
foreach(form 1 2 4)
  execute_process(COMMAND ${KZMTOOL} report ${DATA}/report_sheet.kzm ${OUT}/survey_form${form}.pdf
                          --form ${form} --sections ${sections} --calls
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kzmtool report --form ${form}: exit status ${rc}: ${err}")
  endif()
  string(REGEX MATCHALL "\npage [0-9]+ A4" pages "\n${out}")
  list(LENGTH pages n)
  string(REGEX MATCHALL "\npage [0-9]+ A3" a3 "\n${out}")
  if(NOT n EQUAL 6 OR a3)
    message(FATAL_ERROR "kzmtool report --form ${form}: ${n} A4 pages, expected 6 (A3: ${a3})")
  endif()
  # Pictures of every page to look at, where the renderer is installed.
  find_program(PDFTOPPM pdftoppm)
  if(PDFTOPPM)
    execute_process(COMMAND ${PDFTOPPM} -r 80 -png ${OUT}/survey_form${form}.pdf ${OUT}/survey_form${form})
  endif()
  foreach(want "\"● 2\"" "\"■平面図\"" "\"3.640\"" "\"4.5 cm × 9 cm\"" "\"13.5 cm\"" "\"(  押入れの床  )\""
               "\"第 １ 種 地 盤\"" "\"劣化度による低減係数　dＫ\"")
    string(FIND "${out}" "${want}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "kzmtool report --form ${form}: no text ${want}")
    endif()
  endforeach()
endforeach()
string(FIND "${out}" "\"竣工年月\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "kzmtool report --form 4: the completion row has no month")
endif()
