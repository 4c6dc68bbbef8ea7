# Stages of the real-window run for the puzzle assistant: a run of the program with its
# accessibility on, on a session bus of the run's own with the AT-SPI bus, worked with keys and
# read by assistant.py (pyatspi) as a screen reader reads it, since the hint pane's text is what
# a hint says. New puzzles at each level, a puzzle played through by hints alone, Check, a
# puzzle played by hints to a chain; with the screenshots of a hint's third rung, of a Check and
# of the chain on the board. Sourced by run.sh; uses lib.sh.

ASSISTANT_CLIENT="/usr/bin/python3 $E2E_DIR/assistant.py"
ASSISTANT_OLD_BUS=${DBUS_SESSION_BUS_ADDRESS-}

# A private session bus (never the desktop's) with the accessibility bus on it; the program and
# the client of the following stages use it. (The screen-reader runs start inside one of their
# own; this run started on the desktop's, or none, and changes buses here.)
stage_assistant_bus()
{
    local tool
    for tool in dbus-daemon dbus-send xclip qqwing "$A11Y_BUS_LAUNCHER"; do
        command -v "$tool" >/dev/null || { log "$tool is missing (see scripts/packages-test.txt)"; return 1; }
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null \
        || { log "/usr/bin/python3 cannot import pyatspi (package python3-pyatspi)"; return 1; }
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
        3>"$WORK/bus-address" 4>"$WORK/bus-pid" || { log "no session bus"; return 1; }
    STARTED_PIDS+=("$(cat "$WORK/bus-pid")")
    export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$WORK/bus-address")
    log "session bus $DBUS_SESSION_BUS_ADDRESS"
    start_a11y_bus
}

stage_assistant_start()
{
    start_program_with "$WORK/assistant-home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 --
    wait_for_window Cellwick 30 || return 1
    poll 20 locate_board || { log "no board on the screen"; return 1; }
    focus_window Cellwick
}

# assistant_client PART: runs one part of the client, its report in the log and the run's
# output folder.
assistant_client()
{
    local status
    $ASSISTANT_CLIENT "$1" "$OUT" 2>&1 | tee -a "$OUT/assistant.log" | sed 's/^/  /'
    status=${PIPESTATUS[0]}
    return "$status"
}

stage_assistant_levels() { assistant_client levels; }

stage_assistant_hints()
{
    assistant_client hints || return 1
    [ -s "$OUT/hint.png" ] || { log "no screenshot of a hint"; return 1; }
}

stage_assistant_check()
{
    assistant_client check || return 1
    [ -s "$OUT/check.png" ] || { log "no screenshot of a Check"; return 1; }
}

stage_assistant_chain()
{
    assistant_client chain || return 1
    [ -s "$OUT/chain.png" ] || { log "no screenshot of a chain"; return 1; }
}

stage_assistant_exit()
{
    # The board was changed and undone back to the new puzzle: nothing to save, nothing asked.
    board_menu Exit 0 0 || return 1
    wait_gone Cellwick 20 || return 1
    if [ -n "$ASSISTANT_OLD_BUS" ]; then
        export DBUS_SESSION_BUS_ADDRESS=$ASSISTANT_OLD_BUS
    else
        unset DBUS_SESSION_BUS_ADDRESS
    fi
}
