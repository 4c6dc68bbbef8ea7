# Stages of the real-window run for puzzles in and out: a second run of the program started with
# the board saved earlier (cellwick FILE), then a puzzle from Debian's generator (qqwing) pasted
# through the real clipboard (xclip), played to the end and copied back. Sourced by run.sh.

GEN_PUZZLE=""
GEN_SOLUTION=""

# The main window's whole title.
main_title() { xdotool getwindowname "$(window_id Cellwick)" 2>/dev/null; }
title_is() { [ "$(main_title)" = "$1" ]; }

clipboard_is() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }

wait_for_title()
{
    poll "$2" title_is "$1" || { log "title \"$(main_title)\", expected \"$1\""; return 1; }
}

stage_text_start_with_file()
{
    [ -s "$SAVED.SUD" ] || { log "no saved board at $SAVED.SUD"; return 1; }
    start_program "$SAVED.SUD"
    wait_for_window "About Cellwick" 20 || return 1
    wait_gone "About Cellwick" 20 || return 1
    # The file opens once the main window is up, and its name is the title.
    wait_for_title "$(basename "$SAVED.SUD") - Cellwick" 20
}

stage_text_file_on_the_board()
{
    poll 20 locate_board || { log "no board on the screen"; return 1; }
    focus_window Cellwick || return 1
    point_off_board
    # As saved: the digits placed in play (black) and the one cell that Undo had emptied.
    poll 20 cell_has_black 0 2 || { log "the board lacks the saved file's placed digits"; return 1; }
    cell_lacks_black "$LAST_ROW" "$LAST_COL" || { log "the board has the undone digit"; return 1; }
}

gen_givens_shown()
{
    local i black
    grab && all_cells black || return 1
    black=("${CELLS[@]}")
    all_cells ink || return 1
    for ((i = 0; i < 81; i++)); do
        if [ "${GEN_PUZZLE:i:1}" != . ]; then
            [ "${CELLS[i]}" -gt 0 ] || return 1
        fi
        [ "${black[i]}" -eq 0 ] || return 1
    done
}

stage_text_paste()
{
    local tool
    for tool in qqwing xclip; do
        command -v "$tool" >/dev/null || { log "$tool is missing (see scripts/packages-test.txt)"; return 1; }
    done
    GEN_PUZZLE=$(qqwing --generate 1 --one-line | head -n 1)
    GEN_SOLUTION=$(qqwing --solve --one-line <<<"$GEN_PUZZLE" | head -n 1)
    log "qqwing puzzle  $GEN_PUZZLE"
    log "qqwing answer  $GEN_SOLUTION"
    [[ "$GEN_PUZZLE" =~ ^[1-9.]{81}$ && "$GEN_SOLUTION" =~ ^[1-9]{81}$ ]] \
        || { log "qqwing gave no puzzle and solution"; return 1; }
    printf '%s\n%s\n' "$GEN_PUZZLE" "$GEN_SOLUTION" >"$OUT/qqwing.txt"
    # xclip serves the clipboard until another program takes it over, as Copy puzzle will.
    printf '%s\n' "$GEN_PUZZLE" | xclip -selection clipboard -quiet -i >>"$OUT/xclip.log" 2>&1 &
    STARTED_PIDS+=($!)
    poll 10 clipboard_is "$GEN_PUZZLE" || { log "the clipboard does not hold the puzzle"; return 1; }
    # The opened board is unchanged, so the paste asks nothing.
    focus_window Cellwick || return 1
    xdotool key ctrl+v
    point_off_board
    poll 20 gen_givens_shown || { log "the pasted givens are not all on the board"; return 1; }
    # A new board without a file: the title is the program's name alone.
    wait_for_title Cellwick 10 || return 1
    window_shot pasted
}

stage_text_solve()
{
    local i last=-1
    for ((i = 0; i < 81; i++)); do
        [ "${GEN_PUZZLE:i:1}" = . ] && last=$i
    done
    toolbar_click Play || return 1
    for ((i = 0; i <= last; i++)); do
        [ "${GEN_PUZZLE:i:1}" = . ] || continue
        click_slot $((i / 9)) $((i % 9)) "${GEN_SOLUTION:i:1}" 1
        ((i == last)) && break
        poll 20 cell_has_black $((i / 9)) $((i % 9)) || { log "no digit in cell $i"; return 1; }
    done
    wait_for_window Done 20 || return 1
    screenshot qqwing-done
    focus_window Done && xdotool key Return
    wait_gone Done 20
}

stage_text_copy()
{
    focus_window Cellwick || return 1
    xdotool key ctrl+c
    poll 20 clipboard_is "$GEN_PUZZLE" \
        || { log "clipboard \"$(xclip -selection clipboard -o 2>&1)\", expected \"$GEN_PUZZLE\""; return 1; }
}

stage_text_exit()
{
    # The completed board keeps its history, so Undo stands enabled in the menu.
    board_menu Exit 0 1 || return 1
    wait_gone Cellwick 20
}
