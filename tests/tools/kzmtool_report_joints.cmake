# Runs "kzmtool report" with the joint sections on sheets.kzm (make_sheets.py: a two-storey
# house with an axis line of 30 posts, a through column, corner marks, a diagonal line and a
# diagonal whose ends coincide), in normal and reduced printing, with the hardware plans on A3,
# and under the joint-specification display with typed lines. pdfinfo gives the page count and
# sizes, which must equal the contents page's count ("contents N N ok" in the steps); pdftotext
# each page's texts (blanks dropped); pdftoppm the PNGs of every page kind kept in OUT for review.
find_program(PDFINFO pdfinfo REQUIRED)
find_program(PDFTOTEXT pdftotext REQUIRED)
find_program(PDFTOPPM pdftoppm)
file(MAKE_DIRECTORY ${OUT})
set(SECTIONS nx,ny,ndiag,jointlist,hardware,jointspec,contents)

function(check_joints name pages)
  # ARGN: options, then "--" and one text per page ("." for no check).
  set(options "")
  set(texts "")
  set(seen 0)
  foreach(a IN LISTS ARGN)
    if(a STREQUAL "--")
      set(seen 1)
    elseif(seen)
      list(APPEND texts "${a}")
    else()
      list(APPEND options "${a}")
    endif()
  endforeach()
  set(pdf ${OUT}/${name}.pdf)
  execute_process(COMMAND ${KZMTOOL} report ${DATA}/sheets.kzm ${pdf} --steps ${options}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE steps ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kzmtool report ${name} ${options}: status ${rc}: ${err}")
  endif()
  if(steps MATCHES "contents [0-9]+" AND NOT steps MATCHES "contents ([0-9]+) ([0-9]+) ok")
    message(FATAL_ERROR "${name}: the contents count and the pages printed differ:\n${steps}")
  endif()
  execute_process(COMMAND ${PDFINFO} ${pdf} OUTPUT_VARIABLE info)
  if(NOT info MATCHES "Pages: +${pages}\n")
    message(FATAL_ERROR "${name}: expected ${pages} pages:\n${info}")
  endif()
  set(n 0)
  foreach(want IN LISTS texts)
    math(EXPR n "${n} + 1")
    if(want STREQUAL ".")
      continue()
    endif()
    execute_process(COMMAND ${PDFTOTEXT} -layout -f ${n} -l ${n} ${pdf} - OUTPUT_VARIABLE text)
    string(ASCII 12 ff)
    string(REGEX REPLACE "[ \t\r\n${ff}]" "" text "${text}")
    string(FIND "${text}" "${want}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: page ${n} lacks ${want}:\n${text}")
    endif()
  endforeach()
  if(PDFTOPPM)
    execute_process(COMMAND ${PDFTOPPM} -r 60 -png ${pdf} ${OUT}/${name})
  endif()
  set(LAST_INFO "${info}" PARENT_SCOPE)
  set(LAST_PDF "${pdf}" PARENT_SCOPE)
  set(LAST_ERR "${err}" PARENT_SCOPE)
endfunction()

# Normal printing: contents, X sheets of Y1 (posts 1..25, 26..30) and Y3, Y sheets of X1..X3, the
# key page, both diagonal sheets, the joint lists (two blocks a storey, one page each), the two
# hardware plans with their quantity tables and the specification page.
check_joints(normal 17 --sections ${SECTIONS} --set "Check7(6)=0" --set "Check7(8)=1" --
  "目次" "Y1通軸組図" "Y1通軸組図" "Y3通軸組図" "X1通軸組図" "X2通軸組図" "X3通軸組図" "斜め通表示"
  "斜1通軸組図" "斜2通軸組図" "接合部一覧表" "接合部一覧表" "２階柱" "接合部一覧表" "１階接合金物平面図"
  "２階接合金物平面図" "接合部の仕様（告示表三に対応）")
foreach(want "２階柱軸力" "１階柱軸力" "柱ズレ補正" "N1+N2")
  execute_process(COMMAND ${PDFTOTEXT} -layout -f 2 -l 2 ${LAST_PDF} - OUTPUT_VARIABLE text)
  string(REGEX REPLACE "[ \t\r\n]" "" text "${text}")
  string(FIND "${text}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "normal: the first sheet lacks ${want}")
  endif()
endforeach()
execute_process(COMMAND ${PDFTOTEXT} -layout -f 15 -l 15 ${LAST_PDF} - OUTPUT_VARIABLE text)
string(REGEX REPLACE "[ \t\r\n]" "" text "${text}")
if(NOT text MATCHES "表示なき柱の接合金物は、\\(い\\)とする。")
  message(FATAL_ERROR "normal: the hardware plan lacks its quantity table:\n${text}")
endif()

# Reduced printing: two sheets a page.
check_joints(reduced 14 --sections ${SECTIONS} --set "Check10=1" --
  "目次" "Y1通軸組図" "Y3通軸組図" "X1通軸組図" "X3通軸組図" "斜め通表示" "斜1通軸組図")
execute_process(COMMAND ${PDFTOTEXT} -layout -f 2 -l 2 ${LAST_PDF} - OUTPUT_VARIABLE text)
string(REGEX MATCHALL "Y1通軸組図" twice "${text}")
string(REGEX REPLACE "[ \t]" "" text "${text}")
string(REGEX MATCHALL "Y1通軸組図" twice "${text}")
list(LENGTH twice k)
if(NOT k EQUAL 2)
  message(FATAL_ERROR "reduced: page 2 should carry both sheets of Y1:\n${text}")
endif()

# The hardware plans on A3 landscape, the rest on A4.
check_joints(a3 17 --sections ${SECTIONS} --a3 --
  . . . . . . . . . . . . . . "１階接合金物平面図" "２階接合金物平面図" "接合部の仕様")
execute_process(COMMAND ${PDFINFO} -f 1 -l 17 ${LAST_PDF} OUTPUT_VARIABLE sizes)
foreach(page 15 16)
  if(NOT sizes MATCHES "Page +${page} size: +119[01][.0-9]* x 84[12]")
    message(FATAL_ERROR "a3: page ${page} is not A3 landscape:\n${sizes}")
  endif()
endforeach()
foreach(page 14 17)
  if(NOT sizes MATCHES "Page +${page} size: +595[.0-9]* x 84[12]")
    message(FATAL_ERROR "a3: page ${page} is not A4 portrait:\n${sizes}")
  endif()
endforeach()

# Typed lines and the joint-specification display: only Y3 and diagonal 1; the specification
# page's class table. The contents page counts every line, so it is left out here.
set(SECTIONS nx,ny,ndiag,jointlist,hardware,jointspec)
check_joints(typed 13 --sections ${SECTIONS} --set "Text1(0)=3" --set "Text1(2)=1" --set "Check接合=1" --
  "Y3通軸組図" "X1通軸組図" "X2通軸組図" "X3通軸組図" "斜め通表示" "斜1通軸組図" "接合部一覧表"
  "接合部一覧表" "接合部一覧表" "接合部一覧表" "１階接合金物平面図" "２階接合金物平面図" "接合部の仕様")
execute_process(COMMAND ${PDFTOTEXT} -layout ${LAST_PDF} - OUTPUT_VARIABLE text)
string(REGEX REPLACE "[ \t\r\n]" "" text "${text}")
foreach(want "接合部の仕様" "Ⅱ・Ⅲ・Ⅳ：接合部仕様" "平成12年建設省告示第1460号に適する仕様")
  string(FIND "${text}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "typed: the report lacks ${want}")
  endif()
endforeach()

# A typed line without a bearing wall: the message, and the section prints nothing.
check_joints(notfound 7 --sections ${SECTIONS} --set "Text1(0)=2" --set "Check7(4)=0" --set "Check7(5)=0" --
  "X1通軸組図")
if(NOT LAST_ERR MATCHES "確認: 入力された Y2通り が、確認できません。")
  message(FATAL_ERROR "notfound: no message:\n${LAST_ERR}")
endif()
