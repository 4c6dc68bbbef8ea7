#!/usr/bin/env bash
# Dialogs under a screen reader that listens to keys: Cellwick with accessibility on, under a
# private D-Bus session with the AT-SPI bus, on an X server of its own, with an AT-SPI client
# that listens to every key as Orca does (a11y-keys.py), so that every key goes through the
# registry before the program gets it. Each modal dialog (the file dialog, the print dialog, the
# question before New, the About box) is opened and closed by keys, and the program is ended by
# Ctrl+Q; it must end with status 0. Under the sanitizer build a leak fails that status: the key
# copies Qt's bridge loses when a key closes a dialog are suppressed as Qt's (tests/lsan.supp),
# and the run says how many it saw.
#
#   tests/e2e/a11y-dialogs.sh [PROGRAM]        PROGRAM defaults to build/src/cellwick; the
#                                              sanitizer build: build-asan/src/cellwick
# The last line says "N passed, N failed"; output goes to tests/e2e/out/a11y-dialogs-<...>/.
set -uo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$E2E_DIR/../.." && pwd)
PROGRAM=${1:-$ROOT/build/src/cellwick}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/tests/lsan.supp:print_suppressions=1:fast_unwind_on_malloc=0}

source "$E2E_DIR/lib.sh"
begin_run a11y-dialogs "$@"
require a11y-dialogs Xvfb xdotool xdpyinfo dbus-send /usr/bin/python3 "$A11Y_BUS_LAUNCHER"

passed=0
failed=0
check()
{
    if "${@:2}"; then
        passed=$((passed + 1))
        echo "ok: $1"
    else
        failed=$((failed + 1))
        echo "FAILED: $1"
    fi
}
finish()
{
    echo "output in $OUT"
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
}

start_xvfb || { failed=1; finish; }
start_a11y_bus || { failed=1; finish; }
/usr/bin/python3 "$E2E_DIR/a11y-keys.py" listen "$WORK/listening" >"$OUT/client.log" 2>&1 &
STARTED_PIDS+=($!)
poll 20 test -s "$WORK/listening" || { log "the key listener did not start"; failed=1; finish; }

start_program_with "$WORK/home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 --

main_focused() { wait_for_window Cellwick 30 && focus_window Cellwick; }
# dialog TITLE OPEN... -- CLOSE...: the keys OPEN (to the main window; "choose:ITEM" chooses a
# menu item through its accessible action) open the dialog of TITLE, which the keys CLOSE close.
dialog()
{
    local title=$1 id chooser=""
    shift
    main_focused || return 1
    while [ "$1" != -- ]; do
        case $1 in
            # The action's answer comes only once the modal dialog it opened has closed.
            choose:*)
                /usr/bin/python3 "$E2E_DIR/a11y-keys.py" choose "${1#choose:}" >>"$OUT/client.log" 2>&1 &
                chooser=$!
                STARTED_PIDS+=("$chooser")
                ;;
            *) xdotool key "$1" ;;
        esac
        shift
    done
    shift
    wait_for_window "$title" 30 || return 1
    id=$(window_id "$title")
    xdotool windowfocus --sync "$id"
    for key in "$@"; do xdotool key "$key"; done
    wait_gone "$title" 30 || return 1
    [ -z "$chooser" ] || wait "$chooser"
}
# A given typed in setup makes the board modified, so that New asks first. (Not Play first:
# on a board of one given, Play would ask whether to play a puzzle of many solutions.)
modified_board() { main_focused && xdotool key 5; sleep 0.5; }

check "main window" main_focused
check "file dialog closed by Escape" dialog Open ctrl+o -- Escape
check "print dialog closed by Escape" dialog Print ctrl+p -- Escape
check "board modified" modified_board
check "the question before New answered No by its key" dialog Save ctrl+n -- alt+n
# Chosen through the item's action: with a key listener, Alt+H opens no menu in this Qt (the held
# back Alt comes after the menu's shortcut and closes the menu again).
check "About box closed by Return" dialog "About Cellwick" choose:About -- Return
exit_by_key() { main_focused && xdotool key ctrl+q && poll 30 process_ended; }
check "Ctrl+Q ends the program" exit_by_key
check "program exit status 0" program_ended_well
# Under the sanitizer build: what the suppressions took, for the record.
if grep -q 'Suppressions used' "$OUT/program.log"; then
    sed -n '/Suppressions used/,/^-----/p' "$OUT/program.log" | sed 's/^/  /'
fi
finish
