#!/bin/sh
# Runs shard INDEX (from 0) of TOTAL of a GoogleTest program, the cases chosen by FILTER, as one
# process. When the process stops in the middle of a case (a crash, a sanitizer's report, a test's
# watchdog), names that case: the cases after it in the shard have not run.
#   gtest_shard.sh TOTAL INDEX PROGRAM FILTER
total=$1 index=$2 program=$3 filter=$4
log=$(mktemp) || exit 1
trap 'rm -f "$log"' EXIT
GTEST_TOTAL_SHARDS=$total GTEST_SHARD_INDEX=$index "$program" --gtest_filter="$filter" >"$log" 2>&1
rc=$?
cat "$log"
if [ $rc -ne 0 ]; then
  open=$(awk '/^\[ RUN      \] / { name = $4; next }
              /^\[ +(OK|FAILED|SKIPPED) +\] / { split(substr($0, index($0, "] ") + 2), f, " ")
                                                   if (f[1] == name) name = "" }
              END { print name }' "$log")
  [ -z "$open" ] || echo "gtest_shard: $program stopped (status $rc) in the case $open; the cases after it in shard $((index + 1)) of $total did not run"
fi
exit $rc
