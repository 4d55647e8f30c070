#!/bin/sh
# Runs test cases of a GoogleTest program on a virtual X screen of the given size with a window
# manager (openbox) framing the windows, as on a user's desktop: title bars and borders, and the
# frame margins known only once the manager has framed a window. The server and the manager are
# started by x_server.sh, which waits for each to answer. Skipped (77), saying why, where Xvfb,
# xauth, xprop or openbox is missing (scripts/deps.sh installs them); with KENMORA_REQUIRE_WM=1 (CI)
# that fails instead.
#   run_with_wm.sh WIDTHxHEIGHT PROGRAM FILTER [VAR=value...]
size=$1 program=$2 filter=$3
shift 3
for tool in Xvfb xauth xprop openbox; do
  command -v $tool >/dev/null 2>&1 && continue
  if [ "${KENMORA_REQUIRE_WM:-0}" = 1 ]; then
    echo "$tool is missing and KENMORA_REQUIRE_WM=1: FAILED (scripts/deps.sh installs it)"
    exit 1
  fi
  echo "SKIPPED: $tool is missing, the windows were not tested under a window manager (scripts/deps.sh installs it)"
  exit 77
done
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home \
    sh "$here/x_server.sh" --wm "$size" \
    env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 KENMORA_EXPECT_SCREEN="$size" KENMORA_WINDOW_MANAGER=openbox \
    "$@" sh "$here/../tools/gtest_shard.sh" 1 0 "$program" "$filter"
