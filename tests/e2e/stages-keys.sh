# Stages of the real-window run that play a whole puzzle with the keyboard alone: no mouse
# event from the first of them to the last. Sourced by run.sh; they use its puzzle and lib.sh.
# They start from an empty board in setup mode and end with one.

# keys_fill DIGITS: from the top-left cell, walks the board row by row with the arrow keys and
# types the digit of DIGITS (81 characters, row by row) at every cell where it is not 0. The
# last key sent is the last digit typed, so nothing follows a digit that completes the board.
keys_fill()
{
    local i d keys=(ctrl+Home) last=0
    for ((i = 0; i < 81; i++)); do
        d=${1:i:1}
        if [ "$d" != 0 ]; then
            keys+=("$d")
            last=${#keys[@]}
        fi
        if ((i % 9 < 8)); then
            keys+=(Right)
        elif ((i < 80)); then
            keys+=(Down Home)
        fi
    done
    keys=("${keys[@]:0:last}")
    # A row's worth at a time keeps each command short; the keys arrive in order either way.
    for ((i = 0; i < ${#keys[@]}; i += 20)); do
        xdotool key --delay 10 "${keys[@]:i:20}"
    done
}

# The digits of the solution where the puzzle has none, 0 where it has a given.
keys_answers()
{
    local i out=""
    for ((i = 0; i < 81; i++)); do
        if [ "${PUZZLE:i:1}" = 0 ]; then out+=${SOLUTION:i:1}; else out+=0; fi
    done
    echo "$out"
}

# cursor_at ROW COL: the screen shows the cursor's frame, and only around that cell.
cursor_at()
{
    local x=$((BOARD_X + 3 * $2 * SLOT_W - 3)) y=$((BOARD_Y + 3 * $1 * SLOT_H - 3)) near all
    grab || return 1
    near=$($XTOOL count "$WORK/frame.ppm" $((x < BOARD_X ? BOARD_X : x)) $((y < BOARD_Y ? BOARD_Y : y)) \
        $((3 * SLOT_W + 6)) $((3 * SLOT_H + 6)) cursor)
    all=$($XTOOL count "$WORK/frame.ppm" "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" cursor)
    [ "$near" -gt 0 ] && [ "$near" -eq "$all" ]
}

# Every cell holds its digit of the solution: the givens grey, the others black.
solution_shown()
{
    local i black
    grab && all_cells black || return 1
    black=("${CELLS[@]}")
    all_cells ink || return 1
    for ((i = 0; i < 81; i++)); do
        [ "${CELLS[i]}" -gt 0 ] || return 1
        if [ "${PUZZLE:i:1}" = 0 ]; then
            [ "${black[i]}" -gt 0 ] || return 1
        else
            [ "${black[i]}" -eq 0 ] || return 1
        fi
    done
}

# The menus opened by their Alt keys and left by Escape give the board the keyboard back, also
# when a menu is opened again while the menu bar is still active (after one Escape) and then
# two Escapes leave it: arrows and digits reach the board at once, with no Tab first.
stage_keys_menus_and_escape()
{
    point_off_board
    focus_window Cellwick || return 1
    xdotool key alt+b
    poll 20 menu_open || { log "Alt+B opened no menu; windows: $(list_windows)"; return 1; }
    xdotool key Escape
    poll 20 menu_closed || { log "Escape left the Board menu open"; return 1; }
    # The menu bar is still active, its title picked out; another Alt key opens its menu.
    xdotool key alt+m
    poll 20 menu_open || { log "Alt+M opened no menu; windows: $(list_windows)"; return 1; }
    xdotool key Escape Escape
    poll 20 menu_closed || { log "Escape left the Mode menu open"; return 1; }
    # A 5 typed in row 1, column 2, the cursor then moved on: the cell shows the digit alone
    # (an empty cell under the cursor shows the digits still possible there in setup).
    xdotool key ctrl+Home Right 5 Left
    poll 20 cell_has_ink 0 1 \
        || { log "after Escape left the menu bar, the keys did not reach the board"; return 1; }
    xdotool key Right Delete Left
    poll 20 cell_is_blank 0 1 || { log "Delete did not empty the cell again"; return 1; }
}

stage_keys_givens()
{
    # The board has the keyboard as soon as the window does: no click into it first.
    focus_window Cellwick || return 1
    keys_fill "$PUZZLE"
    poll 20 givens_shown || { log "the typed givens are not all on the board"; return 1; }
    cursor_at 8 8 || { log "no cursor frame around the last cell"; return 1; }
}

stage_keys_play()
{
    xdotool key F5
    # In play every empty cell shows its candidates.
    poll 20 slot_has_ink "$STRIKE_ROW" "$STRIKE_COL" "$STRIKE_DIGIT" \
        || { log "F5 did not start play"; return 1; }
}

stage_keys_solve()
{
    keys_fill "$(keys_answers)"
    wait_for_window Done 20 || return 1
    screenshot keys-done-message
    # Enter closes the box, as the keyboard alone can.
    focus_window Done && xdotool key Return
    wait_gone Done 20 || return 1
    poll 20 solution_shown || { log "the board does not show the solution"; return 1; }
}

stage_keys_undo()
{
    # The box has gone; with no window manager the main window needs the keyboard back.
    focus_window Cellwick || return 1
    xdotool key ctrl+z
    poll 20 cell_lacks_black "$LAST_ROW" "$LAST_COL" || { log "Ctrl+Z left the last digit"; return 1; }
    xdotool key "$LAST_DIGIT"
    wait_for_window Done 20 || return 1
    focus_window Done && xdotool key Return
    wait_gone Done 20 || return 1
    poll 20 solution_shown || { log "the last digit did not come back"; return 1; }
}

stage_keys_setup()
{
    focus_window Cellwick || return 1
    xdotool key F2
    poll 20 board_is_blank || { log "F2 on the solved board left it as it was"; return 1; }
}
