#!/usr/bin/env bash
# Plays level 1 of the real program and starts level 2, on an X server and window manager of its
# own, with real X input: mouse clicks on the buttons, the window manager's minimising and
# Alt+F4 to close windows, the way a player does.
#   Usage: play_level.sh <path to kvarcelot> <path to screen_facts> <path to total_reference>
# shellcheck disable=SC2154  # the captions and places come from screen_facts, through eval
set -euo pipefail

program=$1
screen_facts=$2
total_reference=$3
# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "$0")/x_session.sh"
start_session
start_program
wait_until "the main window did not appear" find_main_window

[[ "$(shown_windows)" -eq 1 ]] || fail "start-up shows only the main window"

start_quiz
# Selecting a level changes neither the caption nor the windows on screen, not even for a moment
# or late: spies record the caption and the window manager's list of windows from before the
# selection on. They are read after a moment for a late change to show, and again once
# "Начать", pressed after the selection, has put the level's task into the caption, which shows
# that the program has handled the selection, however slowly it runs.
caption_is "$main_caption" ||
    fail "before a level is selected, the main window is captioned \"$(xdotool getwindowname "$main_window")\""
start_spy "$workdir/captions.spy" _NET_WM_NAME -id "$main_window"
start_spy "$workdir/windows.spy" _NET_CLIENT_LIST -root
selection_left_alone() {
    local captions_seen=$1
    catch_up_spy "$workdir/captions.spy" -id "$main_window"
    catch_up_spy "$workdir/windows.spy" -root
    [[ "$(spied_values "$workdir/captions.spy" | wc -l)" -eq $captions_seen ]] ||
        fail "selecting a level leaves the caption alone; it went through
$(spied_values "$workdir/captions.spy")"
    [[ "$(spied_values "$workdir/windows.spy" | wc -l)" -eq 1 && "$(shown_windows)" -eq 1 ]] ||
        fail "selecting a level shows no catalogue window; the window manager's list went through
$(spied_values "$workdir/windows.spy")"
}
level_button 1
sleep 0.5
selection_left_alone 1
begin_level 1
wait_until "\"Начать\" puts the level's task into the caption" caption_is "${level_prompts[1]}"
selection_left_alone 2
stop_spies

equipment
wait_until "\"Оборудование\" opens a second window" shown_windows_are 2
catalogue=$(xdotool search --onlyvisible --pid "$program_pid" | grep -vx "$main_window" | head -n1)
[[ -n "$catalogue" ]] || fail "the catalogue window is not a window of its own"
[[ "$(xdotool getwindowname "$catalogue")" == "$equipment_caption" ]] ||
    fail "the catalogue window is captioned \"$(xdotool getwindowname "$catalogue")\""

# A tick on "Мониторы" row 4 (100 points in level 1) puts the new total on the main window: the
# total's label on screen is, pixel for pixel, the program's own label drawn at that total on
# this display, which no other repaint of the label (the window going inactive, say) matches.
read -r monitor_4_category monitor_4_row <<<"$monitor_4_item"
"${on_display[@]}" "$total_reference" "$workdir/total-expected.png" 1 "$monitor_4_category" "$monitor_4_row" ||
    fail "total_reference drew no total"
shows_expected_total() {
    import -window "$main_window" -crop "$total_crop" +repage "$workdir/total-on-screen.png" &&
        compare -metric AE "$workdir/total-on-screen.png" "$workdir/total-expected.png" null: \
            2>/dev/null
}
! shows_expected_total || fail "the main window shows the total of the tick before the tick"
click_in "$catalogue" "$monitor_4_box_at"
wait_until "a tick in the catalogue window puts the new total on screen" shows_expected_total

# Minimised by the player, the catalogue window comes back with a press of its button, where it
# was and at its size.
placement() { xwininfo -id "$1" | grep -E "Absolute upper-left|Width|Height"; }
minimised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
viewable() { xwininfo -id "$1" | grep -q "Map State: IsViewable"; }
restored() { ! minimised "$1" && viewable "$1"; }
gone() { ! viewable "$1" 2>/dev/null; }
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
close_with_alt_f4 "$catalogue" "the catalogue window" shown_windows_are 1
kill -0 "$program_pid" 2>/dev/null || fail "closing a catalogue window ends the program"

done_button
level_button 2
begin_level 2
wait_until "\"Сделано!\" opens level 2" caption_is "${level_prompts[2]}"

equipment
wait_until "\"Оборудование\" opens again" shown_windows_are 2
# Closing the main window, the catalogue window still open, ends the program with status 0.
close_with_alt_f4 "$main_window" "the main window" gone "$main_window"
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
