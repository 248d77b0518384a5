#!/usr/bin/env bash
# Plays level 1 of the real program and starts level 2, on an X server and window manager of its
# own, with real X input: mouse clicks on the buttons, the window manager's minimising and
# Alt+F4 to close windows, the way a player does. Usage: play_level.sh <path to kvarcelot>
set -euo pipefail

program=$1
workdir=$(mktemp -d)
server_pid=""
wm_pid=""
program_pid=""

cleanup() {
    for pid in "$program_pid" "$wm_pid" "$server_pid"; do
        if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$workdir"
}
trap cleanup EXIT
# Killed or interrupted, the script still takes its server and window manager down with it.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "FAIL: $* (display ${DISPLAY:-none})" >&2
    if [[ -n "$wm_pid" ]] && ! kill -0 "$wm_pid" 2>/dev/null; then
        echo "openbox has ended" >&2
    fi
    if [[ -n "$program_pid" ]]; then
        if kill -0 "$program_pid" 2>/dev/null; then
            echo "the program is running; its windows:" >&2
            for window in $(xdotool search --pid "$program_pid" 2>/dev/null); do
                echo "    $window \"$(xdotool getwindowname "$window")\"" >&2
                xwininfo -id "$window" | grep -E "Map State|Absolute|Width|Height" >&2
            done
        else
            wait "$program_pid"
            echo "the program has ended with status $?" >&2
        fi
    fi
    for log in "$workdir"/*.log; do
        if [[ -s "$log" ]]; then
            echo "--- $(basename "$log"):" >&2
            cat "$log" >&2
        fi
    done
    exit 1
}

# Retries a condition for up to ten seconds; the program and the window manager answer in their
# own time.
wait_until() {
    local what=$1
    shift
    for _ in $(seq 100); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    fail "$what"
}

# The server chooses a free display number itself and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
server_pid=$!
wait_until "the X server did not start" test -s "$workdir/display"
export DISPLAY=":$(head -n1 "$workdir/display")"
server_answers() { xprop -root >/dev/null 2>&1; }
wait_until "the X server on $DISPLAY does not answer" server_answers
export XDG_RUNTIME_DIR="$workdir"

# A window manager, so that windows have frames and Alt+F4 closes the active one. Openbox
# misses windows mapped while it is still starting, even after it has announced itself on the
# root window; its startup command runs once it is done.
openbox --sm-disable --startup "touch $workdir/openbox-ready" >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
wait_until "openbox did not start" test -e "$workdir/openbox-ready"

# Under AddressSanitizer, libxkbcommon-x11 (inside Qt's X11 platform) reads a length-bounded
# buffer with strndup, which strict string checks take for an overflow.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0" \
    "$program" >"$workdir/program.log" 2>&1 &
program_pid=$!

main_window=""
find_main_window() {
    main_window=$(xdotool search --onlyvisible --pid "$program_pid" --name '^Игра: Кварцелот$' \
        2>/dev/null | head -n1)
    [[ -n "$main_window" ]]
}
wait_until "the main window did not appear" find_main_window

caption_is() { [[ "$(xdotool getwindowname "$main_window")" == "$1" ]]; }
shown_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
shown_windows_are() { [[ "$(shown_windows)" -eq "$1" ]]; }

# A click at a point of the main window's client area, in pixels: the centre of a button.
click() { xdotool mousemove --window "$main_window" "$1" "$2" click 1; }
start_quiz() { click 52 24; }      # "НАЧТЬ ИГРУ"
level_button() { click 40 $((88 + 48 * ($1 - 1))); }  # "1 уровень" to "5 уровень"
begin_level() { click 264 288; }   # "Начать"
equipment() { click 276 224; }     # "Оборудование"
done_button() { click 280 280; }   # "Сделано!"

close_active_window() {
    xdotool windowactivate --sync "$1"
    xdotool key --clearmodifiers alt+F4
}

[[ "$(shown_windows)" -eq 1 ]] || fail "start-up shows only the main window"

start_quiz
level_button 1
caption_is "Игра: Кварцелот" || fail "selecting a level leaves the caption alone"
[[ "$(shown_windows)" -eq 1 ]] || fail "selecting a level shows no catalogue window"
begin_level
wait_until "\"Начать\" puts the level's task into the caption" caption_is "Кварцелот для писателя"

equipment
wait_until "\"Оборудование\" opens a second window" shown_windows_are 2
catalogue=$(xdotool search --onlyvisible --pid "$program_pid" | grep -vx "$main_window" | head -n1)
[[ -n "$catalogue" ]] || fail "the catalogue window is not a window of its own"
[[ "$(xdotool getwindowname "$catalogue")" == "Оборудование" ]] ||
    fail "the catalogue window is captioned \"$(xdotool getwindowname "$catalogue")\""

# A tick on "Мониторы" row 4 (100 points in level 1) changes the total that the main window
# shows, seen here as the pixels of the total's label.
total_pixels() { import -window "$main_window" -crop 97x41+280+88 +repage rgb:- | md5sum; }
total_before=$(total_pixels)
xdotool mousemove --window "$catalogue" 24 104 click 1
total_changed() { [[ "$(total_pixels)" != "$total_before" ]]; }
wait_until "a tick in the catalogue window changes the total on screen" total_changed

# Minimised by the player, the catalogue window comes back with a press of its button, where it
# was and at its size.
placement() { xwininfo -id "$1" | grep -E "Absolute upper-left|Width|Height"; }
minimised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
viewable() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
restored() { ! minimised "$1" && viewable "$1"; }
catalogue_placement=$(placement "$catalogue")
xdotool windowminimize "$catalogue"
wait_until "the catalogue window minimises" minimised "$catalogue"
wait_until "the minimised catalogue window leaves the screen" shown_windows_are 1
equipment
wait_until "\"Оборудование\" brings the minimised window back" restored "$catalogue"
# The window manager may take a moment to settle the frame around a window it maps again.
placed_as_before() { [[ "$(placement "$catalogue")" == "$catalogue_placement" ]]; }
wait_until "the window comes back where it was, at its size: it was at
$catalogue_placement" placed_as_before
active() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }
wait_until "the window that came back is the active one" active "$catalogue"
close_active_window "$catalogue"
wait_until "Alt+F4 closes the catalogue window" shown_windows_are 1
kill -0 "$program_pid" 2>/dev/null || fail "closing a catalogue window ends the program"

done_button
level_button 2
begin_level
wait_until "\"Сделано!\" opens level 2" caption_is "Кварцелот для офисного работника"

equipment
wait_until "\"Оборудование\" opens again" shown_windows_are 2
close_active_window "$main_window"
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
wait_until "closing the main window ends the program" program_ended
status=0
wait "$program_pid" || status=$?
program_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status"
if grep -q . "$workdir/program.log"; then
    echo "program output:" >&2
    cat "$workdir/program.log" >&2
fi
echo "PASS: a level played on screen (display $DISPLAY)"
