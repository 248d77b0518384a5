#!/usr/bin/env bash
# The program where only Wayland is there: a compositor (weston, which offers no xdg-activation,
# or mutter, which does), headless, in a runtime folder of its own, and no X server. The program
# starts on Qt's Wayland plugin with nothing on stderr but its one line that the compositor places
# the windows, and level 1 is played whole through the accessibility bus (wayland_play.py) on a
# D-Bus session of its own. Then, the compositor gone, the program names both window systems it
# tried.
#   Usage: wayland_session.sh <path to kvarcelot> <path to design_dump> <path to level_scores>
#          weston|mutter
set -euo pipefail

program=$1
design_dump=$2
level_scores=$3
compositor=$4
here=$(dirname "$0")

runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "FAIL: $*" >&2
    for log in "$runtime"/*.log; do
        [[ -s "$log" ]] && { echo "--- $(basename "$log"):" >&2; cat "$log" >&2; }
    done
    exit 1
}

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
socket=kvarcelot-test
case $compositor in
    # weston offers no xdg-activation; mutter does, and needs the session bus.
    weston) start_compositor=(weston --backend=headless-backend.so --socket="$socket"
                              --width=1280 --height=1024 --idle-time=0) ;;
    mutter) start_compositor=(mutter --headless --wayland --no-x11 --wayland-display="$socket"
                              --virtual-monitor 1280x1024) ;;
    *) fail "no such compositor: $compositor" ;;
esac

placement="kvarcelot: on Wayland the compositor places the windows; their designed places hold on X11"

# The compositor, the program and its player on a session bus of their own, whose accessibility
# bus the bus starts when asked; Qt reports to it from the start.
# shellcheck disable=SC2016  # the inner script's variables are its own
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
    dbus-run-session -- bash -c '
        runtime=$1 socket=$2 program=$3
        shift 3
        "${@:4}" >"$runtime/compositor.log" 2>&1 &
        compositor=$!
        for _ in $(seq 100); do
            [[ -S "$runtime/$socket" ]] && break
            sleep 0.1
        done
        status=0
        if [[ -S "$runtime/$socket" ]]; then
            WAYLAND_DISPLAY=$socket "$program" 2>"$runtime/program.log" &
            started=$!
            /usr/bin/python3 "$1" "$2" "$3" "$started" || status=$?
            kill "$started" 2>/dev/null
            wait "$started" 2>/dev/null
        else
            echo "FAIL: the compositor opened no socket" >&2
            status=1
        fi
        kill "$compositor" 2>/dev/null
        wait "$compositor" 2>/dev/null
        exit $status' \
    play "$runtime" "$socket" "$program" "$here/wayland_play.py" "$design_dump" "$level_scores" \
    "${start_compositor[@]}" >"$runtime/play.log" 2>&1 ||
    fail "the level is not played on Wayland under $compositor"
grep "^PASS" "$runtime/play.log"
# Everything the program printed, a window brought forward by its button among it: the play
# waits for presses made after that one, which the program handles in order.
[[ "$(cat "$runtime/program.log")" == "$placement" ]] ||
    fail "on Wayland the program says only that the compositor places the windows, and" \
        "nothing when a window is brought forward"

# The compositor gone, and its socket with it, the program names both attempts.
rm -f "$runtime/$socket"
stderr=$(WAYLAND_DISPLAY=$socket timeout 10 "$program" 2>&1 >/dev/null) && fail "no compositor, the program started"
expected="kvarcelot: cannot open a window: no X11 display (DISPLAY is not set); no Wayland compositor at \"$runtime/$socket\" (No such file or directory)"
[[ "$stderr" == "$expected" ]] || fail "with the compositor gone the program says
$stderr
and not
$expected"
echo "PASS: on Wayland alone ($compositor) the program starts, says who places the windows and plays; without a compositor it names both attempts"
