#!/bin/sh
# Runs test cases of a GoogleTest program on a virtual X screen of the given size with a window
# manager (openbox) framing the windows, as on a user's desktop: title bars and borders, and the
# frame margins known only once the manager has framed a window. Skipped (77), saying why, where
# xvfb-run, xprop or openbox is missing (scripts/deps.sh installs them); with KENMORA_REQUIRE_WM=1
# (CI) that fails instead.
#   run_with_wm.sh WIDTHxHEIGHT PROGRAM FILTER [VAR=value...]
size=$1 program=$2 filter=$3
shift 3
for tool in xvfb-run xprop openbox; do
  command -v $tool >/dev/null 2>&1 && continue
  if [ "${KENMORA_REQUIRE_WM:-0}" = 1 ]; then
    echo "$tool is missing and KENMORA_REQUIRE_WM=1: FAILED (scripts/deps.sh installs it)"
    exit 1
  fi
  echo "SKIPPED: $tool is missing, the windows were not tested under a window manager (scripts/deps.sh installs it)"
  exit 77
done
runner=$(cd "$(dirname "$0")/../tools" && pwd)/gtest_shard.sh
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
# Inside the server: the manager started, the tests run once it has taken the screen (it names
# itself on the root window), the manager ended.
cat >"$home/inside.sh" <<'EOF'
#!/bin/sh
runner=$1 program=$2 filter=$3
shift 3
openbox --sm-disable >"$HOME/openbox.log" 2>&1 &
wm=$!
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 $wm 2>/dev/null; then
    echo "openbox did not start:"
    cat "$HOME/openbox.log"
    kill $wm 2>/dev/null
    exit 1
  fi
  sleep 0.05
done
env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 KENMORA_EXPECT_SCREEN="$KENMORA_SCREEN" KENMORA_WINDOW_MANAGER=openbox \
    "$@" sh "$runner" 1 0 "$program" "$filter"
status=$?
kill $wm 2>/dev/null
wait $wm 2>/dev/null
exit $status
EOF
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home KENMORA_SCREEN=$size \
    xvfb-run -a -s "-screen 0 ${size}x24" sh "$home/inside.sh" "$runner" "$program" "$filter" "$@"
