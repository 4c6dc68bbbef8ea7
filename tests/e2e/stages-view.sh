# Stages of the real-window run for Redo and the high-contrast look; sourced by run.sh. They
# run on the board the solve left, with the last cell undone, and leave it so: a few more steps
# are undone by the Board menu, the look is switched on and off by the View menu (keys only), and
# the steps are redone by both Redo shortcuts.

LOOKTOOL="/usr/bin/python3 $E2E_DIR/looktool.py"
VIEW_STEPS=24
# The cells of the last VIEW_STEPS placements before the last cell, newest first (filled in by
# the first stage, once run.sh has set the puzzle).
VIEW_CELLS=()
view_find_cells()
{
    local i
    VIEW_CELLS=()
    for ((i = LAST - 1; i >= 0 && ${#VIEW_CELLS[@]} < VIEW_STEPS; i--)); do
        [ "${PUZZLE:i:1}" = 0 ] && VIEW_CELLS+=("$i")
    done
    [ "${#VIEW_CELLS[@]}" -eq "$VIEW_STEPS" ]
}

# The board's digits, row by row, with the last cell and the first N of VIEW_CELLS empty.
view_digits()
{
    local digits=${SOLUTION:0:LAST}0${SOLUTION:LAST+1} n i
    for ((n = 0; n < $1; n++)); do
        i=${VIEW_CELLS[n]}
        digits=${digits:0:i}0${digits:i+1}
    done
    echo "$digits"
}

# Every cell shows what DIGITS says: placed digits black, givens and empty cells none.
view_board_is()
{
    local i
    grab && all_cells black || return 1
    for ((i = 0; i < 81; i++)); do
        if [ "${PUZZLE:i:1}" = 0 ] && [ "${1:i:1}" != 0 ]; then
            [ "${CELLS[i]}" -gt 0 ] || return 1
        else
            [ "${CELLS[i]}" -eq 0 ] || return 1
        fi
    done
}

view_only_givens_black()
{
    local i
    grab && all_cells black || return 1
    for ((i = 0; i < 81; i++)); do
        if [ "${PUZZLE:i:1}" != 0 ]; then
            [ "${CELLS[i]}" -gt 0 ] || return 1
        else
            [ "${CELLS[i]}" -eq 0 ] || return 1
        fi
    done
}

view_lines()
{
    grab && $LOOKTOOL lines "$WORK/frame.ppm" "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H"
}
view_has_box_lines() { [[ $(view_lines) =~ ^between=([0-9]+)\ rim=([0-9]+)$ ]] && ((BASH_REMATCH[1] >= 3 && BASH_REMATCH[2] >= 3)); }
view_lacks_box_lines() { [ "$(view_lines)" = "between=0 rim=0" ]; }

# view_setting VALUE: the program has kept HighContrast=VALUE in its settings file.
view_setting()
{
    grep -qx "HighContrast=$1" "$WORK/home/.config/Cellwick/Cellwick.conf" 2>/dev/null
}

# Opens "&View" with Alt+V and takes its first item, "&High contrast", with Return.
view_toggle_high_contrast()
{
    focus_window Cellwick || return 1
    xdotool key alt+v
    poll 20 menu_open || { log "the View menu did not open; windows: $(list_windows)"; return 1; }
    xdotool key Return
    poll 20 menu_closed || { log "the View menu stayed open"; return 1; }
}

stage_view_undo_steps()
{
    local n
    view_find_cells || { log "fewer than $VIEW_STEPS placements before the last cell"; return 1; }
    for ((n = 0; n < VIEW_STEPS; n++)); do
        # By the Board menu: in play the toolbar's pressed, greyed Play button has too faint a
        # caption for the toolbar finder. Restart play and Undo are enabled here.
        board_menu Undo 1 1 || return 1
        point_off_board
        poll 20 cell_lacks_black $((VIEW_CELLS[n] / 9)) $((VIEW_CELLS[n] % 9)) \
            || { log "Undo $((n + 1)) left cell ${VIEW_CELLS[n]}"; return 1; }
    done
    poll 20 view_board_is "$(view_digits "$VIEW_STEPS")" || { log "board differs after the undos"; return 1; }
}

stage_view_high_contrast_on()
{
    local figures
    view_toggle_high_contrast || return 1
    point_off_board
    poll 20 view_has_box_lines || { log "no heavy lines between boxes: $(view_lines)"; return 1; }
    log "lines: $(view_lines)"
    # Givens are black now and placed digits dark blue: only the givens' cells show black.
    poll 20 view_only_givens_black || { log "digits not in the high-contrast colours"; return 1; }
    figures=$($LOOKTOOL contrast "$WORK/frame.ppm" "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" \
        "$(view_digits "$VIEW_STEPS")" "$PUZZLE") || return 1
    log "measured contrast, high contrast: $figures"
    [[ $figures =~ candidate=([0-9.]+)\ placed=([0-9.]+)\ given=([0-9.]+) ]] || return 1
    awk -v c="${BASH_REMATCH[1]}" -v p="${BASH_REMATCH[2]}" -v g="${BASH_REMATCH[3]}" \
        'BEGIN { exit !(c >= 4.5 && p >= 7 && g >= 7) }' || { log "contrast too low"; return 1; }
    poll 20 view_setting true || { log "the setting was not kept"; return 1; }
    window_shot high-contrast
}

stage_view_high_contrast_off()
{
    local figures
    view_toggle_high_contrast || return 1
    point_off_board
    poll 20 view_lacks_box_lines || { log "lines between boxes left: $(view_lines)"; return 1; }
    poll 20 view_board_is "$(view_digits "$VIEW_STEPS")" || { log "placed digits not black again"; return 1; }
    figures=$($LOOKTOOL contrast "$WORK/frame.ppm" "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" \
        "$(view_digits "$VIEW_STEPS")" "$PUZZLE") || return 1
    log "measured contrast, standard: $figures"
    poll 20 view_setting false || { log "the setting was not kept"; return 1; }
}

stage_view_redo_steps()
{
    local n key
    focus_window Cellwick || return 1
    for ((n = VIEW_STEPS - 1; n >= 0; n--)); do
        # Both shortcuts, in turn.
        key=ctrl+shift+z
        ((n % 2 == 0)) && key=ctrl+y
        xdotool key "$key"
        poll 20 cell_has_black $((VIEW_CELLS[n] / 9)) $((VIEW_CELLS[n] % 9)) \
            || { log "$key did not bring cell ${VIEW_CELLS[n]} back"; return 1; }
    done
    # One step is left to redo, the completion that the first Undo took back; the next stages
    # go on from the board without it.
    poll 20 view_board_is "$(view_digits 0)" || { log "board differs after the redos"; return 1; }
}
