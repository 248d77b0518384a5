#!/usr/bin/env bash
# Started where no window can open, the program says in one line what failed, for every window
# system it tried, and exits with status 1, without Qt's abort and with no other line (none of
# libwayland's either).
# Usage: no_display.sh <path to kvarcelot> <Qt's plugin folder>
set -uo pipefail

program=$1
platforms=$2/platforms
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A display number with no server behind it.
free_display=7000
while [[ -e /tmp/.X11-unix/X$free_display || -e /tmp/.X$free_display-lock ]]; do
    free_display=$((free_display + 1))
done

# A few cases take part of a platform away, each inside a private mount namespace of its
# own, so that the machine itself is untouched: "without-x11" and "without-wayland" mount a copy
# of Qt's platform folder without that plugin over the real one, as if it had never been
# installed;
# "x11-library-broken" mounts an empty file over one of the X11 libraries that only the plugin
# needs, as a damaged or half-removed library would leave it. Which Debian package brings the
# plugin back is dpkg's answer, not ours.
x11_plugin=$platforms/libqxcb.so
x11_package=$(dpkg-query -S "$x11_plugin" 2>/dev/null | cut -d: -f1)
x11_library=$(ldd "$x11_plugin" 2>/dev/null | awk '$1 == "libxcb-icccm.so.4" { print $3 }')
wayland_plugin=$platforms/libqwayland-generic.so
wayland_package=$(dpkg-query -S "$wayland_plugin" 2>/dev/null | cut -d: -f1)
declare -A mount_source mount_target why_not
mount_source[without-x11]=$scratch/platforms-without-x11
mount_target[without-x11]=$platforms
mount_source[without-wayland]=$scratch/platforms-without-wayland
mount_target[without-wayland]=$platforms
mount_source[x11-library-broken]=$scratch/empty
mount_target[x11-library-broken]=$x11_library
for plugin in x11 wayland; do
    mkdir "$scratch/platforms-without-$plugin"
done
find "$platforms" -maxdepth 1 -type f ! -name "${x11_plugin##*/}" \
    -exec cp {} "$scratch/platforms-without-x11" \;
find "$platforms" -maxdepth 1 -type f ! -name "libqwayland-*.so" \
    -exec cp {} "$scratch/platforms-without-wayland" \;
: >"$scratch/empty"

# Something that answers on a Wayland socket, for the cases where only the plugin is missing:
# the program looks for a compositor before Qt does.
socket_answers="$scratch/runtime/wayland-answers"
mkdir -m 700 "$scratch/runtime"
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8); time.sleep(120)' \
    "$socket_answers" &
listener=$!
trap 'kill $listener 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do
    [[ -S $socket_answers ]] && break
    sleep 0.1
done

for staging in without-x11 without-wayland x11-library-broken; do
    # shellcheck disable=SC2016
    if [[ $(id -u) -ne 0 ]]; then
        why_not[$staging]="needs root for a private mount namespace"
    elif ! command -v unshare >/dev/null 2>&1; then
        why_not[$staging]="unshare is not installed"
    elif [[ ! -f $x11_plugin ]]; then
        why_not[$staging]="no X11 plugin at $x11_plugin"
    elif [[ -z $x11_package ]]; then
        why_not[$staging]="dpkg knows no package that brings $x11_plugin"
    elif [[ $staging == without-wayland && -z $wayland_package ]]; then
        why_not[$staging]="dpkg knows no package that brings $wayland_plugin"
    elif [[ -z ${mount_target[$staging]} ]]; then
        why_not[$staging]="the X11 plugin needs no libxcb-icccm.so.4 to break"
    elif ! unshare --mount sh -c 'mount --bind "$1" "$2"' sh "${mount_source[$staging]}" \
        "${mount_target[$staging]}" 2>/dev/null; then
        why_not[$staging]="this machine allows no bind mount in a private mount namespace"
    fi
done

# Runs the program with no display and no platform chosen, then with the given environment
# and arguments; a staging named as the first word runs it inside that staging.
run() {
    # A program that wrongly finds somewhere to open its window would wait there for ever.
    local base=(timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/tmp)
    if [[ -n ${mount_source[$1]+set} ]]; then
        local staging=$1
        shift
        # shellcheck disable=SC2016
        unshare --mount sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' sh \
            "${mount_source[$staging]}" "${mount_target[$staging]}" "${base[@]}" "$@"
    else
        "${base[@]}" "$@"
    fi
}

cannot="kvarcelot: cannot open a window"
no_display="no X11 display (DISPLAY is not set)"
no_server="no X server answers on the display \":$free_display\""
no_compositor="no Wayland compositor (WAYLAND_DISPLAY is not set)"
no_plugin="the Qt platform plugin \"nosuchplugin\" cannot be loaded (not installed)"
no_x11_plugin="the Qt platform plugin \"xcb\" cannot be loaded (not installed; Debian's $x11_package package brings it)"
no_wayland_plugin="the Qt platform plugin \"wayland\" cannot be loaded (not installed; Debian's $wayland_package package brings it)"
# After the plugin's file the dynamic linker's reason, which names the broken library.
x11_unloadable="the Qt platform plugin \"xcb\" cannot be loaded (Cannot load library $x11_plugin: (*${x11_library##*/}: *))"

# what | the one line on stderr, where * stands for any text | how the program is started
# (after the base environment)
cases=(
    "no DISPLAY, X11 chosen|$cannot: $no_display|QT_QPA_PLATFORM=xcb $program"
    "no DISPLAY, platform left to the program|$cannot: $no_display; $no_compositor|$program"
    # Qt's own options are not taken from the command line: no argument can choose a platform.
    "no DISPLAY, a platform asked for on the command line|$cannot: $no_display; $no_compositor|$program -platform offscreen"
    "a display with no server, X11 chosen|$cannot: $no_server|DISPLAY=:$free_display QT_QPA_PLATFORM=xcb $program"
    "a display with no server, platform left to the program|$cannot: $no_server; $no_compositor|DISPLAY=:$free_display $program"
    "a platform plugin that does not exist|$cannot: $no_plugin|DISPLAY=:$free_display QT_QPA_PLATFORM=nosuchplugin $program"
    "the first of two platforms does not exist|$cannot: $no_plugin; $no_server|DISPLAY=:$free_display QT_QPA_PLATFORM=nosuchplugin;xcb $program"
    "the X11 plugin is missing, platform left to the program|$cannot: $no_x11_plugin; $no_compositor|without-x11 DISPLAY=:$free_display $program"
    "the X11 plugin is missing, X11 chosen, no DISPLAY|$cannot: $no_x11_plugin|without-x11 QT_QPA_PLATFORM=xcb $program"
    "a library of the X11 plugin is broken|$cannot: $x11_unloadable; $no_compositor|x11-library-broken DISPLAY=:$free_display $program"
    # libwayland's own "XDG_RUNTIME_DIR is invalid" line never shows.
    "no DISPLAY, a Wayland name but no XDG_RUNTIME_DIR|$cannot: $no_display; no Wayland compositor (XDG_RUNTIME_DIR is not set)|env -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0 $program"
    "no DISPLAY, a Wayland socket that is gone|$cannot: $no_display; no Wayland compositor at \"/tmp/wayland-gone\" (No such file or directory)|WAYLAND_DISPLAY=wayland-gone $program"
    "Wayland chosen, its socket gone|$cannot: no Wayland compositor at \"/tmp/wayland-gone\" (No such file or directory)|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-gone $program"
    "a Wayland compositor answers, the Wayland plugin is missing|$cannot: $no_display; $no_wayland_plugin|without-wayland WAYLAND_DISPLAY=$socket_answers $program"
)

# A case's line as a pattern: only its stars match freely.
pattern_of() {
    local line=$1 pattern="" part
    while [[ $line == *"*"* ]]; do
        part=${line%%"*"*}
        pattern+=$(printf '%q' "$part")"*"
        line=${line#*"*"}
    done
    printf '%s' "$pattern$(printf '%q' "$line")"
}

for case in "${cases[@]}"; do
    IFS='|' read -r what expected command <<<"$case"
    read -r -a words <<<"$command"
    if [[ -n ${why_not[${words[0]}]:-} ]]; then
        echo "SKIP: $what: ${why_not[${words[0]}]}"
        continue
    fi
    stderr=$(run "${words[@]}" 2>&1 >/dev/null)
    status=$?
    # shellcheck disable=SC2053
    if [[ $status -ne 1 || "$stderr" != $(pattern_of "$expected") ]]; then
        echo "FAIL: $what: status $status (expected 1), stderr:" >&2
        printf '%s\n' "$stderr" >&2
        echo "  expected: $expected" >&2
        failures=$((failures + 1))
    else
        echo "PASS: $what: $stderr"
    fi
done
exit $((failures > 0))
