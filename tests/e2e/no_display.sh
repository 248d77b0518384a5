#!/usr/bin/env bash
# Started where no window can open, the program says in one line what failed and exits with
# status 1, without Qt's abort.
# Usage: no_display.sh <path to kvarcelot> <Qt's plugin folder>
set -uo pipefail

program=$1
platforms=$2/platforms
failures=0

# A display number with no server behind it.
free_display=7000
while [[ -e /tmp/.X11-unix/X$free_display || -e /tmp/.X$free_display-lock ]]; do
    free_display=$((free_display + 1))
done

# The X11 plugin is taken away for one case only, inside a private mount namespace: a copy of
# Qt's platform folder without it is mounted over the real one, as if it had never been
# installed. Which Debian package brings it back is dpkg's answer, not ours.
x11_plugin=$platforms/libqxcb.so
x11_package=$(dpkg-query -S "$x11_plugin" 2>/dev/null | cut -d: -f1)
without_x11=
why_not_without_x11=
if [[ $(id -u) -ne 0 ]]; then
    why_not_without_x11="needs root for a private mount namespace"
elif ! command -v unshare >/dev/null 2>&1; then
    why_not_without_x11="unshare is not installed"
elif [[ ! -f $x11_plugin ]]; then
    why_not_without_x11="no X11 plugin at $x11_plugin to take away"
elif [[ -z $x11_package ]]; then
    why_not_without_x11="dpkg knows no package that brings $x11_plugin"
else
    without_x11=$(mktemp -d)
    trap "rm -rf '$without_x11'" EXIT
    find "$platforms" -maxdepth 1 -type f ! -name "${x11_plugin##*/}" -exec cp {} "$without_x11" \;
    # shellcheck disable=SC2016
    if ! unshare --mount sh -c 'mount --bind "$1" "$2"' sh "$without_x11" "$platforms" 2>/dev/null
    then
        why_not_without_x11="this machine allows no bind mount in a private mount namespace"
        without_x11=
    fi
fi

# Runs the program with no display and no platform chosen, then with the given environment
# and arguments; "without-x11" as the first word runs it where the X11 plugin is missing.
run() {
    # A program that wrongly finds somewhere to open its window would wait there for ever.
    local base=(timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/tmp)
    if [[ $1 == without-x11 ]]; then
        shift
        # shellcheck disable=SC2016
        unshare --mount sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh \
            "$without_x11" "$platforms" "${base[@]}" "$@"
    else
        "${base[@]}" "$@"
    fi
}

no_display="kvarcelot: cannot open a window: no display (DISPLAY is not set)"
no_server="kvarcelot: cannot open a window on the display \":$free_display\""
no_plugin="kvarcelot: cannot open a window: the Qt platform plugin \"nosuchplugin\" cannot be loaded (not installed)"
no_x11_plugin="kvarcelot: cannot open a window: the Qt platform plugin \"xcb\" cannot be loaded (not installed); Debian's $x11_package package brings it"

# what | the one line on stderr | how the program is started (after the base environment)
cases=(
    "no DISPLAY, X11 chosen|$no_display|QT_QPA_PLATFORM=xcb $program"
    "no DISPLAY, platform left to the program|$no_display|$program"
    # Qt's own options are not taken from the command line: no argument can choose a platform.
    "no DISPLAY, a platform asked for on the command line|$no_display|$program -platform offscreen"
    "a display with no server, X11 chosen|$no_server|DISPLAY=:$free_display QT_QPA_PLATFORM=xcb $program"
    "a display with no server, platform left to the program|$no_server|DISPLAY=:$free_display $program"
    "a platform plugin that does not exist|$no_plugin|DISPLAY=:$free_display QT_QPA_PLATFORM=nosuchplugin $program"
    "the first of two platforms does not exist|$no_plugin|DISPLAY=:$free_display QT_QPA_PLATFORM=nosuchplugin;xcb $program"
    "the X11 plugin is missing, platform left to the program|$no_x11_plugin|without-x11 DISPLAY=:$free_display $program"
    "the X11 plugin is missing, X11 chosen, no DISPLAY|$no_x11_plugin|without-x11 QT_QPA_PLATFORM=xcb $program"
)

for case in "${cases[@]}"; do
    IFS='|' read -r what expected command <<<"$case"
    read -r -a words <<<"$command"
    if [[ ${words[0]} == without-x11 && -z $without_x11 ]]; then
        echo "SKIP: $what: $why_not_without_x11"
        continue
    fi
    stderr=$(run "${words[@]}" 2>&1 >/dev/null)
    status=$?
    if [[ $status -ne 1 || "$stderr" != "$expected" ]]; then
        echo "FAIL: $what: status $status (expected 1), stderr:" >&2
        printf '%s\n' "$stderr" >&2
        echo "  expected: $expected" >&2
        failures=$((failures + 1))
    else
        echo "PASS: $what: $stderr"
    fi
done
exit $((failures > 0))
