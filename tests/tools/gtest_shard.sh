#!/bin/sh
# Runs shard INDEX (from 0) of TOTAL of a GoogleTest program, the cases chosen by FILTER, as one
# process. When the process stops in the middle of a case (a crash, a sanitizer's report, a test's
# watchdog), names that case and runs the shard's cases after it in a new process, so that one
# crash hides no other result; the shard then fails.
#   gtest_shard.sh TOTAL INDEX PROGRAM FILTER
total=$1 index=$2 program=$3 filter=$4
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

# The case a log stopped in: its last case started and not ended.
stopped_in() {
  awk '/^\[ RUN      \] / { name = $4; next }
       /^\[ +(OK|FAILED|SKIPPED) +\] / { split(substr($0, index($0, "] ") + 2), f, " ")
                                         if (f[1] == name) name = "" }
       END { print name }' "$1"
}

GTEST_TOTAL_SHARDS=$total GTEST_SHARD_INDEX=$index "$program" --gtest_filter="$filter" >"$tmp/log" 2>&1
rc=$?
cat "$tmp/log"
[ $rc -eq 0 ] && exit 0
open=$(stopped_in "$tmp/log")
[ -n "$open" ] || exit $rc

# The shard's cases in the program's order, one full name a line: gtest gives a shard every
# TOTAL-th case of those the filter chooses.
"$program" --gtest_filter="$filter" --gtest_list_tests 2>/dev/null |
  awk -v total="$total" -v index_="$index" '/^[^ ]/ { suite = $1; next }
       /^  / { if (n++ % total == index_) print suite $1 }' >"$tmp/cases"
echo "gtest_shard: $program stopped (status $rc) in the case $open; the shard's cases after it run in new processes"
while [ -n "$open" ]; do
  awk -v open="$open" 'seen { print } $0 == open { seen = 1 }' "$tmp/cases" >"$tmp/rest"
  mv "$tmp/rest" "$tmp/cases"
  [ -s "$tmp/cases" ] || break
  # A hundred cases a process keep the filter within the length of one argument.
  head -n 100 "$tmp/cases" >"$tmp/next"
  "$program" --gtest_filter="$(paste -sd: "$tmp/next")" >"$tmp/log" 2>&1
  again=$?
  cat "$tmp/log"
  open=$(stopped_in "$tmp/log")
  if [ $again -ne 0 ]; then rc=$again; fi
  if [ -n "$open" ]; then
    echo "gtest_shard: $program stopped (status $again) in the case $open"
  else
    # The hundred ran to their end: go on after the last of them.
    open=$(tail -n 1 "$tmp/next")
    [ "$(wc -l <"$tmp/cases")" -gt 100 ] || break
  fi
done
exit $rc
