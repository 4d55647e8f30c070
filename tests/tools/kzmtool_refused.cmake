# Every command of kzmtool exits 2 for a file it was given that its reader refuses (report exited
# 1, its code for a bad command line, while calc exited 2), writes nothing, and `kzmtool --help`
# says so. A data file of an unknown tag, an older plan whose records decode but whose storey is
# none, a file the readers do not take by its extension, a DXF with nothing to read, a damaged
# underlay store, a missing edit script.
set(bad ${DATA}/bad_tag.kzm)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/empty.dxf "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n")
file(WRITE ${OUT}/cut.Dat "x")
file(WRITE ${OUT}/notes.txt "not a data file\n")
file(WRITE ${OUT}/ok.edit "mode 1\n")

set(runs
  "dump|${bad}"
  "dump|${DATA}/bad_storey.pxb"
  "joints|${bad}"
  "roundtrip|${bad}|${OUT}/out.kzm"
  "import|${bad}|${OUT}/out.kzm"
  "import|${OUT}/notes.txt|${OUT}/out.kzm"
  "calc|${bad}"
  "results|${bad}"
  "results|${bad}|--storey|1"
  "sankozu|${bad}"
  "underlay|${OUT}/empty.dxf|${OUT}/out.Dat"
  "underlay|--read|${OUT}/cut.Dat"
  "wee|${bad}|${OUT}/out.wee"
  "collapse|${bad}|${OUT}/out.kzmw"
  "dxf|${bad}|${OUT}/out.dxf"
  "edit|${bad}|${OUT}/ok.edit|${OUT}/out.kzm"
  "edit|${DATA}/house.kzm|${OUT}/no-such.edit|${OUT}/out.kzm")
if(WITH_REPORT)
  list(APPEND runs "report|${bad}|${OUT}/out.pdf")
endif()
if(WITH_DRAW)
  list(APPEND runs "board|${bad}|${OUT}/out.png" "board|${DATA}/house.kzm|${OUT}/out.png|--underlay|${OUT}/empty.dxf"
                   "frame|${bad}|${OUT}/out.png" "jointplan|${bad}|${OUT}/out.png")
endif()

set(faults "")
foreach(run ${runs})
  string(REPLACE "|" ";" args "${run}")
  execute_process(COMMAND ${KZMTOOL} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(GLOB written ${OUT}/out.*)
  if(NOT rc EQUAL 2 OR written)
    string(APPEND faults "kzmtool ${args}: status ${rc} (2 wanted), wrote '${written}': ${err}\n")
  endif()
  if(written)
    file(REMOVE ${written})
  endif()
endforeach()

execute_process(COMMAND ${KZMTOOL} --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\n *2 +a file [^\n]*refuse")
  string(APPEND faults "kzmtool --help: status ${rc}, does not name the code of a refused file:\n${out}${err}\n")
endif()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
