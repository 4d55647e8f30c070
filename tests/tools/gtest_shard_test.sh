#!/bin/sh
# The shard runner on a program whose cases end it part-way (tests/tools/shard_fixture): each row
# gives the variables, TOTAL, INDEX and the filter, whether the shard must pass, and the lines its
# output must and must not hold.
#   gtest_shard_test.sh RUNNER FIXTURE
runner=$1 fixture=$2
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
# A status of 0 must stay 0: no leak report at exit may turn it into a failure of its own.
export ASAN_OPTIONS=detect_leaks=0
bad=0

# row NAME ENV TOTAL INDEX FILTER EXPECT(pass|fail) then lines "+TEXT" (must appear) "-TEXT" (must not)
row() {
  name=$1 vars=$2 total=$3 index=$4 filter=$5 expect=$6
  shift 6
  env $vars sh "$runner" "$total" "$index" "$fixture" "$filter" >"$out" 2>&1
  rc=$?
  wrong=0
  passed=fail
  [ $rc -ne 0 ] || passed=pass
  [ "$passed" = "$expect" ] || { echo "$name: the shard should $expect, status $rc"; wrong=1; }
  for line in "$@"; do
    text=${line#?}
    case $line in
      +*) grep -qF -- "$text" "$out" || { echo "$name: no line with: $text"; wrong=1; } ;;
      -*) ! grep -qF -- "$text" "$out" || { echo "$name: a line with: $text"; wrong=1; } ;;
    esac
  done
  if [ $wrong -ne 0 ]; then echo "---- output of $name"; cat "$out"; echo "----"; bad=1; fi
}

row all-pass "X=1" 1 0 '*' pass \
  "+[       OK ] Runner.A_Passes" "+[  SKIPPED ] Runner.B_Skips" "+[       OK ] Runner.I_Passes" \
  "-DISABLED_C_NeverRuns ("
# An exit with status 0 in the middle: named, the shard fails, and the cases after it still run,
# a failure among them reported.
row exit-zero "SHARD_FIXTURE_EXIT=1 SHARD_FIXTURE_FAIL=1" 1 0 '*' fail \
  "+stopped (status 0) in the case Runner.D_ExitsWithZero" "+[  FAILED  ] Runner.F_Fails" \
  "+[       OK ] Runner.I_Passes"
row exit-zero-alone "SHARD_FIXTURE_EXIT=1" 1 0 '*' fail \
  "+in the case Runner.D_ExitsWithZero" "+[       OK ] Runner.E_Aborts" "+[       OK ] Runner.I_Passes"
# A crash in shard 2 of 2 after a disabled case: the rest of the shard is its own cases, B E G I
# as gtest deals them (the disabled case takes no turn), none of the other shard's.
row crash-after-disabled "SHARD_FIXTURE_ABORT=1" 2 1 '*' fail \
  "+in the case Runner.E_Aborts" "+[       OK ] Runner.G_Passes" "+[       OK ] Runner.I_Passes" \
  "-[ RUN      ] Runner.F_Fails" "-[ RUN      ] Runner.H_Passes" "-[ RUN      ] Runner.D_ExitsWithZero"
row other-shard "SHARD_FIXTURE_ABORT=1" 2 0 '*' pass \
  "+[       OK ] Runner.D_ExitsWithZero" "+[       OK ] Runner.H_Passes" "-[ RUN      ] Runner.E_Aborts"
# A failing case alone fails the shard, though the process ends as gtest ends a failed run.
row one-failure "SHARD_FIXTURE_FAIL=1" 1 0 'Runner.F_*:Runner.G_*' fail "+[  FAILED  ] Runner.F_Fails"
# A filter that chooses nothing (a case renamed under its own process) fails.
row no-case "X=1" 1 0 'Runner.NoSuchCase' fail "+chooses no case"
row only-disabled "X=1" 1 0 'Runner.DISABLED_*' fail "+chooses no case"
exit $bad
