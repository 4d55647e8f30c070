# Runs "kzmtool dump" on the sample files and compares its listing; a file it cannot decode must
# give one line on stderr and exit status 2, a folder too. sample.kzm holds a value of every type,
# a Null among them, which the program's reader refuses: listed whole, and status 2 as every other
# command gives it.
foreach(f sample.kzm sample.kzmw WorkBack.Dat)
  execute_process(COMMAND ${KZMTOOL} dump ${DATA}/${f} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  file(READ ${DATA}/${f}.dump expected)
  set(want 0)
  if(f STREQUAL "sample.kzm")
    set(want 2)
  endif()
  if(NOT rc EQUAL want)
    message(FATAL_ERROR "kzmtool dump ${f}: exit status ${rc} (${want} wanted)")
  endif()
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "kzmtool dump ${f} listed:\n${out}\nexpected:\n${expected}")
  endif()
endforeach()
# A folder is no file: reported, never an abort.
foreach(f bad_tag.kzm no_such_file.kzm seeds)
  execute_process(COMMAND ${KZMTOOL} dump ${DATA}/${f} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines n)
  if(NOT rc EQUAL 2 OR NOT n EQUAL 1 OR NOT out STREQUAL "")
    message(FATAL_ERROR "kzmtool dump ${f}: status ${rc}, stderr '${err}', stdout '${out}'")
  endif()
endforeach()
# A file whose records decode but which the program's reader refuses is listed all the same (the
# listing is how one sees why), with the reason on stderr and the status every other command gives
# a refused file.
foreach(f bad_storey.pxb bad_rows.pxb)
  execute_process(COMMAND ${KZMTOOL} dump ${DATA}/${f} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT out MATCHES "^H[0-9]+\t" OR NOT err MATCHES "refused by the program's reader: 読込ファイルの形式が違います。")
    message(FATAL_ERROR "kzmtool dump ${f}: status ${rc}, stderr '${err}', stdout starts '${out}'")
  endif()
endforeach()
execute_process(COMMAND ${KZMTOOL} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "dump lists every value[^\n]*\n[^\n]*refuses")
  message(FATAL_ERROR "kzmtool --help does not say what dump does with a refused file:\n${out}")
endif()
