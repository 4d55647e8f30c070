#!/bin/sh
# Runs a command on a virtual X server of its own (Xvfb), with the openbox window manager on it
# where --wm is given, and ends both afterwards; the command's status is the script's.
#   x_server.sh [--wm] WIDTHxHEIGHT COMMAND [ARG...]
# Skipped (77), saying why, where Xvfb, xauth, xprop or (with --wm) openbox is missing.
#
# Made for a busy machine where several X tests start at once:
# - the server chooses its display itself (-displayfd): its own lock file makes the choice, so two
#   servers never take one display (xvfb-run -a looks for a free lock file first and starts the
#   server after, and two runs started together could choose the same number);
# - a client starts only once the server answers (xprop on the root window), and the manager counts
#   as started once it has named itself on the root window; each wait is bounded and a server or
#   manager that ended early is started again, up to three times, before the run fails with its log.
wm=0
if [ "$1" = --wm ]; then
  wm=1
  shift
fi
size=$1
shift
tools="Xvfb xauth xprop"
[ $wm = 1 ] && tools="$tools openbox"
for tool in $tools; do
  command -v $tool >/dev/null 2>&1 && continue
  echo "SKIPPED: $tool is missing, the test needs a virtual X server (scripts/deps.sh installs it)"
  exit 77
done

dir=$(mktemp -d) || exit 1
server= manager=
stop() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Up to $2 tenths of a second for the test $1 to pass while the process $3 runs: 0 passed, 1 the
# process ended, 2 the time ran out.
await() {
  i=0
  until eval "$1"; do
    kill -0 "$3" 2>/dev/null || return 1
    i=$((i + 1))
    [ $i -ge "$2" ] && return 2
    sleep 0.1
  done
  return 0
}

cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server reads every cookie of its file whatever display it names; the clients look for the
# display's own, added once the number is known.
xauth -f "$dir/auth" add :0 . "$cookie" 2>/dev/null || { echo "xauth could not write $dir/auth"; exit 1; }
export XAUTHORITY="$dir/auth"
try=0
while :; do
  try=$((try + 1))
  : >"$dir/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -auth "$dir/auth" 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  server=$!
  # The number is written once the server takes connections.
  await '[ -n "$(tr -dc 0-9 <"$dir/display")" ]' 600 $server
  case $? in
  0)
    display=:$(tr -dc 0-9 <"$dir/display")
    xauth -f "$dir/auth" add "$display" . "$cookie" 2>/dev/null
    await 'xprop -display "$display" -root >/dev/null 2>&1' 300 $server && break
    ;;
  esac
  kill $server 2>/dev/null && wait $server 2>/dev/null
  server=
  if [ $try -ge 3 ]; then
    echo "the X server did not start or did not answer (three tries):"
    cat "$dir/xvfb.log"
    exit 1
  fi
done
export DISPLAY=$display

if [ $wm = 1 ]; then
  try=0
  while :; do
    try=$((try + 1))
    openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    manager=$!
    await 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' 600 $manager && break
    kill $manager 2>/dev/null && wait $manager 2>/dev/null
    manager=
    if [ $try -ge 3 ]; then
      echo "openbox did not start on $display (three tries):"
      cat "$dir/openbox.log"
      exit 1
    fi
  done
fi

"$@"
