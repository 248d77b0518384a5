#!/usr/bin/env bash
# The real program on a small screen (1024x600) whose panel reserves one edge, as a netbook's
# panel or a desktop's top bar does: every window, as it opens, lies inside the work area with
# its frame, at its designed place where that fits, else moved the least way that brings it in.
# Also: the window's class is the one the installed desktop entry names, so that a dock finds
# the entry for the window.
#   Usage: work_area.sh <kvarcelot> <screen_facts> <design_dump> <desktop entry> top|bottom
# shellcheck disable=SC2154  # the captions and places come from screen_facts, through eval
set -euo pipefail

program=$1
screen_facts=$2
design_dump=$3
desktop_entry=$4
edge=$5
panel_thickness=32
screen_size=1024x600
# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "$0")/x_session.sh"
start_session

/usr/bin/python3 "$(dirname "$0")/panel.py" "$edge" "$panel_thickness" >"$workdir/panel.log" 2>&1 &
spy_pids+=($!)
panel_ready() { grep -qx ready "$workdir/panel.log"; }
wait_until "the panel does not reserve its edge" panel_ready

read_window_designs

read -r -a work_area <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')"
read -r area_left area_top area_width area_height <<<"${work_area[*]:0:4}"

# The least move along one way: <start> <length> <first> <length of the area>
fitted_start() {
    local start=$1 length=$2 first=$3 room=$4
    if ((length > room || start < first)); then
        echo "$first"
    elif ((start + length > first + room)); then
        echo $((first + room - length))
    else
        echo "$start"
    fi
}

placement_problem=""
placed_as_designed_or_fitted() {
    local window=$1 name=$2 left top width height x y fl fr ft fb
    read -r left top width height <<<"${designed[$name]}"
    x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
    y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
    local extents
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [[ -n "$extents" ]] || { placement_problem="no frame yet"; return 1; }
    read -r fl fr ft fb <<<"$extents"
    local frame_width=$((width + fl + fr)) frame_height=$((height + ft + fb))
    local want_x want_y
    want_x=$(($(fitted_start $((left - fl)) $frame_width "$area_left" "$area_width") + fl))
    want_y=$(($(fitted_start $((top - ft)) $frame_height "$area_top" "$area_height") + ft))
    placement_problem="client at $x,$y, frame $fl,$fr,$ft,$fb, work area ${work_area[*]:0:4}; designed at $left,$top, expected at $want_x,$want_y"
    [[ $x -eq $want_x && $y -eq $want_y ]] || return 1
    # The frame lies inside the work area, where it is not larger than the area.
    ((frame_width > area_width || (x - fl >= area_left && x - fl + frame_width <= area_left + area_width))) &&
        ((frame_height > area_height || (y - ft >= area_top && y - ft + frame_height <= area_top + area_height)))
}

check_placement() {
    local window=$1 name=$2
    wait_until_placed() { placed_as_designed_or_fitted "$window" "$name"; }
    for _ in $(seq 50); do
        wait_until_placed && { echo "placed: $name ($placement_problem)"; return 0; }
        sleep 0.1
    done
    fail "$name is not where it should be in the work area: $placement_problem"
}

start_program
wait_until "the main window did not appear" find_main_window
check_placement "$main_window" Form1

# The class of the window, as a dock reads it, is the entry's StartupWMClass.
window_class=$(xprop -id "$main_window" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[[ -n "$window_class" && "$window_class" == "$entry_class" ]] ||
    fail "the window's class \"$window_class\" is not the entry's StartupWMClass \"$entry_class\""

# A click at a button's centre, in whole pixels.
click_centre() {
    local x y
    read -r x y <<<"$1"
    click "${x%.*} ${y%.*}"
}
check_secondary Form4 click_centre check_placement
check_secondary Form5 click_centre check_placement
start_quiz
level_button 1
begin_level 1
wait_until "\"Начать\" puts the level's task into the caption" caption_is "${level_prompts[1]}"
check_secondary Form2 click_centre check_placement
check_secondary Form3 click_centre check_placement
echo "PASS: every window inside the work area of a ${screen_size} screen with a panel along the $edge"
