#!/bin/sh
# An architect's journey on the real window under a virtual X server: skipped (77) where
# xvfb-run is missing. $1 the test program, $2 the journey (J1, J2, J3).
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is missing: journey $2 skipped"; exit 77; }
exec xvfb-run -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    "$1" --gtest_filter="Journey.$2_*"
