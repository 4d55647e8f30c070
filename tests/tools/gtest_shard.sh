#!/bin/sh
# Runs shard INDEX (from 0) of TOTAL of a GoogleTest program, the cases chosen by FILTER, as one
# process, and passes only when every case the shard was given ended as OK or SKIPPED.
#   gtest_shard.sh TOTAL INDEX PROGRAM FILTER
# The shard's cases are listed first, dealt as gtest deals them. When the process stops before
# they have all ended (a crash, a sanitizer's report, a test's watchdog, an exit with status 0
# part-way), the case it stopped in is named and the cases that did not run go on in new
# processes, so that one stop hides no other result; the shard then fails. A filter that chooses
# no case at all fails too: a renamed case would otherwise pass unseen.
total=$1 index=$2 program=$3 filter=$4
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

also_disabled=0
case "${GTEST_ALSO_RUN_DISABLED_TESTS:-0}" in ''|0) ;; *) also_disabled=1 ;; esac

# The shard's cases in the program's order, one full name a line. gtest lists disabled cases but
# does not deal them: every TOTAL-th of the cases that run goes to a shard.
if ! "$program" --gtest_filter="$filter" --gtest_list_tests >"$tmp/list" 2>"$tmp/list.err"; then
  cat "$tmp/list.err"
  echo "gtest_shard: $program could not list its cases"
  exit 1
fi
awk -v total="$total" -v index_="$index" -v also="$also_disabled" \
    -v all="$tmp/all" '
  /^[^ ]/ { suite = $1; next }
  /^  / { name = $1
          if (!also && (suite ~ /^DISABLED_/ || suite ~ /\/DISABLED_/ || name ~ /^DISABLED_/ || name ~ /\/DISABLED_/)) next
          print suite name >all
          if (n++ % total == index_) print suite name }' "$tmp/list" >"$tmp/pending"
if [ ! -s "$tmp/all" ]; then
  echo "gtest_shard: the filter $filter chooses no case of $program"
  exit 1
fi

# What became of each case of a batch in a log: ok, skipped, failed, stopped (started and not
# ended) or notrun; and "unexpected NAME" for a case that ran but was not the runner's to run.
ends() {
  awk -v batch="$1" '
    BEGIN { while ((getline l < batch) > 0) { want[l] = 1; order[++n] = l } }
    { if ((p = index($0, "[ RUN      ] ")) > 0) {
        name = substr($0, p + 13); sub(/ .*/, "", name)
        if (!(name in want)) unexpected[name] = 1
        st[name] = "stopped"; next
      }
      if (match($0, /\[ +(OK|FAILED|SKIPPED) +\] /)) {
        tag = substr($0, RSTART, RLENGTH)
        split(substr($0, RSTART + RLENGTH), f, " "); name = f[1]; sub(/,$/, "", name)
        if ((name in st) && st[name] == "stopped")
          st[name] = tag ~ /OK/ ? "ok" : tag ~ /FAILED/ ? "failed" : "skipped"
      } }
    END { for (i = 1; i <= n; i++) print ((order[i] in st) ? st[order[i]] : "notrun"), order[i]
          for (u in unexpected) print "unexpected", u }' "$2"
}

failed=0 first=1
while [ -s "$tmp/pending" ]; do
  if [ $first = 1 ]; then
    cp "$tmp/pending" "$tmp/batch"
    GTEST_TOTAL_SHARDS=$total GTEST_SHARD_INDEX=$index "$program" --gtest_filter="$filter" >"$tmp/log" 2>&1
    rc=$?
    first=0
  else
    # A hundred cases a process keep the filter within the length of one argument.
    head -n 100 "$tmp/pending" >"$tmp/batch"
    "$program" --gtest_filter="$(paste -sd: "$tmp/batch")" >"$tmp/log" 2>&1
    rc=$?
  fi
  cat "$tmp/log"
  ends "$tmp/batch" "$tmp/log" >"$tmp/ends"
  [ $rc -eq 0 ] || failed=1
  while read -r what name; do
    case $what in
      failed) failed=1 ;;
      stopped) failed=1; echo "gtest_shard: $program stopped (status $rc) in the case $name" ;;
      unexpected) failed=1; echo "gtest_shard: $program ran $name, which is not of this shard" ;;
    esac
  done <"$tmp/ends"
  # The cases that did not start go on in a new process; a process that started none of its
  # batch would start none again.
  awk '$1 == "notrun" { print $2 }' "$tmp/ends" >"$tmp/rest"
  if ! grep -qv '^notrun ' "$tmp/ends"; then
    echo "gtest_shard: $program ended (status $rc) before any case of its batch; not run:"
    cat "$tmp/rest"
    exit 1
  fi
  if [ -s "$tmp/rest" ]; then
    [ $rc -ne 0 ] || grep -q '^stopped ' "$tmp/ends" ||
      echo "gtest_shard: $program ended (status $rc) before all the shard's cases had run"
    failed=1
    echo "gtest_shard: the shard's $(wc -l <"$tmp/rest") cases that did not run go on in new processes"
  fi
  # The batch's cases that did not start, then those outside the batch.
  awk 'NR == FNR { done[$2] = ($1 != "notrun"); next } !done[$0]' "$tmp/ends" "$tmp/pending" >"$tmp/next"
  mv "$tmp/next" "$tmp/pending"
done
exit $failed
