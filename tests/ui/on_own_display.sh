#!/bin/bash
# Runs a command on an X server of its own: Xvfb on a free display (it names the one it took
# through -displayfd), ended when the command ends. For the tests that need the program's real
# window system rather than Qt's offscreen platform.
set -euo pipefail

workdir=$(mktemp -d)
mkfifo "$workdir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$workdir/display" 2>"$workdir/xvfb.log" &
server_pid=$!
cleanup() {
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

if ! read -r -t 10 number <"$workdir/display"; then
    echo "FAIL: Xvfb did not start" >&2
    cat "$workdir/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
