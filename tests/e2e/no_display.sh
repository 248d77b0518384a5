#!/usr/bin/env bash
# Started where no window can open, the program says so in one line and exits with status 1,
# without Qt's abort. Usage: no_display.sh <path to kvarcelot>
set -uo pipefail

program=$1
failures=0

# A display number with no server behind it.
free_display=7000
while [[ -e /tmp/.X11-unix/X$free_display || -e /tmp/.X$free_display-lock ]]; do
    free_display=$((free_display + 1))
done

check() {
    local what=$1
    shift
    local stderr status
    # A program that wrongly finds somewhere to open its window would wait there for ever.
    stderr=$(timeout 10 "$@" 2>&1 >/dev/null)
    status=$?
    local lines
    lines=$(printf '%s' "$stderr" | grep -c '')
    if [[ $status -ne 1 || $lines -ne 1 || "$stderr" != kvarcelot:* ]]; then
        echo "FAIL: $what: status $status, stderr:" >&2
        printf '%s\n' "$stderr" >&2
        failures=$((failures + 1))
    else
        echo "PASS: $what: $stderr"
    fi
}

no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/tmp)
check "no DISPLAY, X11 chosen" "${no_display[@]}" QT_QPA_PLATFORM=xcb "$program"
check "no DISPLAY, platform left to the program" "${no_display[@]}" "$program"
check "a display with no server" "${no_display[@]}" DISPLAY=":$free_display" QT_QPA_PLATFORM=xcb \
    "$program"
exit $((failures > 0))
