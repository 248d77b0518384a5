#!/usr/bin/env bash
# The command line of the real program, where no window can open: --help and --version answer
# without a display, and every other argument is refused in one line with status 2, before
# anything of Qt starts (a program that reached Qt would report the missing display instead).
# Usage: command_line.sh <path to kvarcelot> <version>
set -uo pipefail

program=$1
version=$2
workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

# exit status | the stream that answers | arguments | that stream's whole text, as an extended
# regular expression. The other stream stays empty.
cases=(
    "0|stdout|--help|^Usage: kvarcelot \[--help [|] --version\]"$'\n'".*  --help .*  --version "
    "0|stdout|--version|^kvarcelot ${version//./\\.}$"
    "2|stderr|--fullscreen|^kvarcelot: unknown option '--fullscreen'; try 'kvarcelot --help'$"
    "2|stderr|play|^kvarcelot: unexpected argument 'play'; try 'kvarcelot --help'$"
    "2|stderr|--version --help|^kvarcelot: unexpected argument '--help'; try 'kvarcelot --help'$"
    # Qt's own options are not taken from the command line: no argument can choose a platform.
    "2|stderr|-platform offscreen|^kvarcelot: unknown option '-platform'; try 'kvarcelot --help'$"
)

failures=0
for case in "${cases[@]}"; do
    IFS='|' read -r -d '' expected_status stream arguments pattern <<<"$case"
    pattern=${pattern%$'\n'}
    read -r -a words <<<"$arguments"
    # A program that wrongly found somewhere to open its window would wait there for ever.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$workdir" \
        timeout 10 "$program" "${words[@]}" >"$workdir/stdout" 2>"$workdir/stderr"
    status=$?
    answer=$(<"$workdir/$stream")
    other=stdout
    [[ $stream == stdout ]] && other=stderr
    problem=""
    if [[ $status -ne $expected_status ]]; then
        problem="exit status $status, not $expected_status"
    elif [[ ! $answer =~ $pattern ]]; then
        problem="$stream does not match $pattern"
    elif [[ -s "$workdir/$other" ]]; then
        problem="$other is not empty"
    elif [[ $stream == stderr && $(grep -c '' "$workdir/stderr") -ne 1 ]]; then
        problem="stderr is not one line"
    elif [[ -n $(tail -c1 "$workdir/$stream") ]]; then
        problem="$stream does not end its last line"
    fi
    if [[ -n $problem ]]; then
        echo "FAIL: kvarcelot $arguments: $problem" >&2
        for output in stdout stderr; do
            echo "--- $output:" >&2
            cat "$workdir/$output" >&2
        done
        failures=$((failures + 1))
    else
        echo "PASS: kvarcelot $arguments: $stream, status $status"
    fi
done
exit $((failures > 0))
