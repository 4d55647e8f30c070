# Runs "kzmtool calc" on data files and compares what it prints with the expected captions:
# house.kzm and house_yonbun.kzm are written by make_house.py (not by the program's writer), the
# precise-method seed by the writer. A file the reader refuses gives exit status 2 and no output.
# Pairs of a data file and the file of its expected output (the seed folder holds only seeds).
foreach(pair house.kzm:house.calc house_yonbun.kzm:house_yonbun.calc seeds/precise.kzm:precise_seed.calc)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 f)
  list(GET pair 1 expected)
  set(expected ${DATA}/${expected})
  execute_process(COMMAND ${KZMTOOL} calc ${DATA}/${f} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kzmtool calc ${f}: exit status ${rc}: ${err}")
  endif()
  file(READ ${expected} want)
  if(NOT out STREQUAL want)
    message(FATAL_ERROR "kzmtool calc ${f}: printed\n${out}\nexpected\n${want}")
  endif()
endforeach()
# An unknown tag, and a wall end at infinity: refused before anything is calculated.
foreach(f bad_tag.kzm seeds/refused_infinite_wall.kzm)
  execute_process(COMMAND ${KZMTOOL} calc ${DATA}/${f} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "読込ファイルの形式が違います。")
    message(FATAL_ERROR "kzmtool calc ${f}: status ${rc}, stdout '${out}', stderr '${err}'")
  endif()
endforeach()
# "kzmtool joints" reads through the same reader: it runs on the house and prints the tally.
execute_process(COMMAND ${KZMTOOL} joints ${DATA}/house.kzm RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "KanamonoKazu\\(")
  message(FATAL_ERROR "kzmtool joints house.kzm: status ${rc}: ${err}")
endif()
