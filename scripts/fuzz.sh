#!/usr/bin/env bash
# Builds every libFuzzer target with clang (AddressSanitizer, UndefinedBehaviorSanitizer, leak
# detection; a compiler warning fails the build) into build-fuzz, and runs each for a short fixed
# number of runs from its seeds (FUZZ_RUNS, default 2000). Extra arguments go to ctest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build=${FUZZ_BUILD_DIR:-$top/build-fuzz}
cmake -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKENMORA_FUZZ=ON -DKENMORA_SANITIZE=ON -DKENMORA_WERROR=ON -DKENMORA_BUILD_UI=OFF -DKENMORA_BUILD_BENCH=OFF \
      -DKENMORA_FUZZ_RUNS="${FUZZ_RUNS:-2000}" >/dev/null
cmake --build "$build" --target fuzz_targets -j"$(nproc)"
cd "$build"
ctest -L fuzz --output-on-failure -j"$(nproc)" "$@"
