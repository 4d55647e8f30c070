#!/usr/bin/env bash
# Builds every libFuzzer target with clang (AddressSanitizer, UndefinedBehaviorSanitizer, leak
# detection; a compiler warning fails the build; the core in unity batches) into build-fuzz, and runs
# each for a short fixed number of runs from its seeds (FUZZ_RUNS, default 2000). Extra arguments go
# to ctest.
#
#   scripts/fuzz.sh --campaign SECONDS [--jobs N] [--corpus DIR] [TARGET...]
# runs every target (or the ones named) for SECONDS each, N at a time (default 3), from its corpus
# in DIR/NAME (default build-fuzz/corpus, outside the source tree) together with its seeds and what
# the short runs found; at the end the corpus is merged down to the inputs that add coverage. Prints
# per target the runs, runs a second (of the run's time and of its processor time), the coverage
# (libFuzzer's "cov:") at the start, the middle and the end, and any crash, leak, timeout or
# memory overrun, whose input is kept in DIR/NAME.findings. Exits non-zero when any target found one.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$top/build-fuzz}

campaign=""
jobs=3
corpus=""
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --campaign) campaign=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --corpus) corpus=$2; shift 2 ;;
    *) if [ -n "$campaign" ]; then targets+=("$1"); shift; else break; fi ;;
  esac
done

"$top/scripts/deps.sh"
cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKENMORA_FUZZ=ON -DKENMORA_SANITIZE=ON -DKENMORA_WERROR=ON -DKENMORA_BUILD_UI=OFF -DKENMORA_BUILD_BENCH=OFF -DKENMORA_UNITY=ON \
      -DKENMORA_FUZZ_RUNS="${FUZZ_RUNS:-2000}" >/dev/null
cmake --build "$build" --target fuzz_targets -j"$(nproc)"

if [ -z "$campaign" ]; then
  cd "$build"
  ctest -L fuzz --output-on-failure -j"$(nproc)" "$@"
  exit 0
fi

# ---- the campaign ----
[[ "$campaign" =~ ^[0-9]+$ ]] && [ "$campaign" -gt 0 ] || { echo "--campaign takes a number of seconds" >&2; exit 2; }
[[ "$jobs" =~ ^[0-9]+$ ]] && [ "$jobs" -gt 0 ] || { echo "--jobs takes a number" >&2; exit 2; }
corpus=$(mkdir -p "${corpus:-$build/corpus}" && cd "${corpus:-$build/corpus}" && pwd)
fuzzdir=$build/fuzz
# One line per target: its name and its largest input (written by fuzz/CMakeLists.txt).
declare -A maxlen
while read -r name len; do maxlen[$name]=$len; done <"$fuzzdir/targets.txt"
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(cut -d' ' -f1 "$fuzzdir/targets.txt")
for t in "${targets[@]}"; do
  [ -n "${maxlen[$t]:-}" ] || { echo "no fuzz target $t" >&2; exit 2; }
done
logs=$corpus/logs
mkdir -p "$logs"

# The coverage of the last status line libFuzzer wrote to a log so far.
cov_now() { grep -o 'cov: [0-9]*' "$1" 2>/dev/null | tail -n 1 | cut -d' ' -f2 || true; }

run_one() {
  local t=$1 log=$logs/$1.log dir=$corpus/$1
  mkdir -p "$dir/inputs" "$dir.findings"
  local start=$SECONDS
  # -max_total_time counts from the start, the reading of the corpus included. No other process
  # writes into a target's corpus, so it is not listed again every second (-reload=0).
  /usr/bin/time -f 'cpu %U %S' -o "$logs/$t.time" \
    "$fuzzdir/$t" -max_total_time="$campaign" -max_len="${maxlen[$t]}" -rss_limit_mb=2048 -timeout=10 -reload=0 \
      -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$dir.findings/" \
      "$dir/inputs" "$fuzzdir/corpora/$t/corpus" "$fuzzdir/corpora/$t/seeds" >"$log" 2>&1 &
  local pid=$!
  sleep $((campaign / 2))
  cov_now "$log" >"$logs/$t.mid"
  local rc=0
  wait $pid || rc=$?
  local wall=$((SECONDS - start))
  # The inputs that add coverage, in place of everything kept.
  if [ $rc -eq 0 ]; then
    rm -rf "$dir/merged" && mkdir -p "$dir/merged"
    if "$fuzzdir/$t" -merge=1 -max_len="${maxlen[$t]}" -rss_limit_mb=2048 -timeout=10 -detect_leaks=0 \
         "$dir/merged" "$dir/inputs" >"$logs/$t.merge.log" 2>&1; then
      rm -rf "$dir/inputs" && mv "$dir/merged" "$dir/inputs"
    else
      rm -rf "$dir/merged"
    fi
  fi
  local runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | cut -d' ' -f2 || true)
  local start_cov=$(grep -m1 'INITED' "$log" | grep -o 'cov: [0-9]*' | cut -d' ' -f2 || true)
  local end_cov=$(cov_now "$log")
  local cpu=$(awk '/^cpu/ {print $2 + $3}' "$logs/$t.time" 2>/dev/null || true)
  local found=ok
  if [ $rc -ne 0 ]; then
    found=$(grep -m1 -o -E 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer): [a-z-]+|runtime error|fuzz: .*' "$log" |
            head -n 1 || true)
    [ -n "$found" ] || found="exit $rc"
  fi
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$t" "${runs:-0}" "$wall" "${cpu:-0}" "${start_cov:--}" \
    "$(cat "$logs/$t.mid")" "${end_cov:--}" "$found" "$rc" >"$logs/$t.row"
}

echo "campaign: ${#targets[@]} targets, $campaign s each, $jobs at a time; corpus and logs in $corpus"
running=0
for t in "${targets[@]}"; do
  rm -f "$logs/$t.row"
  run_one "$t" &
  running=$((running + 1))
  if [ $running -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

failed=0
printf '%-20s %10s %8s %10s %9s %9s %9s  %s\n' target runs runs/s runs/cpu-s 'cov:start' 'cov:mid' 'cov:end' found
for t in "${targets[@]}"; do
  if [ ! -f "$logs/$t.row" ]; then
    printf '%-20s %s\n' "$t" "did not run"; failed=1; continue
  fi
  IFS=$'\t' read -r name runs wall cpu c0 c1 c2 found rc <"$logs/$t.row"
  rate=$(awk -v r="$runs" -v s="$wall" 'BEGIN {printf "%.0f", (s > 0 ? r / s : 0)}')
  crate=$(awk -v r="$runs" -v s="$cpu" 'BEGIN {printf "%.0f", (s > 0 ? r / s : 0)}')
  printf '%-20s %10s %8s %10s %9s %9s %9s  %s\n' "$name" "$runs" "$rate" "$crate" "$c0" "$c1" "$c2" "$found"
  [ "$rc" = 0 ] || failed=1
done
[ $failed -eq 0 ] || echo "findings: $corpus/*.findings (logs in $logs)"
exit $failed
