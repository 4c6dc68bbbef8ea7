# Stages of the real-window run for the formats players trade: a collection of Debian's
# generator's puzzles (qqwing) on the command line offers its puzzles, and the one chosen is
# played; a pencil-mark grid pasted through the real clipboard (xclip) plays with exactly its
# candidates, and Copy position gives them back; Board › Next puzzle in the collection plays the
# next one, where a savepoint taken before two placements and gone back to removes them and
# keeps what came before. Sourced by run.sh.

FMT_PUZZLES=()
FMT_STRIKE=()

# fmt_givens_shown PUZZLE: every given of PUZZLE on the board, grey (no black digit anywhere).
fmt_givens_shown()
{
    local i black
    grab && all_cells black || return 1
    black=("${CELLS[@]}")
    all_cells ink || return 1
    for ((i = 0; i < 81; i++)); do
        if [ "${1:i:1}" != . ]; then
            [ "${CELLS[i]}" -gt 0 ] || return 1
        fi
        [ "${black[i]}" -eq 0 ] || return 1
    done
}

# fmt_in_play PUZZLE: in play every empty cell shows its candidates, the pointer away: the first
# empty cell has ink.
fmt_in_play()
{
    local i
    for ((i = 0; i < 81; i++)); do
        [ "${1:i:1}" = . ] && break
    done
    grab && [ "$(cell_count $((i / 9)) $((i % 9)) ink)" -gt 0 ]
}

stage_formats_start_with_collection()
{
    local tool
    for tool in qqwing xclip; do
        command -v "$tool" >/dev/null || { log "$tool is missing (see scripts/packages.txt)"; return 1; }
    done
    mapfile -t FMT_PUZZLES < <(qqwing --generate 3 --difficulty expert --one-line | head -n 3)
    [ "${#FMT_PUZZLES[@]}" -eq 3 ] || { log "qqwing gave ${#FMT_PUZZLES[@]} puzzles"; return 1; }
    printf '%s\r\n' "${FMT_PUZZLES[@]}" | tr . 0 >"$WORK/three.sdm"
    cp "$WORK/three.sdm" "$OUT/three.sdm"
    # The board is found by the tint of its boxes, which a board full of candidates breaks up:
    # first a start on an empty board, the same window in the same place, to find it.
    start_program
    wait_for_window "About Cellwick" 20 || return 1
    wait_gone "About Cellwick" 20 || return 1
    wait_for_window Cellwick 20 || return 1
    poll 20 locate_board || { log "no board on the screen"; return 1; }
    stage_close_box || return 1
    program_ended_well || return 1
    start_program "$WORK/three.sdm"
    wait_for_window "About Cellwick" 20 || return 1
    wait_gone "About Cellwick" 20 || return 1
    # The file on the command line is a collection: its list comes up, the first row chosen.
    wait_for_window "Choose a puzzle - three.sdm" 20 || return 1
    screenshot collection-list
}

stage_formats_choose()
{
    focus_window "Choose a puzzle - three.sdm" || return 1
    xdotool key Down Return
    wait_gone "Choose a puzzle - three.sdm" 20 || return 1
    focus_window Cellwick || return 1
    point_off_board
    poll 20 fmt_givens_shown "${FMT_PUZZLES[1]}" || { log "puzzle 2's givens are not on the board"; return 1; }
    # Chosen, it is played at once.
    poll 20 fmt_in_play "${FMT_PUZZLES[1]}" || { log "puzzle 2 is not in play"; return 1; }
}

stage_formats_paste_grid()
{
    local grid
    read -r -a FMT_STRIKE < <($XTOOL strike "${FMT_PUZZLES[2]}") || return 1
    grid=$($XTOOL pencilmarks "${FMT_PUZZLES[2]}" "${FMT_STRIKE[@]}") || return 1
    printf '%s\n' "$grid" >"$OUT/pasted-grid.txt"
    log "struck: row ${FMT_STRIKE[0]}, column ${FMT_STRIKE[1]}, candidate ${FMT_STRIKE[2]}"
    printf '%s\n' "$grid" | xclip -selection clipboard -quiet -i >>"$OUT/xclip.log" 2>&1 &
    STARTED_PIDS+=($!)
    poll 10 clipboard_is "$grid" || { log "the clipboard does not hold the grid"; return 1; }
    # The chosen puzzle is untouched, so the paste asks nothing.
    focus_window Cellwick || return 1
    xdotool key ctrl+v
    point_off_board
    poll 20 fmt_givens_shown "${FMT_PUZZLES[2]}" || { log "the grid's digits are not on the board"; return 1; }
    # In play with exactly the grid's candidates: the struck one is blank, another of its cell
    # shows.
    poll 20 slot_is_blank "${FMT_STRIKE[@]}" || { log "the struck candidate shows"; return 1; }
    local d other=""
    for d in $($XTOOL gridcells "$OUT/pasted-grid.txt" | cut -d' ' -f$((9 * FMT_STRIKE[0] + FMT_STRIKE[1] + 1)) | grep -o .); do
        other=$d
    done
    slot_has_ink "${FMT_STRIKE[0]}" "${FMT_STRIKE[1]}" "$other" \
        || { log "candidate $other of the struck cell does not show"; return 1; }
    window_shot pasted-grid
}

stage_formats_copy_position()
{
    focus_window Cellwick || return 1
    xdotool key ctrl+shift+c
    poll 20 clipboard_has_grid || { log "the clipboard holds no grid"; return 1; }
    xclip -selection clipboard -o >"$OUT/copied-grid.txt" 2>/dev/null
    local pasted copied
    pasted=$($XTOOL gridcells "$OUT/pasted-grid.txt")
    copied=$($XTOOL gridcells "$OUT/copied-grid.txt")
    [ "$pasted" = "$copied" ] || { log "copied cells: $copied"; log "pasted cells: $pasted"; return 1; }
}

clipboard_has_grid() { xclip -selection clipboard -o 2>/dev/null | grep -q "^\.---"; }

stage_formats_next_puzzle()
{
    # After puzzle 2 comes puzzle 3; the pasted board is unsaved, so Cellwick asks first.
    board_menu "Next puzzle in the collection" 1 0 0 1 || return 1
    wait_for_window Save 20 || return 1
    focus_window Save && xdotool key n
    wait_gone Save 20 || return 1
    point_off_board
    poll 20 fmt_givens_shown "${FMT_PUZZLES[2]}" || { log "puzzle 3's givens are not on the board"; return 1; }
    # The puzzle itself, not the grid: the candidate struck there shows again.
    poll 20 slot_has_ink "${FMT_STRIKE[@]}" || { log "puzzle 3 keeps the grid's strike"; return 1; }
}

# The first empty cells of puzzle 3, and its solution's digits there.
fmt_empty_cells()
{
    local i n=0
    for ((i = 0; i < 81 && n < 3; i++)); do
        [ "${FMT_PUZZLES[2]:i:1}" = . ] && { echo "$i"; n=$((n + 1)); }
    done
}

stage_formats_savepoint()
{
    local solution cells before first second
    read -r solution _ < <($XTOOL solve "$(tr . 0 <<<"${FMT_PUZZLES[2]}")")
    [[ "$solution" =~ ^[1-9]{81}$ ]] || { log "no solution of puzzle 3"; return 1; }
    mapfile -t cells < <(fmt_empty_cells)
    before=${cells[0]} first=${cells[1]} second=${cells[2]}
    focus_window Cellwick || return 1
    # What came before the savepoint: one digit placed.
    click_slot $((before / 9)) $((before % 9)) "${solution:before:1}" 1
    poll 20 cell_has_black $((before / 9)) $((before % 9)) || { log "no digit in cell $before"; return 1; }
    xdotool key ctrl+t
    # Two placements after it.
    click_slot $((first / 9)) $((first % 9)) "${solution:first:1}" 1
    poll 20 cell_has_black $((first / 9)) $((first % 9)) || { log "no digit in cell $first"; return 1; }
    click_slot $((second / 9)) $((second % 9)) "${solution:second:1}" 1
    poll 20 cell_has_black $((second / 9)) $((second % 9)) || { log "no digit in cell $second"; return 1; }
    window_shot before-going-back
    # Back to the savepoint: both go, the one before it stays.
    point_off_board
    focus_window Cellwick && xdotool key ctrl+b
    poll 20 cell_lacks_black $((first / 9)) $((first % 9)) || { log "cell $first kept its digit"; return 1; }
    cell_lacks_black $((second / 9)) $((second % 9)) || { log "cell $second kept its digit"; return 1; }
    cell_has_black $((before / 9)) $((before % 9)) || { log "cell $before lost the digit before the savepoint"; return 1; }
    window_shot back-at-the-savepoint
    # Going back is one Undo step: Undo brings the two placements back.
    xdotool key ctrl+z
    poll 20 cell_has_black $((first / 9)) $((first % 9)) || { log "Undo did not bring cell $first back"; return 1; }
}

stage_formats_exit()
{
    # The played board is unsaved: Exit asks first.
    board_menu Exit 1 1 || return 1
    wait_for_window Save 20 || return 1
    focus_window Save && xdotool key n
    wait_gone Cellwick 20
}

formats_stages()
{
    stage "formats: a collection on the command line offers its puzzles" stage_formats_start_with_collection
    stage "formats: the puzzle chosen is played" stage_formats_choose
    stage "formats: a pasted pencil-mark grid plays with exactly its candidates" stage_formats_paste_grid
    stage "formats: Copy position gives them back" stage_formats_copy_position
    stage "formats: Next puzzle in the collection" stage_formats_next_puzzle
    stage "formats: a savepoint taken before two placements, gone back to" stage_formats_savepoint
    stage "formats: Exit" stage_formats_exit
    stage "formats: run ended" program_ended_well
}
