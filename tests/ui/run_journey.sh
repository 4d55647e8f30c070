#!/bin/sh
# An architect's journey on the real window under a virtual X server: skipped (77) where
# xvfb-run is missing. $1 the test program, $2 the journey (J1 … J4).
# The journey saves where a user's files go by default (the documents folder): a home folder of
# its own keeps that out of the real one.
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is missing: journey $2 skipped"; exit 77; }
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    xvfb-run -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    sh "$(dirname "$0")/../tools/gtest_shard.sh" 1 0 "$1" "Journey.$2_*"
