# Helpers of the real-window run: an X server of its own, polls with deadlines, screenshots,
# and pointer and key input placed by board coordinates, the private bus and the start of the
# screen-reader and language runs, the program's end. Sourced by run.sh, a11y.sh,
# a11y-dialogs.sh, orca.sh and l10n.sh.

XTOOL="/usr/bin/python3 $E2E_DIR/xtool.py"
STARTED_PIDS=()

log() { printf '  %s\n' "$*"; }

# Ends, newest first, everything this run started.
cleanup()
{
    local i pid
    for ((i = ${#STARTED_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${STARTED_PIDS[i]}
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null
            for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
            kill -9 "$pid" 2>/dev/null
        fi
    done
    [ -n "${WORK:-}" ] && rm -rf "$WORK"
}

# poll SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds or the deadline passes.
poll()
{
    local deadline=$((SECONDS + $1))
    shift
    while ! "$@" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            return 1
        fi
        sleep 0.1
    done
}

# in_private_a11y_bus NAME [ARGUMENT...]: runs this script again, with its arguments, inside a
# private D-Bus session that ends with it, unless it runs in one already: the desktop's own
# session bus is never used. NAME is the script's name for messages.
in_private_a11y_bus()
{
    local name=$1
    shift
    [ -n "${CELLWICK_A11Y_PRIVATE_BUS:-}" ] && return 0
    command -v dbus-run-session >/dev/null || {
        echo "$name: dbus-run-session is missing (package dbus, see scripts/packages-test.txt)" >&2
        exit 1
    }
    CELLWICK_A11Y_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
}

# begin_run NAME [ARGUMENT...]: the start of a run of its own (a11y.sh, a11y-dialogs.sh,
# orca.sh, l10n.sh, NAME being its name): the script again inside a private D-Bus session (see
# in_private_a11y_bus, given the script's arguments), its output folder $OUT
# (tests/e2e/out/NAME-<date>-<time>-<pid>/), a scratch folder $WORK, and cleanup at its end.
begin_run()
{
    local name=$1
    shift
    in_private_a11y_bus "$name" "$@"
    OUT=$E2E_DIR/out/$name-$(date +%Y%m%d-%H%M%S)-$$
    mkdir -p "$OUT"
    WORK=$(mktemp -d)
    trap cleanup EXIT
    trap 'exit 130' INT TERM
}

# fail MESSAGE: ends a run started by begin_run, saying why and where its output is.
fail() { echo "FAILED: $*"; echo "output in $OUT"; exit 1; }

# require NAME TOOL...: ends the run, naming what is missing, unless every TOOL is there and
# $PROGRAM is built. NAME is the script's name for messages.
require()
{
    local name=$1 tool
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$name: $tool is missing (see scripts/packages-test.txt)" >&2; exit 1; }
    done
    [ -x "$PROGRAM" ] || { echo "$name: no program at $PROGRAM; build first" >&2; exit 1; }
}

# require_pyatspi NAME: ends the run unless the system's Python has pyatspi, the AT-SPI
# clients' library (why not in $OUT/pyatspi.log).
require_pyatspi()
{
    /usr/bin/python3 -c 'import pyatspi' 2>"$OUT/pyatspi.log" || {
        echo "$1: /usr/bin/python3 cannot import pyatspi (package python3-pyatspi)" >&2
        exit 1
    }
}

A11Y_BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
# Asked without starting the bus by activation, which would start a second one.
a11y_bus_answers()
{
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
# The AT-SPI bus on the private session bus, its output in at-spi.log.
start_a11y_bus()
{
    "$A11Y_BUS_LAUNCHER" --launch-immediately >"$OUT/at-spi.log" 2>&1 &
    STARTED_PIDS+=($!)
    poll 20 a11y_bus_answers || { log "the AT-SPI bus did not come up on the session bus"; return 1; }
    log "AT-SPI bus up"
}

start_xvfb()
{
    local fdfile=$WORK/display
    : >"$fdfile"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" 2>"$OUT/xvfb.log" &
    STARTED_PIDS+=($!)
    poll 20 grep -q '[0-9]' "$fdfile" || { log "Xvfb did not report a display"; return 1; }
    export DISPLAY=:$(tr -dc '0-9' <"$fdfile")
    poll 10 xdpyinfo >/dev/null || { log "display $DISPLAY does not answer"; return 1; }
    log "X server on $DISPLAY"
}

# start_program [ARGUMENT...]: the program with the command line given, its output appended to
# program.log.
start_program() { start_program_with "$WORK/home" -- "$@"; }

# start_program_with HOME [NAME=VALUE...] -- [ARGUMENT...]: the same in another home (its
# settings in HOME/.config), with more variables in its environment.
start_program_with()
{
    local home=$1 vars=()
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        vars+=("$1")
        shift
    done
    shift
    # A home of its own keeps the file dialogs, the program's settings and its recovery copies
    # away from the user's.
    mkdir -p "$home" "$WORK/runtime"
    chmod 700 "$WORK/runtime"
    # English unless a caller names a language: the stages read the program's English texts.
    env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_RUNTIME_DIR="$WORK/runtime" LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= \
        QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= "${vars[@]}" \
        "$PROGRAM" "$@" >>"$OUT/program.log" 2>&1 &
    PROGRAM_PID=$!
    STARTED_PIDS+=("$PROGRAM_PID")
}

# The main window's title names the board's file ("puzzle.SUD - Cellwick", "puzzle.SUD* -
# Cellwick") once it has one; the name Cellwick stands for any of its titles.
MAIN_TITLE='(.+ - )?Cellwick'
# The id of the visible window whose whole title is NAME (a regular expression), if there is one.
window_id()
{
    local pattern=$1
    [ "$pattern" = Cellwick ] && pattern=$MAIN_TITLE
    xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1
}
# The visible windows as id "title" pairs, for failure reports.
list_windows()
{
    local id
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        printf '%s "%s" %s; ' "$id" "$(xdotool getwindowname "$id" 2>/dev/null)" \
            "$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: //p')"
    done
}
has_window() { [ -n "$(window_id "$1")" ]; }
lacks_window() { [ -z "$(window_id "$1")" ]; }

wait_for_window()
{
    poll "$2" has_window "$1" || { log "no window \"$1\" within $2 s"; return 1; }
}

wait_gone()
{
    poll "$2" lacks_window "$1" || { log "window \"$1\" still open after $2 s"; return 1; }
}

wait_for_file()
{
    poll "$2" test -s "$1" || { log "no file $1 within $2 s"; return 1; }
}

process_ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }

# The program, told to end, ends within 20 s with status 0.
program_ended_well()
{
    poll 20 process_ended || { log "program still running"; return 1; }
    wait "$PROGRAM_PID"
    local status=$?
    [ "$status" -eq 0 ] || { log "program exit status $status"; return 1; }
}

# end_program: closes the main window by its close box (a board without unsaved changes asks
# nothing) and checks that the program ended well.
end_program()
{
    local id
    id=$(window_id Cellwick)
    [ -n "$id" ] || { log "no main window to close"; return 1; }
    $XTOOL close "$id" && wait_gone Cellwick 20 || return 1
    program_ended_well
}

# Gives the window the keyboard, as a window manager would when it is clicked.
focus_window()
{
    local id
    id=$(window_id "$1")
    [ -n "$id" ] || { log "no window \"$1\" to focus"; return 1; }
    xdotool windowfocus --sync "$id"
}

shot_index=0
# screenshot NAME: keeps a PNG of the whole screen in the run's folder and leaves the latest
# frame as $WORK/frame.ppm for analysis.
screenshot()
{
    shot_index=$((shot_index + 1))
    grab || return 1
    convert "$WORK/frame.ppm" "$OUT/$(printf '%02d' "$shot_index")-$1.png"
}

grab() { import -window root -depth 8 "ppm:$WORK/frame.ppm"; }

# window_shot NAME: keeps $OUT/NAME.png, the main window alone (with any box shown over it),
# cut from a fresh frame of the screen.
window_shot()
{
    local id WIDTH HEIGHT X Y
    id=$(window_id Cellwick)
    [ -n "$id" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
    grab || return 1
    convert "$WORK/frame.ppm" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$OUT/$1.png"
}

# Board geometry on the screen, found by the tint of its corner boxes (of the dark look's with
# "dark").
locate_board()
{
    grab || return 1
    read -r BOARD_X BOARD_Y BOARD_W BOARD_H < <($XTOOL board "$WORK/frame.ppm" "$@") || return 1
    [ "${BOARD_W:-0}" -ge 243 ] && [ "${BOARD_H:-0}" -ge 243 ] || return 1
    SLOT_W=$((BOARD_W / 27))
    SLOT_H=$((BOARD_H / 27))
    log "board at ${BOARD_X},${BOARD_Y} size ${BOARD_W}x${BOARD_H}"
}

# slot_xy ROW COL DIGIT: screen point in the middle of the candidate slot of DIGIT in the cell.
slot_xy()
{
    local k=$(($3 - 1))
    SX=$((BOARD_X + (3 * $2 + k % 3) * SLOT_W + SLOT_W / 2))
    SY=$((BOARD_Y + (3 * $1 + k / 3) * SLOT_H + SLOT_H / 2))
}

click_slot() { slot_xy "$1" "$2" "$3"; xdotool mousemove "$SX" "$SY" click "$4"; }

# Points at the middle of a cell, so that typed digits go to it.
point_cell() { slot_xy "$1" "$2" 5; xdotool mousemove "$SX" "$SY"; }

# Rests the pointer in the main window's margin, off the board.
point_off_board() { xdotool mousemove $((BOARD_X - 5)) $((BOARD_Y + BOARD_H / 2)); }

# Pixel counts of KIND in the current frame: inside a cell (away from its outline) or a slot.
cell_count()
{
    local x=$((BOARD_X + 3 * $2 * SLOT_W + 3)) y=$((BOARD_Y + 3 * $1 * SLOT_H + 3))
    $XTOOL count "$WORK/frame.ppm" "$x" "$y" $((3 * SLOT_W - 6)) $((3 * SLOT_H - 6)) "$3"
}
slot_count()
{
    local k=$(($3 - 1))
    local x=$((BOARD_X + (3 * $2 + k % 3) * SLOT_W + 2)) y=$((BOARD_Y + (3 * $1 + k / 3) * SLOT_H + 2))
    $XTOOL count "$WORK/frame.ppm" "$x" "$y" $((SLOT_W - 4)) $((SLOT_H - 4)) "$4"
}

# Conditions for poll: each grabs a fresh frame.
cell_has_black() { grab && [ "$(cell_count "$1" "$2" black)" -gt 0 ]; }
cell_lacks_black() { grab && [ "$(cell_count "$1" "$2" black)" -eq 0 ]; }
cell_has_ink() { grab && [ "$(cell_count "$1" "$2" ink)" -gt 0 ]; }
cell_is_blank() { grab && [ "$(cell_count "$1" "$2" ink)" -eq 0 ]; }
slot_is_blank() { grab && [ "$(slot_count "$1" "$2" "$3" ink)" -eq 0 ]; }
slot_has_ink() { grab && [ "$(slot_count "$1" "$2" "$3" ink)" -gt 0 ]; }
# all_cells KIND: the 81 cells' pixel counts of KIND in the current frame, into CELLS.
all_cells()
{
    read -r -a CELLS < <($XTOOL cells "$WORK/frame.ppm" "$BOARD_X" "$BOARD_Y" "$SLOT_W" "$SLOT_H" "$1")
    [ "${#CELLS[@]}" -eq 81 ]
}
board_is_blank()
{
    local n
    grab && all_cells ink || return 1
    for n in "${CELLS[@]}"; do [ "$n" -eq 0 ] || return 1; done
}

# toolbar_click CAPTION: the buttons are found from their captions' columns above the board,
# over the assistant's row.
TOOLBAR_BUTTONS=(Setup Play Pause Save Undo Print)
toolbar_click()
{
    local found centres i y
    grab || return 1
    read -r -a found < <($XTOOL toolbar "$WORK/frame.ppm" "$BOARD_Y" ${#TOOLBAR_BUTTONS[@]})
    y=${found[0]:-0}
    centres=("${found[@]:1}")
    if [ "${#centres[@]}" -ne ${#TOOLBAR_BUTTONS[@]} ]; then
        log "found ${#centres[@]} toolbar buttons (${centres[*]}), expected ${#TOOLBAR_BUTTONS[@]}"
        return 1
    fi
    for i in "${!TOOLBAR_BUTTONS[@]}"; do
        if [ "${TOOLBAR_BUTTONS[i]}" = "$1" ]; then
            xdotool mousemove "${centres[i]}" "$y" click 1
            return
        fi
    done
    log "no toolbar button $1"
    return 1
}

# An open menu is a second visible window with the program's name as its title. Qt gives a
# popup that title only as _NET_WM_NAME, which "search --name" does not see, so every visible
# window is asked; the main window counts under any of its titles.
cellwick_windows()
{
    local id n=0
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ ^$MAIN_TITLE$ ]] && n=$((n + 1))
    done
    echo "$n"
}
menu_open() { [ "$(cellwick_windows)" -ge 2 ]; }
menu_closed() { [ "$(cellwick_windows)" -le 1 ]; }

# board_menu ITEM RESTART_ENABLED UNDO_ENABLED [REDO_ENABLED [NEXT_ENABLED [SAVEPOINT_ENABLED]]]:
# opens "&Board" with Alt+B and walks down to ITEM. The menu opens with its first item active and
# keyboard moves skip greyed items, so the caller says which of the greyable items are enabled
# (Redo, Next puzzle in the collection and Savepoint: not, unless said). Exit, the last item, is one step up from the first and
# Statistics two: the menu wraps round, whatever Check and Hint above them are.
BOARD_ITEMS=("New" "New puzzle" "Restart play" "Open..." "Next puzzle in the collection"
    "Save As..." "Save" "Copy puzzle" "Copy position" "Paste puzzle" "Print..." "Print puzzles..."
    "Undo" "Redo" "Savepoint" "Back to savepoint" "Colour" "Check" "Why?" "Hint" "Statistics..." "Exit")
board_menu()
{
    local steps=0 item key=Down
    if [ "$1" = Exit ]; then
        steps=1 key=Up
    elif [ "$1" = "Statistics..." ]; then
        steps=2 key=Up
    fi
    for item in "${BOARD_ITEMS[@]}"; do
        [ "$key" = Up ] && break
        [ "$item" = "$1" ] && break
        case $item in
            "Restart play") [ "$2" = 1 ] && steps=$((steps + 1)) ;;
            "Undo") [ "$3" = 1 ] && steps=$((steps + 1)) ;;
            "Redo") [ "${4:-0}" = 1 ] && steps=$((steps + 1)) ;;
            "Next puzzle in the collection") [ "${5:-0}" = 1 ] && steps=$((steps + 1)) ;;
            # In play alone: the caller who walks past it says so.
            "Savepoint") [ "${6:-0}" = 1 ] && steps=$((steps + 1)) ;;
            # Greyed but while Check's answer offers it, which no caller walks past.
            "Why?") ;;
            *) steps=$((steps + 1)) ;;
        esac
    done
    focus_window Cellwick || return 1
    xdotool key alt+b
    poll 20 menu_open || { log "the Board menu did not open; windows: $(list_windows)"; return 1; }
    for ((; steps > 0; steps--)); do xdotool key "$key"; done
    xdotool key Return
    poll 20 menu_closed || { log "the Board menu stayed open"; return 1; }
}

# file_dialog TITLE PATH: in the open or save dialog, replaces the proposed name by PATH and
# confirms. The name field has the keyboard when the dialog opens. Typing a path may open the
# name completer, which can take the first Return for itself; a person then presses Return again.
file_dialog()
{
    local id tries
    poll 30 has_window "$1" || { log "no dialog \"$1\" appeared"; return 1; }
    id=$(window_id "$1")
    log "file dialog \"$1\""
    xdotool windowfocus --sync "$id"
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    for tries in 1 2 3; do
        [ -n "$(window_id "$1")" ] || break
        xdotool windowfocus --sync "$id" 2>/dev/null
        xdotool key Return
        poll 10 lacks_window "$1" && return 0
        log "dialog \"$1\" still open after Return ($tries)"
    done
    lacks_window "$1"
}
