#!/usr/bin/env bash
# Start-up times under a real X server: runs the built program N times (default 10) on an Xvfb
# of its own, closes it once its main window has painted, and prints per run and as median,
# best and worst: process start to splash painted, splash shown to splash closed, splash closed
# to main window painted, and splash painted to main window painted, the time the splash is seen
# (all in ms, from the program's "cellwick.startup" log).
#
#   scripts/startup-times.sh [N] [PROGRAM]     PROGRAM defaults to build/src/cellwick
#
# Not part of the test command: the figures depend on the machine and its load.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
RUNS=${1:-10}
PROGRAM=${2:-$ROOT/build/src/cellwick}
XTOOL="/usr/bin/python3 $ROOT/tests/e2e/xtool.py"

for tool in Xvfb xdotool xdpyinfo /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "startup-times: $tool is missing" >&2; exit 1; }
done
[ -x "$PROGRAM" ] || { echo "startup-times: no program at $PROGRAM; build first" >&2; exit 1; }
[[ "$RUNS" =~ ^[1-9][0-9]*$ ]] || { echo "startup-times: N must be a positive number" >&2; exit 1; }

WORK=$(mktemp -d)
XVFB_PID=""
PROGRAM_PID=""
cleanup()
{
    local pid
    for pid in $PROGRAM_PID $XVFB_PID; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# poll SECONDS COMMAND...: COMMAND every 20 ms until it succeeds or the deadline passes.
poll()
{
    local deadline=$((SECONDS + $1))
    shift
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || return 1
        sleep 0.02
    done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
poll 20 grep -q '[0-9]' "$WORK/display" || { echo "startup-times: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(tr -dc '0-9' <"$WORK/display")
poll 10 xdpyinfo >/dev/null || { echo "startup-times: display $DISPLAY does not answer" >&2; exit 1; }
mkdir -p "$WORK/home" "$WORK/runtime"
chmod 700 "$WORK/runtime"

# time_of EVENT LOG: the time logged for EVENT ("splash painted" ...), empty when not logged.
time_of() { sed -n "s/^cellwick\.startup: $1 at \([0-9.]*\) ms$/\1/p" "$2" | head -n 1; }
main_painted() { grep -q 'main window painted' "$1"; }
program_gone() { ! kill -0 "$PROGRAM_PID"; }

printf '%-6s %22s %22s %22s %22s\n' run "start->splash painted" "splash shown->closed" \
    "closed->main painted" "splash->main painted"
: >"$WORK/rows"
for ((run = 1; run <= RUNS; run++)); do
    log=$WORK/run$run.log
    HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_DATA_HOME=$WORK/home/.local/share \
        XDG_RUNTIME_DIR=$WORK/runtime QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
        QT_LOGGING_RULES="cellwick.startup.debug=true" \
        QT_MESSAGE_PATTERN='%{category}: %{message}' "$PROGRAM" >"$log" 2>&1 &
    PROGRAM_PID=$!
    if ! poll 30 main_painted "$log"; then
        echo "startup-times: run $run: no main window painted within 30 s; its output:" >&2
        cat "$log" >&2
        exit 1
    fi
    window=$(xdotool search --onlyvisible --name '^Cellwick$' | head -n 1)
    [ -n "$window" ] && $XTOOL close "$window"
    if ! poll 10 program_gone; then
        echo "startup-times: run $run: the program did not close; ended it" >&2
        kill "$PROGRAM_PID" 2>/dev/null || true
    fi
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=""

    painted=$(time_of "splash painted" "$log")
    shown=$(time_of "splash shown" "$log")
    closed=$(time_of "splash closed" "$log")
    main=$(time_of "main window painted" "$log")
    if [ -z "$painted" ] || [ -z "$shown" ] || [ -z "$closed" ] || [ -z "$main" ]; then
        echo "startup-times: run $run: the log lacks an event; its output:" >&2
        cat "$log" >&2
        exit 1
    fi
    row=$(awk -v p="$painted" -v s="$shown" -v c="$closed" -v m="$main" \
        'BEGIN { printf "%.1f %.1f %.1f %.1f", p, c - s, m - c, m - p }')
    echo "$row" >>"$WORK/rows"
    read -r a b c d <<<"$row"
    printf '%-6s %22s %22s %22s %22s\n' "$run" "$a" "$b" "$c" "$d"
done

# Median, best (the smallest) and worst (the largest) of each column.
stats()
{
    sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%s %s %s\n", m, v[1], v[NR]
    }'
}
for column in 1 2 3 4; do
    cut -d' ' -f"$column" "$WORK/rows" | stats >"$WORK/stats$column"
done
for label in median best worst; do
    case $label in median) field=1 ;; best) field=2 ;; worst) field=3 ;; esac
    printf '%-6s' "$label"
    for column in 1 2 3 4; do
        printf ' %22.1f' "$(cut -d' ' -f"$field" "$WORK/stats$column")"
    done
    printf '\n'
done
