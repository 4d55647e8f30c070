#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it (arguments go to the program).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target Orvane -j"$(nproc)"
exec "$build/Orvane" "$@"
