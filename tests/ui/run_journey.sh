#!/bin/sh
# An architect's journey on the real window under a virtual X server of its own (x_server.sh):
# skipped (77) where Xvfb is missing. $1 the test program, $2 the journey (J1 … J4).
# The journey saves where a user's files go by default (the documents folder): a home folder of
# its own keeps that out of the real one.
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    sh "$here/x_server.sh" 1600x1200 env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    sh "$here/../tools/gtest_shard.sh" 1 0 "$1" "Journey.$2_*"
