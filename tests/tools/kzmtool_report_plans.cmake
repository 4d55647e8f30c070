# Runs "kzmtool report" with the plan sections and the calculation pages of the strength-element
# section: the four-division house on A4 (storey plans, retrofit, joint and foundation plans,
# four-division page), on A3 in colour, with the reference corner 右上 set through the dialog, and
# the precise seed's stiffness-ratio page. pdfinfo gives the page count and paper, pdftotext each
# page's texts (blanks dropped), pdftoppm the PNGs kept in OUT for review.
find_program(PDFINFO pdfinfo REQUIRED)
find_program(PDFTOTEXT pdftotext REQUIRED)
find_program(PDFTOPPM pdftoppm)
file(MAKE_DIRECTORY ${OUT})

function(check_report file name paper pages)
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
  execute_process(COMMAND ${KZMTOOL} report ${DATA}/${file} ${pdf} ${opts}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kzmtool report ${file} ${opts}: status ${rc}: ${err}")
  endif()
  execute_process(COMMAND ${PDFINFO} ${pdf} OUTPUT_VARIABLE info)
  if(NOT info MATCHES "Pages: +${pages}\n" OR NOT info MATCHES "Page size: +${paper}")
    message(FATAL_ERROR "${name}: expected ${pages} pages of ${paper}:\n${info}")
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

set(A4 "595 x 842 pts \\(A4\\)")
set(A3 "1191 x 842 pts \\(A3\\)")
check_report(house_yonbun.kzm plans-a4 ${A4} 7
             --sections plans,retrofit,jointplans,foundation,elements --
             "１階平面図|Ｘ座標|重心(m)3.6402.730|1/4|片筋かい"
             "改修１階平面図|壁接：壁仕様及び接合金物の改修"
             "接合部１階平面図"
             "基礎平面図"
             "耐力要素計算" "耐力要素計算"
             "１階壁充足率計算|Ｘ方向|平家建|保有耐力合計(kN)|壁量充足率|Ｙ方向|配置による低減係数")
check_report(house_yonbun.kzm plans-a3 ${A3} 4
             --sections plans,retrofit,jointplans,foundation --a3 --color --
             "１階平面図|Ｘ座標|１番目：壁仕様" "改修１階平面図" "接合部１階平面図" "基礎平面図")
check_report(house_yonbun.kzm plans-corner ${A4} 1
             --sections plans --set "Option2(3)=1" --
             "Ｘ方向距離|重心(m)-3.640-2.730|基点")
# The height-correction list (2 pages) and the precise strength-element tables (16 pages for this
# seed) come before the stiffness-ratio page.
check_report(seeds/precise.kzm stiffness-ratio ${A4} 19
             --sections elements --
             "筋かい高さ補正及び面材高さ補正一覧" "筋かい高さ補正及び面材高さ補正一覧" "耐力要素計算－１" "" "" "" "" "" "" "" "" "" "" "" "" "" "" "耐力要素計算－２"
             "剛性率の算定|層間変形角|壁耐力要素計算の仕様説明|６番目表示された場合")

# --set refuses a control the dialog does not have.
execute_process(COMMAND ${KZMTOOL} report ${DATA}/house_yonbun.kzm ${OUT}/bad.pdf --sections plans --set NoSuch=1
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "no control NoSuch")
  message(FATAL_ERROR "kzmtool report --set NoSuch=1: status ${rc}: ${err}")
endif()
