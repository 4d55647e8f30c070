# Runs "kzmtool report" with the wall specification list (its range pages and the damper list)
# and the precise method's height-correction list: on siyo_list.kzm (40 specifications, 40 wall-
# type damper products, joint-type dampers, 24 corrected elements) and on the precise seed. pdfinfo
# gives the page count and sizes, pdftotext the texts, pdftoppm the PNGs kept in OUT for review;
# with the contents page the recorded start pages match the prediction.
find_program(PDFINFO pdfinfo REQUIRED)
find_program(PDFTOTEXT pdftotext REQUIRED)
find_program(PDFTOPPM pdftoppm)
file(MAKE_DIRECTORY ${OUT})

function(check_report file name pages)
  # ARGN: options, then "TEXTS" and the texts the whole document must hold (blanks dropped).
  set(options "")
  set(texts "")
  set(in_texts FALSE)
  foreach(a IN LISTS ARGN)
    if(a STREQUAL "TEXTS")
      set(in_texts TRUE)
    elseif(in_texts)
      list(APPEND texts "${a}")
    else()
      list(APPEND options "${a}")
    endif()
  endforeach()
  set(pdf ${OUT}/${name}.pdf)
  execute_process(COMMAND ${KZMTOOL} report ${DATA}/${file} ${pdf} ${options} --steps
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kzmtool report ${file} ${options}: status ${rc}: ${err}\n${out}")
  endif()
  if(out MATCHES "contents [0-9]+ [0-9]+ reprint")
    message(FATAL_ERROR "${name}: the contents page predicted other start pages:\n${out}")
  endif()
  execute_process(COMMAND ${PDFINFO} ${pdf} OUTPUT_VARIABLE info)
  if(NOT info MATCHES "Pages: +${pages}\n")
    message(FATAL_ERROR "${name}: expected ${pages} pages:\n${info}\n${out}")
  endif()
  # The list pages (all but the A3 plan sheets the run may begin with) are A4 portrait.
  execute_process(COMMAND ${PDFINFO} -f 1 -l ${pages} ${pdf} OUTPUT_VARIABLE sizes)
  string(REGEX MATCHALL "Page +[0-9]+ size: +595 x 842" a4 "${sizes}")
  list(LENGTH a4 n_a4)
  if(NOT n_a4 EQUAL ${A4_PAGES})
    message(FATAL_ERROR "${name}: expected ${A4_PAGES} A4 pages:\n${sizes}")
  endif()
  execute_process(COMMAND ${PDFTOTEXT} -layout ${pdf} - OUTPUT_VARIABLE text)
  string(ASCII 12 ff)
  string(REGEX REPLACE "[ \t\r\n${ff}]" "" text "${text}")
  foreach(want IN LISTS texts)
    string(FIND "${text}" "${want}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the document lacks ${want}:\n${text}")
    endif()
  endforeach()
  if(PDFTOPPM)
    execute_process(COMMAND ${PDFTOPPM} -r 60 -png ${pdf} ${OUT}/${name})
  endif()
endfunction()

# Four range pages and the damper list on two pages (31 products under the joint-type table, 9 on
# the next page); the brace class lines and the reduced values of the precise method.
set(A4_PAGES 6)
check_report(siyo_list.kzm walllist 6 --sections walllist
             TEXTS "壁仕様一覧" "①" "⑳" "Ａ" "Ｔ" "接合仕様低減係数：0.8" "1.5倍用金物" "壁倍率=1.02" "30*90片筋かい"
                   "制震金具一覧" "制震金具（仕口タイプ）" "制震仕口ＳＤ" "6.40" "1280" "制震壁01型" "制震壁40型")
# The same in colour, with the contents page counting the section and the two height-correction
# pages before the strength-element tables.
set(A4_PAGES 16)
check_report(siyo_list.kzm walllist-elements 16 --sections contents,walllist,elements --color
             TEXTS "目次" "筋かい高さ補正及び面材高さ補正一覧" "壁面高" "14kNとする")
# The precise seed on the prefecture's form: its four ranges and its height-correction list,
# counted by the contents page.
set(A4_PAGES 24)
check_report(seeds/precise.kzm precise-walllist-elements 24 --sections contents,walllist,elements
             TEXTS "□壁仕様一覧□" "□筋かい高さ補正及び面材高さ補正一覧□")
# After the A3 storey plans the list is back on A4.
set(A4_PAGES 6)
check_report(siyo_list.kzm plans-a3-walllist 7 --sections plans,walllist --a3
             TEXTS "壁仕様一覧")
