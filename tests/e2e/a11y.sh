#!/usr/bin/env bash
# The screen-reader run: Cellwick on an X server of its own (Xvfb) with accessibility on, under a
# private D-Bus session with the AT-SPI bus and registry, read and played by a real AT-SPI client
# (a11y.py, pyatspi) with xdotool keys; then started again, with eight weeks of games written
# into its records beside the game just played (records.py), for Board > Statistics read by a
# second client (a11y-statistics.py). It fails, never skips, when the bus, the application or
# its board cannot be found.
#
# Run it alone, after a build (scripts/build.sh):   tests/e2e/a11y.sh [PROGRAM]
#   PROGRAM defaults to build/src/cellwick. scripts/test.sh runs it beside the other real-window runs.
#   The sanitizer build works too: tests/e2e/a11y.sh build-asan/src/cellwick (a leak report
#   then fails the run through the program's exit status).
# The client's report, the program's and the servers' output go to
# tests/e2e/out/a11y-<date>-<time>-<pid>/ (kept, not in git). The exit status is 0 only when
# the client passed.
set -uo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$E2E_DIR/../.." && pwd)
PROGRAM=${1:-$ROOT/build/src/cellwick}
# For a sanitizer build: the leaks of system libraries and of Qt's accessibility bridge are not
# ours (tests/lsan.supp says which and why). The bridge's are known by the frames that called
# it, which only the full unwinder sees through Qt's code.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/tests/lsan.supp:print_suppressions=0:fast_unwind_on_malloc=0}

source "$E2E_DIR/lib.sh"
begin_run a11y "$@"
require a11y Xvfb xdotool xdpyinfo dbus-send xclip qqwing /usr/bin/python3 "$A11Y_BUS_LAUNCHER"
require_pyatspi a11y

echo "a11y: private session bus $DBUS_SESSION_BUS_ADDRESS"
start_xvfb || fail "no X server"
start_a11y_bus || fail "no AT-SPI bus"
start_program_with "$WORK/home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 --

/usr/bin/python3 "$E2E_DIR/a11y.py" ${A11Y_DEBUG:+debug} 2>&1 | tee "$OUT/client.log"
status=${PIPESTATUS[0]}
# The client ends the game with Exit: the program must end, and end well.
if [ "$status" -eq 0 ] && ! program_ended_well; then
    status=1
    echo "FAILED: the program did not end well after Exit"
fi

# Statistics: the records hold the game just played; a history goes in beside it.
RECORDS=$WORK/home/.local/share/Cellwick/records.sqlite
if [ "$status" -eq 0 ]; then
    if ! /usr/bin/python3 "$E2E_DIR/records.py" seed "$RECORDS"; then
        status=1
        echo "FAILED: no history written into $RECORDS"
    fi
fi
if [ "$status" -eq 0 ]; then
    start_program_with "$WORK/home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 --
    /usr/bin/python3 "$E2E_DIR/a11y-statistics.py" "$RECORDS" 2>&1 | tee -a "$OUT/client.log"
    status=${PIPESTATUS[0]}
    if [ "$status" -eq 0 ] && ! program_ended_well; then
        status=1
        echo "FAILED: the program did not end well after Exit"
    fi
fi
echo "output in $OUT"
exit "$status"
