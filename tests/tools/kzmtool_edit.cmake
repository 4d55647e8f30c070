# Runs "kzmtool edit" with the script SCRIPT on house.kzm and compares what it prints with
# SCRIPT.out, then the data file it wrote (its dump, without the slots that hold a zero, False or
# an empty text) with SCRIPT.dump. SCRIPT "errors" checks the exit statuses instead.
set(house ${DATA}/kzm/house.kzm)
file(MAKE_DIRECTORY ${OUT})
if(SCRIPT STREQUAL "errors")
  file(WRITE ${OUT}/unknown.edit "mode 1\nfly 0 0\n")
  file(WRITE ${OUT}/unused.edit "answer yes\nmode 1\n")
  file(WRITE ${OUT}/range.edit "storey 4\n")
  foreach(case unknown:1 unused:1 range:1)
    string(REPLACE ":" ";" case ${case})
    list(GET case 0 name)
    list(GET case 1 want)
    execute_process(COMMAND ${KZMTOOL} edit ${house} ${OUT}/${name}.edit ${OUT}/${name}.kzm
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL want OR EXISTS ${OUT}/${name}.kzm)
      message(FATAL_ERROR "kzmtool edit ${name}: status ${rc} (want ${want}): ${err}")
    endif()
  endforeach()
  execute_process(COMMAND ${KZMTOOL} edit ${DATA}/kzm/bad_tag.kzm ${OUT}/unused.edit ${OUT}/bad.kzm
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "kzmtool edit bad_tag.kzm: status ${rc}: ${err}")
  endif()
  file(WRITE ${OUT}/ok.edit "mode 1\n")
  execute_process(COMMAND ${KZMTOOL} edit ${house} ${OUT}/ok.edit ${OUT}/no-such-folder/ok.kzm
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 3)
    message(FATAL_ERROR "kzmtool edit to a missing folder: status ${rc}: ${err}")
  endif()
  # The save step that cannot write says so, as the window's save does; the end fails too.
  file(WRITE ${OUT}/save.edit "save\n")
  execute_process(COMMAND ${KZMTOOL} edit ${house} ${OUT}/save.edit ${OUT}/no-such-folder/save.kzm
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 3 OR NOT out MATCHES "message \\[エラー\\] 保存が出来ませんでした。")
    message(FATAL_ERROR "kzmtool edit save to a missing folder: status ${rc}: ${out} ${err}")
  endif()
  # A floor drawn 120 m from the others is saved as drawn, and the file opens again; a corner
  # clicked beyond the plan's bound (±10 km) is refused with the bound named, and the step's save
  # writes the plan without it.
  file(WRITE ${OUT}/far.edit "mode 0\nsnap 0\ntool 3\nclick 120000 0\nclick 123640 3640\nclick 0 20000\nclick 3640 10000001\nsave\n")
  file(REMOVE ${OUT}/far.kzm)
  execute_process(COMMAND ${KZMTOOL} edit ${house} ${OUT}/far.edit ${OUT}/far.kzm
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${OUT}/far.kzm OR out MATCHES "保存できません"
     OR NOT out MATCHES "message \\[作図不能\\] 入力できる座標の範囲を超えるため、処理できません。"
     OR NOT out MATCHES "範囲外の点：Ｘ＝3640 mm、Ｙ＝10000001 mm")
    message(FATAL_ERROR "kzmtool edit of a plan 120 m wide: status ${rc}: ${out} ${err}")
  endif()
  execute_process(COMMAND ${KZMTOOL} dump ${OUT}/far.kzm RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # The floor's far corner stands in the file.
  if(NOT rc EQUAL 0 OR NOT out MATCHES "\n[HB][0-9]+\t5\t123640\n")
    message(FATAL_ERROR "kzmtool dump of the plan 120 m wide: status ${rc}: ${err}")
  endif()
  return()
endif()

set(script ${DATA}/edit/${SCRIPT}.edit)
file(REMOVE ${OUT}/${SCRIPT}.kzm)
# A folder SCRIPT.data beside the script is the per-user data folder (the room-name list).
set(data_args)
if(IS_DIRECTORY ${DATA}/edit/${SCRIPT}.data)
  set(data_args --data ${DATA}/edit/${SCRIPT}.data)
endif()
execute_process(COMMAND ${KZMTOOL} edit ${house} ${script} ${OUT}/${SCRIPT}.kzm ${data_args}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kzmtool edit ${SCRIPT}: exit status ${rc}: ${err}")
endif()
file(READ ${DATA}/edit/${SCRIPT}.out want)
if(NOT out STREQUAL want)
  message(FATAL_ERROR "kzmtool edit ${SCRIPT}: printed\n${out}\nexpected\n${want}")
endif()
execute_process(COMMAND ${KZMTOOL} dump ${OUT}/${SCRIPT}.kzm RESULT_VARIABLE rc OUTPUT_VARIABLE dump ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kzmtool dump ${SCRIPT}.kzm: exit status ${rc}: ${err}")
endif()
string(REPLACE ";" "\\;" dump "${dump}")
string(REPLACE "\n" ";" lines "${dump}")
list(FILTER lines EXCLUDE REGEX "\t(2|3|5)\t0$|\t8\t$|\t11\tFalse$|^$")
list(JOIN lines "\n" got)
file(READ ${DATA}/edit/${SCRIPT}.dump want)
string(STRIP "${want}" want)
if(NOT got STREQUAL want)
  file(WRITE ${OUT}/${SCRIPT}.got.dump "${got}\n")
  message(FATAL_ERROR "kzmtool edit ${SCRIPT}: the written file differs from ${SCRIPT}.dump (see ${OUT}/${SCRIPT}.got.dump)")
endif()
