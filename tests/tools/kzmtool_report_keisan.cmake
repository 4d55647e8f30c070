# Runs "kzmtool report" with the floor-area, strength-element and required-strength sections on
# the houses of every method (one and two or three storeys) and on a house whose wall lists hold
# 201, 135 and 68 records: pdfinfo gives the page count, pdftotext the texts, pdftoppm the PNGs
# kept in OUT for review; with the contents page the recorded start pages match the prediction.
find_program(PDFINFO pdfinfo REQUIRED)
find_program(PDFTOTEXT pdftotext REQUIRED)
find_program(PDFTOPPM pdftoppm)
file(MAKE_DIRECTORY ${OUT})

function(check_report file name sections pages)
  # ARGN: texts the whole document must hold (blanks dropped).
  set(pdf ${OUT}/${name}.pdf)
  execute_process(COMMAND ${KZMTOOL} report ${DATA}/${file} ${pdf} --sections ${sections} --steps
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kzmtool report ${file} ${sections}: status ${rc}: ${err}\n${out}")
  endif()
  if(out MATCHES "contents [0-9]+ [0-9]+ reprint")
    message(FATAL_ERROR "${name}: the contents page predicted other start pages:\n${out}")
  endif()
  execute_process(COMMAND ${PDFINFO} ${pdf} OUTPUT_VARIABLE info)
  if(NOT info MATCHES "Pages: +${pages}\n")
    message(FATAL_ERROR "${name}: expected ${pages} pages:\n${info}\n${out}")
  endif()
  execute_process(COMMAND ${PDFTOTEXT} -layout ${pdf} - OUTPUT_VARIABLE text)
  string(ASCII 12 ff)
  string(REGEX REPLACE "[ \t\r\n${ff}]" "" text "${text}")
  foreach(want IN LISTS ARGN)
    string(FIND "${text}" "${want}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the document lacks ${want}:\n${text}")
    endif()
  endforeach()
  if(PDFTOPPM)
    execute_process(COMMAND ${PDFTOPPM} -r 60 -png ${pdf} ${OUT}/${name})
  endif()
endfunction()

# General method, one storey, eccentricity and four-division.
check_report(house.kzm general-one floorarea,elements,strength 4
             "床面積算定" "耐力要素計算" "偏心率計算" "上部構造評点")
check_report(house_yonbun.kzm general-one-yonbun floorarea,elements,strength 5
             "床面積算定" "耐力要素計算" "充足率用")
# General method, two storeys.
check_report(house2.kzm general-two floorarea,elements,strength 6
             "重み補正合計" "床面積あたりの必要耐力（精算法）" "Ｒf1")
# Precise method (building-code required strength in the seed): the height-correction list (2
# pages), both tables, the load table and the score page.
check_report(seeds/precise.kzm precise floorarea,elements,strength 23
             "筋かい高さ補正及び面材高さ補正一覧" "耐力要素計算－１" "耐力要素計算－２" "床面積当たり" "必要耐力の算定" "Ｑwn(kN)")
# Long lists of 201, 135 and 68 records: every part within the sheet, the contents as recorded.
check_report(long_lists.kzm long-lists contents,elements,strength 14
             "耐力要素計算" "上部構造評点")
