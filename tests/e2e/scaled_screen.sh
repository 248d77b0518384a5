#!/usr/bin/env bash
# The real program on a 3840x2160 screen at a scale (QT_SCALE_FACTOR): every window at its
# designed place and size in device pixels, whole ones at a fractional scale; its icon offered
# to the desktop (_NET_WM_ICON) at every size scaled; and the level's picture drawn from the
# source made for fine screens, as close to its drawing rendered at that size as a JPEG gets,
# which the natural-size picture enlarged is not.
# The scale is the program's (QT_SCALE_FACTOR), or with "desktop" the desktop's, as GNOME and
# other desktops on X11 say it: in Xft.dpi, 96 dots to the inch at scale 1, and no Qt variable.
#   Usage: scaled_screen.sh <kvarcelot> <screen_facts> <design_dump> <drawings folder> <scale>
#          [desktop]
# shellcheck disable=SC2154  # the captions and places come from screen_facts, through eval
set -euo pipefail

program=$1
screen_facts=$2
design_dump=$3
drawings=$4
scale=$5
said_by=${6:-program}
screen_size=3840x2160
# shellcheck source=tests/e2e/x_session.sh
source "$(dirname "$0")/x_session.sh"
start_session

# scaled <logical pixels>...: in device pixels, rounded half up as Qt does
scaled() { /usr/bin/python3 -c 'import sys, math
print(" ".join(str(math.floor(float(v) * float(sys.argv[1]) + 0.5)) for v in sys.argv[2:]))' "$scale" "$@"; }

read_window_designs

if [[ $said_by == desktop ]]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$(scaled 96)"
    start_program
else
    QT_SCALE_FACTOR=$scale start_program
fi
wait_until "the main window did not appear" find_main_window

# The icon sizes a window offers: every size of its icon (16 to 256 pixels), scaled, from the
# smallest on as many as one X request takes (256 KiB, two numbers and a pixel's four bytes
# each); the larger ones stay with the desktop entry's icons.
expected_icons=$(/usr/bin/python3 -c 'import sys, math
total, offered = 0, []
for size in (16, 24, 32, 48, 64, 128, 256):
    side = math.floor(size * float(sys.argv[1]) + 0.5)
    total += 4 * (2 + side * side)
    if total > 65535 * 4 - 24:
        break
    offered.append(str(side))
print(" ".join(offered) + " ")' "$scale")
check_window() {
    local window=$1 name=$2 geometry icons
    geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width/ { w = $2 } /Height/ { h = $2 } END { print x, y, w, h }')
    # shellcheck disable=SC2086
    [[ "$geometry" == "$(scaled ${designed[$name]})" ]] ||
        fail "$name at scale $scale is at $geometry, not $(scaled ${designed[$name]}) (its designed place and size, scaled)"
    icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x' | awk '{ print substr($2, 2) }' |
        sort -n | tr '\n' ' ')
    [[ "$icons" == "$expected_icons" ]] ||
        fail "$name at scale $scale offers icons of $icons pixels, not $expected_icons"
    echo "scale $scale: $name at $geometry, icons of $icons pixels"
}
check_window "$main_window" Form1

# shellcheck disable=SC2086  # a point: two numbers
click_scaled() { click_in "$main_window" "$(scaled $1)"; }
# A secondary window, opened, is checked once it has settled.
check_opened() {
    sleep 0.2
    check_window "$@"
}
check_secondary Form4 click_scaled check_opened
check_secondary Form5 click_scaled check_opened

# The level's picture: a part of it that no control covers, against the same part of its
# drawing rendered at the scaled size and toned as scripts/render-assets tones it. JPEG's own
# loss stays well below what enlarging the natural-size picture loses (about 0.02 at scale 2).
click_scaled "$start_quiz_at"
click_scaled "${level_button_at[1]}"
read -r picture_left picture_top <<<"$(scaled 88 80)"
read -r part_width part_height <<<"$(scaled 172 170)"
read -r drawing_width drawing_height <<<"$(scaled 485 320)"
rsvg-convert -w "$drawing_width" -h "$drawing_height" "$drawings/level1-writer.svg" \
    -o "$workdir/drawing.png"
convert "$workdir/drawing.png" -background white -alpha remove -alpha off -colorspace Gray \
    -colorspace sRGB -crop "${part_width}x${part_height}+0+0" +repage "$workdir/drawn.png"
picture_error() {
    import -window "$main_window" -crop "${part_width}x${part_height}+$picture_left+$picture_top" \
        +repage "$workdir/shown.png" &&
        compare -metric RMSE "$workdir/shown.png" "$workdir/drawn.png" null: 2>&1 |
        sed 's/.*(\(.*\))/\1/'
}
error=""
picture_sharp() {
    error=$(picture_error)
    /usr/bin/python3 -c 'import sys; sys.exit(0 if float(sys.argv[1]) < 0.01 else 1)' "$error"
}
wait_until "the level's picture at scale $scale differs from its drawing by ${error:-?} (at most 0.01)" \
    picture_sharp
echo "scale $scale: the level's picture differs from its drawing by $error"

click_scaled "${start_button_at[1]}"
wait_until "\"Начать\" puts the level's task into the caption" caption_is "${level_prompts[1]}"
check_secondary Form2 click_scaled check_opened
check_secondary Form3 click_scaled check_opened
echo "PASS: every window placed, sized and given its icons at scale $scale ($said_by), the picture sharp"
