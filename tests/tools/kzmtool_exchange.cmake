# The File menu's data exchange through kzmtool: the ".wee" and collapse-analysis exports compared
# byte for byte with what make_exchange.py wrote from the files' layouts, their refusals, and a
# DXF underlay imported, stored and read back (an import that finds nothing refused by the store save).
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

function(same_bytes got want what)
  file(READ ${got} a HEX)
  file(READ ${want} b HEX)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "${what}: ${got} differs from ${want}")
  endif()
endfunction()

foreach(n house2 house2_dento)
  execute_process(COMMAND ${KZMTOOL} wee ${DATA}/${n}.kzm ${OUT}/${n}.wee RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kzmtool wee ${n}.kzm: status ${rc}: ${err}")
  endif()
  same_bytes(${OUT}/${n}.wee ${DATA}/${n}.wee "kzmtool wee ${n}.kzm")
endforeach()
# A house without outline lines: refused, no file.
execute_process(COMMAND ${KZMTOOL} wee ${DATA}/house.kzm ${OUT}/refused.wee RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR EXISTS ${OUT}/refused.wee OR NOT err MATCHES "各階の外周ライン及び壁で")
  message(FATAL_ERROR "kzmtool wee house.kzm: status ${rc}: ${err}")
endif()

execute_process(COMMAND ${KZMTOOL} collapse ${DATA}/house2.kzm ${OUT}/house2.kzmw --joints --kzm ${OUT}/house2_ref.kzm
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err MATCHES "出力が完了しました。")
  message(FATAL_ERROR "kzmtool collapse house2.kzm: status ${rc}: ${err}")
endif()
same_bytes(${OUT}/house2_ref.kzm ${DATA}/house2_ref.kzm "kzmtool collapse --kzm")
same_bytes(${OUT}/house2.kzmw ${DATA}/house2.kzmw "kzmtool collapse house2.kzm")
# Without the joint run the results are not computed: refused, no file.
execute_process(COMMAND ${KZMTOOL} collapse ${DATA}/house2.kzm ${OUT}/none.kzmw RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR EXISTS ${OUT}/none.kzmw OR NOT err MATCHES "接合金物結果一覧")
  message(FATAL_ERROR "kzmtool collapse without --joints: status ${rc}: ${err}")
endif()
# A write that fails says so; a folder too deep says only that.
execute_process(COMMAND ${KZMTOOL} collapse ${DATA}/house2.kzm ${OUT}/no-such-folder/x.kzmw --joints
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "保存が出来ませんでした。")
  message(FATAL_ERROR "kzmtool collapse into a missing folder: status ${rc}: ${err}")
endif()
execute_process(COMMAND ${KZMTOOL} collapse ${DATA}/house2.kzm /a/b/c/d/e/f/g/h/i/j/x.kzmw --joints
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "フォルダの階層が深すぎて" OR err MATCHES "保存が出来ませんでした")
  message(FATAL_ERROR "kzmtool collapse into a folder too deep: status ${rc}: ${err}")
endif()

# An underlay on storey 2, bottom-left origin: a line, a circle and a room name in an MTEXT.
string(ASCII 13 CR)
set(dxf "  0${CR}\nSECTION${CR}\n  2${CR}\nENTITIES${CR}\n  0${CR}\nLINE${CR}\n  6${CR}\nDASHED1${CR}\n 10${CR}\n100.06${CR}\n 20${CR}\n200${CR}\n 11${CR}\n1920${CR}\n 21${CR}\n200${CR}\n")
string(APPEND dxf "  0\ncircle\n 10\n1000\n 20\n1200\n 40\n300\n  0\nMTEXT\n 10\n500\n 20\n700\n 40\n200\n  1\n{\\fArial;Room}\n  0\nENDSEC\n  0\nEOF\n")
file(WRITE ${OUT}/plan.dxf "${dxf}")
execute_process(COMMAND ${KZMTOOL} underlay ${OUT}/plan.dxf ${OUT}/WorkBack.Dat --storey 2 --origin 2
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(want "BackDataSu1=0\nBackData2(1)=1;0;0;1820;0;2\nBackData2(2)=2;900;1000;300;;\nBackData2(3)=3;400;500;200;;Room\nBackDataSu2=3\nBackDataSu3=0\n")
if(NOT rc EQUAL 0 OR NOT out STREQUAL want)
  message(FATAL_ERROR "kzmtool underlay: status ${rc}: ${err}\nprinted\n${out}\nexpected\n${want}")
endif()
execute_process(COMMAND ${KZMTOOL} underlay --read ${OUT}/WorkBack.Dat RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL want)
  message(FATAL_ERROR "kzmtool underlay --read: status ${rc}: ${err}\nprinted\n${out}")
endif()
# An import that finds nothing is refused with the dialog's message and leaves the store as it was.
file(WRITE ${OUT}/empty.dxf "  0${CR}\nSECTION${CR}\n  2${CR}\nENTITIES${CR}\n  0${CR}\nENDSEC${CR}\n  0${CR}\nEOF${CR}\n")
execute_process(COMMAND ${KZMTOOL} underlay ${OUT}/empty.dxf ${OUT}/WorkBack.Dat --storey 2
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "読み込める線・円・文字がありません")
  message(FATAL_ERROR "kzmtool underlay of an empty DXF: status ${rc}: ${err}")
endif()
execute_process(COMMAND ${KZMTOOL} underlay --read ${OUT}/WorkBack.Dat RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL want)
  message(FATAL_ERROR "kzmtool underlay --read after an empty import: status ${rc}: ${err}\nprinted\n${out}")
endif()
# A store cut short is refused.
file(WRITE ${OUT}/cut.Dat "x")
execute_process(COMMAND ${KZMTOOL} underlay --read ${OUT}/cut.Dat RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "読込エラー")
  message(FATAL_ERROR "kzmtool underlay --read of a damaged store: status ${rc}: ${err}")
endif()
