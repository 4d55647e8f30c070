cmake_minimum_required(VERSION 3.25)
# Reads the sources of src/core and fails with the list of every cut or rounding that is not spelled
# by its reason (-DSRC=<src folder>):
# - vb::Fix, vb::Int or vb::Round, the bare VB cuts, outside base/vb and base/hasu: a computed decimal
#   quantity takes the decimal cut (hasu::), a kept cut its kind (vb::FixNyuryoku, FixKazu, FixIti,
#   RoundNyuryoku, RoundIti);
# - an unqualified Fix(, Int( or Round( in a file that says "using namespace vb;";
# - std::floor, trunc, ceil, round, lround, llround, nearbyint or rint outside the places below.
# Comparisons are not checked: a < of decimal quantities cannot be told by its text from one of codes,
# counts or coordinates, so a check would either cry wolf at every loop or miss what matters.

# file|function: the library roundings kept, each for its reason.
set(kept
  "base/suuti_hani.cpp|floor"      # whether a typed number is whole
  "calc/kabe_sakuin.h|floor"       # the index grid of 1/128 mm steps: exact in binary
  "calc/renzoku_kabe.h|trunc"      # whether a stored value is whole
  "calc/henshin.cpp|llround"       # Re, held in whole thousandths, as its integer numerator
  "joints/nchi_round.cpp|floor"    # the N value's cut in single precision, with its own tolerance
  "model/seiri.cpp|nearbyint"      # whether a stored coordinate is a whole tenth
)

file(GLOB_RECURSE files RELATIVE ${SRC}/core ${SRC}/core/*.h ${SRC}/core/*.cpp)
list(SORT files)
set(offenders "")
foreach(f IN LISTS files)
  if(f MATCHES "^base/(vb|hasu)\\.")
    continue()
  endif()
  file(STRINGS ${SRC}/core/${f} lines)
  set(usingVb FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*using namespace vb;")
      set(usingVb TRUE)
    endif()
  endforeach()
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    string(REGEX REPLACE "//.*" "" code "${line}")
    if(code MATCHES "vb::(Fix|Int|Round)\\(")
      list(APPEND offenders "${f}:${n}: vb::${CMAKE_MATCH_1}")
    endif()
    if(usingVb AND code MATCHES "(^|[^A-Za-z0-9_:])(Fix|Int|Round)\\(")
      list(APPEND offenders "${f}:${n}: ${CMAKE_MATCH_2} under using namespace vb")
    endif()
    if(code MATCHES "std::(floor|trunc|ceil|round|lround|llround|nearbyint|rint)\\(")
      if(NOT "${f}|${CMAKE_MATCH_1}" IN_LIST kept)
        list(APPEND offenders "${f}:${n}: std::${CMAKE_MATCH_1}")
      endif()
    endif()
  endforeach()
endforeach()
if(offenders)
  list(LENGTH offenders count)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "${count} cuts in src/core not spelled by their reason:\n  ${text}")
endif()
