# Runs "kzmtool import" on the older-format files that make_older.py writes: the ".pxb" plan prints
# the 注意事項 notice and its saved project holds every imported wall as specification 1 (column
# 9); a file that fails a check prints the wrong-format warning, exits 2 and writes nothing; the
# predecessor's ".kzw" prints its notices and is calculated.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

execute_process(COMMAND ${KZMTOOL} import ${DATA}/older.pxb ${OUT}/older.kzm RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^注意事項: 床の読込について、支障ありません。")
  message(FATAL_ERROR "kzmtool import older.pxb: status ${rc}, printed '${out}', stderr '${err}'")
endif()
execute_process(COMMAND ${KZMTOOL} dump ${OUT}/older.kzm RESULT_VARIABLE rc OUTPUT_VARIABLE dump)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kzmtool dump of the imported plan: status ${rc}")
endif()
# Slot -> value of the header's entity rows (H1000 + 40r + c).
string(REPLACE "\n" ";" lines "${dump}")
set(walls 0)
foreach(r RANGE 1 30)
  math(EXPR kindSlot "1000 + 40 * ${r}")
  math(EXPR specSlot "1000 + 40 * ${r} + 9")
  set(kind "")
  set(spec "")
  foreach(line ${lines})
    if(line MATCHES "^H${kindSlot}\t[0-9]+\t(.*)$")
      set(kind ${CMAKE_MATCH_1})
    elseif(line MATCHES "^H${specSlot}\t[0-9]+\t(.*)$")
      set(spec ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(kind STREQUAL "4")
    math(EXPR walls "${walls} + 1")
    if(NOT spec STREQUAL "1")
      message(FATAL_ERROR "imported wall in row ${r} has specification '${spec}'")
    endif()
  endif()
endforeach()
if(NOT walls EQUAL 4)
  message(FATAL_ERROR "the imported plan holds ${walls} walls, not 4")
endif()

# The message names the reason under it, as the window shows it.
foreach(pair "bad_rows.pxb|ZumenDataSu is no row count" "bad_storey.pxb|図面データ 3 行目：階がありません")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 bad)
  list(GET pair 1 reason)
  execute_process(COMMAND ${KZMTOOL} import ${DATA}/${bad} ${OUT}/bad.kzm RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  string(FIND "${out}" "注意: 読込ファイルの形式が違います。" head)
  string(FIND "${out}" "${reason}" named)
  if(NOT rc EQUAL 2 OR NOT head EQUAL 0 OR named LESS 0 OR EXISTS ${OUT}/bad.kzm)
    message(FATAL_ERROR "kzmtool import ${bad}: status ${rc}, printed '${out}'")
  endif()
endforeach()

# The predecessor's ".kzw": its notices in their order, then a project the calculation takes.
execute_process(COMMAND ${KZMTOOL} import ${DATA}/older.kzw ${OUT}/older_kzw.kzm RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^情報: 読込ＤＡＴＡでは、床剛性が入力されています。.*\n情報: KenmoraⅡで作成されたＤＡＴＡを、読み込みました。")
  message(FATAL_ERROR "kzmtool import older.kzw: status ${rc}, printed '${out}', stderr '${err}'")
endif()
execute_process(COMMAND ${KZMTOOL} calc ${OUT}/older_kzw.kzm RESULT_VARIABLE rc OUTPUT_VARIABLE calc ERROR_QUIET)
if(NOT rc EQUAL 0 OR NOT calc MATCHES "Label7\\(2\\)=")
  message(FATAL_ERROR "kzmtool calc of the imported predecessor file: status ${rc}, printed '${calc}'")
endif()
