# Runs "kzmtool report" with the horizontal-diaphragm section on the two-storey house of the
# precise method with 40 floor-stiffness regions (make_diaphragm.py): the steps the dialog runs,
# the contents count equal to the pages printed, pdfinfo's page count, the texts of each page, and
# the PNGs kept in OUT for review. Variants: colour printing with only storey 1 chosen (one plan,
# no table, since the chosen levels do not cover the building), and the prefecture's form with the
# page centred.
find_program(PDFINFO pdfinfo REQUIRED)
find_program(PDFTOTEXT pdftotext REQUIRED)
find_program(PDFTOPPM pdftoppm)
file(MAKE_DIRECTORY ${OUT})

function(check_diaphragm name pages steps)
  # ARGN: the options up to "--", then one text per page that the page must hold ("" no check).
  set(opts "")
  set(wants "")
  set(inWants OFF)
  foreach(a IN LISTS ARGN)
    if(a STREQUAL "--")
      set(inWants ON)
    elseif(inWants)
      list(APPEND wants "${a}")
    else()
      list(APPEND opts "${a}")
    endif()
  endforeach()
  set(pdf ${OUT}/${name}.pdf)
  execute_process(COMMAND ${KZMTOOL} report ${DATA}/diaphragm.kzm ${pdf} --steps ${opts}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kzmtool report diaphragm.kzm ${opts}: status ${rc}: ${err}\n${out}")
  endif()
  if(NOT out STREQUAL steps)
    message(FATAL_ERROR "${name}: steps\n${out}\nexpected\n${steps}")
  endif()
  execute_process(COMMAND ${PDFINFO} ${pdf} OUTPUT_VARIABLE info)
  if(NOT info MATCHES "Pages: +${pages}\n" OR NOT info MATCHES "Page size: +595 x 842 pts \\(A4\\)")
    message(FATAL_ERROR "${name}: expected ${pages} A4 pages:\n${info}")
  endif()
  set(n 0)
  foreach(want IN LISTS wants)
    math(EXPR n "${n} + 1")
    if(want STREQUAL "")
      continue()
    endif()
    execute_process(COMMAND ${PDFTOTEXT} -layout -f ${n} -l ${n} ${pdf} - OUTPUT_VARIABLE text)
    string(ASCII 12 ff)
    string(REGEX REPLACE "[ \t\r\n${ff}]" "" text "${text}")
    string(REPLACE "|" ";" parts "${want}")
    foreach(part IN LISTS parts)
      string(FIND "${text}" "${part}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "${name}: page ${n} lacks ${part}:\n${text}")
      endif()
    endforeach()
  endforeach()
  if(PDFTOPPM)
    execute_process(COMMAND ${PDFTOPPM} -r 60 -png ${pdf} ${OUT}/${name})
  endif()
endfunction()

# Contents, the plans of levels 2 and 3, the table and its continuation page (the calculation's
# storey-2 block runs over), then the building outline: its start page is the one predicted.
check_diaphragm(diaphragm 6
  "page MokujiInsatu\nnewpage\nslot 5 1\npage SuiheiKomenzuInsatu\nnewpage\npage SuiheiKomenSiyoInsatu\nnewpage\nslot 6 5\npage TatemonoGaiyoInsatu\nnewpage\ncontents 5 5 ok\n"
  --sections contents,diaphragm,outline --
  "水平構面1"
  "２層水平構面図|丸数字は水平構面番号を示す|⑯|31|33|X1|Y4"
  "３層水平構面図|丸数字は水平構面番号を示す"
  "水平構面の仕様|特殊床Ａ1.50|特殊床Ｃ0.75|床倍率の算定|２階99.38|1.17"
  "水平構面の仕様|床倍率の算定|平均床倍率|１階99.38|1.12"
  "建築物概要")
check_diaphragm(diaphragm-color 1
  "slot 5 1\npage SuiheiKomenzuInsatu\n"
  --sections diaphragm --color --set "Check9(4)=0" --
  "２層水平構面図|丸数字は水平構面番号を示す")
check_diaphragm(diaphragm-form2 4
  "slot 5 1\npage SuiheiKomenzuInsatu\nnewpage\npage SuiheiKomenSiyoInsatu\n"
  --sections diaphragm --form 2 --centre --
  "□２層水平構面図□" "□３層水平構面図□" "□水平構面の仕様□|床倍率の算定" "-4-")

# After the storey plans on A3 the section goes back to A4 portrait and numbers its pages on.
set(pdf ${OUT}/diaphragm-after-a3.pdf)
execute_process(COMMAND ${KZMTOOL} report ${DATA}/diaphragm.kzm ${pdf} --sections plans,diaphragm --a3
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kzmtool report diaphragm.kzm --a3: status ${rc}: ${err}")
endif()
execute_process(COMMAND ${PDFINFO} -f 1 -l 6 ${pdf} OUTPUT_VARIABLE info)
if(NOT info MATCHES "Pages: +6\n" OR NOT info MATCHES "Page +2 size: +1191 x 842 pts \\(A3\\)"
   OR NOT info MATCHES "Page +3 size: +595 x 842 pts \\(A4\\)" OR NOT info MATCHES "Page +6 size: +595 x 842 pts \\(A4\\)")
  message(FATAL_ERROR "diaphragm after A3 plans: expected 2 A3 then 4 A4 pages:\n${info}")
endif()
execute_process(COMMAND ${PDFTOTEXT} -layout -f 3 -l 3 ${pdf} - OUTPUT_VARIABLE text)
if(NOT text MATCHES "- 3")
  message(FATAL_ERROR "diaphragm after A3 plans: page 3 lacks its number:\n${text}")
endif()
