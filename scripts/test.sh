#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (core and GUI, headless).
# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan, and fails
# on any compiler warning. That build is CI's and starts cold on a new machine, so it is made for a
# short build: unity batches (KENMORA_UNITY, see CMakeLists.txt) and line tables only as debug
# information (-g1: a sanitizer's report still names file and line).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
if [ "${SANITIZE:-0}" = 1 ]; then
  build=${BUILD_DIR:-$top/build-asan}
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DKENMORA_UNITY=ON \
        -DKENMORA_SANITIZE=ON -DKENMORA_WERROR=ON -DKENMORA_BUILD_BENCH=OFF >/dev/null
else
  build=${BUILD_DIR:-$top/build}
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# The tests' temporary folders go on a memory file system where there is one: the durable save's
# flushes to a disk take most of the time of the many saves the tests make, and the tests check
# what the files hold, which is the same there. Open to every user as /tmp is: tests run by root
# look at their files as another user.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=$(mktemp -d /dev/shm/kenmora-tests.XXXXXX)
  chmod 1777 "$TMPDIR"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
