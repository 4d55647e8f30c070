# Draws the house of make_house.py with "kzmtool board" in the input modes that show floors, axis
# lines, beams, attic storage, room-line erasers and floor stiffness, with the quarter lines and
# the faint walls clicked on through the Display items, and the joint test file with its hardware
# plan (codes and N-values), into OUT for the eye; each run must succeed and write its PNG. The
# same for the file with every element kind (board/every.kzm), its hardware plan and an underlay.
file(MAKE_DIRECTORY ${OUT})
get_filename_component(board ${DATA}/../board ABSOLUTE)
set(every ${board}/every.kzm)
set(runs
  "house-mode0|${DATA}/house.kzm|--input 0 --click m_hyoji_YukaDEhasira --click m_hyoji_4bunkatu"
  "house-mode2|${DATA}/house.kzm|--input 2"
  "house-mode4|${DATA}/house.kzm|--input 4"
  "house-mode6|${DATA}/house.kzm|--input 6 --click m_hyoji_YukaDEhasira"
  "house-mode7|${DATA}/house.kzm|--input 7"
  "house-mode11|${DATA}/house.kzm|--input 11 --click m_hyoji_YukaDEhasira"
  "house-wee|${DATA}/house.kzm|--input 1 --click m_hyoji_Kabe6"
  "joints-hardware2|${JOINTS}|--input 1 --hardware 2"
  # Every kind of element the board draws (board/make_every.py), with the joint calculation on.
  "every-mode0|${every}|--input 0 --click m_hyoji_Heyamei --click m_hyoji_YukaDEnuri --click m_hyoji_4bunkatu"
  "every-mode0-faint|${every}|--input 0 --click m_hyoji_YukaDEhasira"
  "every-mode1|${every}|--input 1"
  "every-mode2|${every}|--input 2"
  "every-mode4|${every}|--input 4 --click m_hyoji_Heyamei"
  "every-mode6|${every}|--input 6 --click m_hyoji_YukaDEnuri --click m_hyoji_YukaDEhasira"
  "every-mode7|${every}|--input 7 --click m_hyoji_Heyamei"
  "every-mode11|${board}/every_seimitu.kzm|--input 11"
  "every-mode11-faint|${board}/every_seimitu.kzm|--input 11 --click m_hyoji_YukaDEhasira"
  "every-wee|${every}|--input 1 --click m_hyoji_Kabe6"
  "every-hardware2|${every}|--input 1 --hardware 2"
  "every-storey2|${every}|--input 1 --storey 2"
  "every-underlay|${every}|--input 1 --underlay ${board}/underlay.dxf --origin 2"
  "every-underlay-plan|${every}|--input 1 --underlay ${board}/underlay.dxf --origin 2 --click m_hyoji_IppanBack")
foreach(run ${runs})
  string(REPLACE "|" ";" parts "${run}")
  list(GET parts 0 name)
  list(GET parts 1 file)
  list(GET parts 2 argtext)
  separate_arguments(args UNIX_COMMAND "${argtext}")
  set(png ${OUT}/board-${name}.png)
  file(REMOVE ${png})
  execute_process(COMMAND ${KZMTOOL} board ${file} ${png} ${args} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${png})
    message(FATAL_ERROR "kzmtool board ${name}: exit status ${rc}, PNG ${png}: ${err}")
  endif()
endforeach()
execute_process(COMMAND ${KZMTOOL} board ${DATA}/house.kzm ${OUT}/x.png --click m_hyoji_nothing RESULT_VARIABLE rc
                ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "kzmtool board --click of an unknown item succeeded")
endif()
