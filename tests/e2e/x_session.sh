# shellcheck shell=bash
# shellcheck disable=SC2154  # the captions and places come from screen_facts, through eval
# The real program on an X server and window manager of its own, driven with real X input:
# mouse clicks on the buttons of the main window and Alt+F4 to close windows, the way a player
# does. Sourced by the end-to-end tests and by scripts/take-screenshots, after `program` (the
# path to kvarcelot) and `screen_facts` (the path to the tool of that name) are set;
# start_session, then start_program.

# The captions to wait for and the places to click, from the quiz and its designs.
facts=$("$screen_facts") || { echo "FAIL: $screen_facts printed nothing" >&2; exit 1; }
eval "$facts"

workdir=$(mktemp -d)
server_pid=""
wm_pid=""
program_pid=""
spy_pids=()

cleanup() {
    for pid in "${spy_pids[@]}" "$program_pid" "$wm_pid" "$server_pid"; do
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

# The screen is 1280x1024 unless screen_size says otherwise.
start_session() {
    # The server chooses a free display number itself and writes it once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${screen_size:-1280x1024}x24" -nolisten tcp 3>"$workdir/display" \
        2>"$workdir/xvfb.log" &
    server_pid=$!
    wait_until "the X server did not start" test -s "$workdir/display"
    export DISPLAY=":$(head -n1 "$workdir/display")"
    server_answers() { xprop -root >/dev/null 2>&1; }
    wait_until "the X server on $DISPLAY does not answer" server_answers
    export XDG_RUNTIME_DIR="$workdir"

    # A window manager, so that windows have frames and Alt+F4 closes the active one. Openbox
    # misses windows mapped while it is still starting, even after it has announced itself on
    # the root window; its startup command runs once it is done.
    openbox --sm-disable --startup "touch $workdir/openbox-ready" >"$workdir/openbox.log" 2>&1 &
    wm_pid=$!
    wait_until "openbox did not start" test -e "$workdir/openbox-ready"
}

# What a Qt program on the display is started with: under AddressSanitizer, libxkbcommon-x11
# (inside Qt's X11 platform) reads a length-bounded buffer with strndup, which strict string
# checks take for an overflow. `env` runs the program in its own process, so that $! is its id.
on_display=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0")

start_program() {
    "${on_display[@]}" "$program" >"$workdir/program.log" 2>&1 &
    program_pid=$!
}

main_window=""
find_main_window() {
    main_window=$(xdotool search --onlyvisible --pid "$program_pid" --name "^${main_caption}\$" \
        2>/dev/null | head -n1)
    [[ -n "$main_window" ]]
}

caption_is() { [[ "$(xdotool getwindowname "$main_window")" == "$1" ]]; }
shown_windows() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | wc -l; }
shown_windows_are() { [[ "$(shown_windows)" -eq "$1" ]]; }

# A click at a point of a window's client area, in pixels ("x y"): the centre of a control.
click_in() {
    local x y
    read -r x y <<<"$2"
    xdotool mousemove --window "$1" "$x" "$y" click 1
}
click() { click_in "$main_window" "$1"; }
start_quiz() { click "$start_quiz_at"; }
level_button() { click "${level_button_at[$1]}"; }
begin_level() { click "${start_button_at[$1]}"; }
equipment() { click "$equipment_at"; }
done_button() { click "$done_at"; }

# Every window's design as the tests that check the windows against it need it, read from
# `design_dump` (the path to the tool of that name), by the window's design name: its client
# area in pixels ("<left> <top> <width> <height>"), the centre of the main window's control that
# opens it ("<x> <y>", in halves of a pixel where a width is odd) and its caption.
declare -A designed opener_at caption_of
# shellcheck disable=SC2034  # `designed` is read by the scripts that check against it
read_window_designs() {
    local name rect opener caption
    while IFS='|' read -r name rect opener caption; do
        designed[$name]=$rect
        opener_at[$name]=$opener
        caption_of[$name]=$caption
    done < <("$design_dump" | /usr/bin/python3 -c '
import json, sys
windows = json.load(sys.stdin)["windows"]
controls = {c["name"]: c["rect"] for c in windows[0]["controls"]}
for w in windows:
    c = w["client"]
    o = controls.get(w["openedBy"], {"left": 0, "top": 0, "width": 0, "height": 0})
    print("|".join([w["name"], " ".join(str(c[k]) for k in ("left", "top", "width", "height")),
                    "%s %s" % (o["left"] + o["width"] / 2, o["top"] + o["height"] / 2),
                    w["caption"]]))')
}

# Opens a secondary window with its button on the main window, pressed by `click_with` (a
# function given the button's centre as opener_at has it), runs `check <window> <name>` on the
# window, and closes it.
#   check_secondary <name> <click_with> <check>
check_secondary() {
    local name=$1 click_with=$2 check=$3 window=""
    timeout 5 xdotool windowactivate --sync "$main_window" 2>/dev/null || true
    "$click_with" "${opener_at[$name]}"
    # Told by the exact caption: xdotool's own match takes any text for a pattern.
    opened() {
        for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
            [[ "$(xdotool getwindowname "$window")" == "${caption_of[$name]}" ]] && return 0
        done
        return 1
    }
    wait_until "\"${caption_of[$name]}\" does not open" opened
    "$check" "$window" "$name"
    close_with_alt_f4 "$window" "\"${caption_of[$name]}\"" shown_windows_are 1
}

# Alt+F4 on a window until `closed` (the command after the window and its name) holds: each press
# is given three seconds, and a press comes only once the window is the active one. Openbox may
# still be settling a window it has just mapped or activated when the key comes, and under load
# it can let that one press go by; a player would press again, and so does this, three times at
# most.
close_with_alt_f4() {
    local window=$1 name=$2
    shift 2
    for press in 1 2 3; do
        # A window that has gone meanwhile is neither activated nor pressed on again.
        if timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null; then
            xdotool key --clearmodifiers alt+F4
        fi
        for _ in $(seq 30); do
            "$@" && return 0
            sleep 0.1
        done
        [[ $press -eq 3 ]] || echo "Alt+F4 left $name open; pressing it again" >&2
    done
    fail "Alt+F4 closes $name"
}

# Spies: every value that a property of a window takes, the current one first, each on a line of
# a log, so that a passing or late change shows there, where reading the property at one moment
# would miss it. xprop prints the current values before it asks to hear of changes, so a probe
# property is set on the window until the spy reports it: from then on it hears every change.
# xprop leaves out a property whose name the server does not know yet, so the probe is set once
# before.
#   start_spy <log> <property> -root | -id <window>
start_spy() {
    local log=$1 property=$2
    shift 2
    xprop "$@" -f SPY_PROBE 8s -set SPY_PROBE 0
    xprop "$@" -spy "$property" SPY_PROBE >"$log" 2>&1 &
    spy_pids+=($!)
    catch_up_spy "$log" "$@"
}

# Returns once the spy has reported every change made until now: it hears of a change of the
# probe after every change that came before it.
spy_probes=0
catch_up_spy() {
    local log=$1 probe=$((++spy_probes))
    shift
    for _ in $(seq 100); do
        xprop "$@" -f SPY_PROBE 8s -set SPY_PROBE "$probe"
        grep -qx "SPY_PROBE(STRING) = \"$probe\"" "$log" && return 0
        sleep 0.1
    done
    fail "xprop $* -spy reports nothing"
}

# The values a spy has seen, in order, each change on a line.
spied_values() { grep -v "^SPY_PROBE" "$1" | uniq; }

stop_spies() {
    for pid in "${spy_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    spy_pids=()
}
