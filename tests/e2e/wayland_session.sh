#!/usr/bin/env bash
# The program where only Wayland is there: weston, headless, in a runtime folder of its own, and
# no X server. The program starts on Qt's Wayland plugin with nothing on stderr but its one line
# that the compositor places the windows, and a level is played through the accessibility bus
# (wayland_play.py) on a D-Bus session of its own. Then, the compositor gone, the program names
# both window systems it tried.
#   Usage: wayland_session.sh <path to kvarcelot> <path to screen_facts> <path to design_dump>
# shellcheck disable=SC2154  # the captions come from screen_facts, through eval
set -euo pipefail

program=$1
screen_facts=$2
design_dump=$3
here=$(dirname "$0")
eval "$("$screen_facts")"

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=""
cleanup() {
    if [[ -n "$weston_pid" ]] && kill -0 "$weston_pid" 2>/dev/null; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT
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
weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=1024 \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S "$runtime/$socket" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston ended at start"
    sleep 0.1
done
[[ -S "$runtime/$socket" ]] || fail "weston opened no socket"

placement="kvarcelot: on Wayland the compositor places the windows; their designed places hold on X11"

# The program and its player on a session bus of their own, whose accessibility bus the bus
# starts when asked; Qt reports to it from the start.
WAYLAND_DISPLAY=$socket QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
    dbus-run-session -- bash -c '
        "$1" 2>"$2/program.log" &
        program=$!
        status=0
        /usr/bin/python3 "$3" "$4" "$program" "$5" "$6" || status=$?
        kill "$program" 2>/dev/null
        wait "$program" 2>/dev/null
        exit $status' \
    play "$program" "$runtime" "$here/wayland_play.py" "$design_dump" "${level_prompts[1]}" \
    "${level_prompts[2]}" >"$runtime/play.log" 2>&1 || fail "the level is not played on Wayland"
grep "^PASS" "$runtime/play.log"
[[ "$(cat "$runtime/program.log")" == "$placement" ]] ||
    fail "on Wayland the program says only that the compositor places the windows"

kill "$weston_pid"
wait "$weston_pid" 2>/dev/null || true
weston_pid=""
rm -f "$runtime/$socket"
stderr=$(WAYLAND_DISPLAY=$socket timeout 10 "$program" 2>&1 >/dev/null) && fail "no compositor, the program started"
expected="kvarcelot: cannot open a window: no X11 display (DISPLAY is not set); no Wayland compositor at \"$runtime/$socket\" (No such file or directory)"
[[ "$stderr" == "$expected" ]] || fail "with the compositor gone the program says
$stderr
and not
$expected"
echo "PASS: on Wayland alone the program starts, says who places the windows and plays; without a compositor it names both attempts"
