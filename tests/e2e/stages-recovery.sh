# Stages of the real-window run for the recovery copy (sourced by run.sh): a game played by keys
# and killed with SIGKILL 3 s after its last change, then with SIGTERM right after one; each
# next start offers the board back, and Yes gives back every cell as it was, paused; a second
# Cellwick beside the first offers nothing; after Exit with No nothing is offered; SIGTERM while
# the Exit question is open ends the program and keeps the board. The runs before these ended
# with Exit, so the first start here also shows that a clean exit leaves nothing to offer.

REC_DIR=$WORK/home/.local/share/Cellwick/recovery
REC_SAVED=$WORK/recovered
REC_LOG_FROM=0     # program.log's length when the run under test started
REC_SLOTS=""       # what the board showed, slot by slot, when the program was killed
REC_OTHER_PID=""

# The copies of running or ended runs (not the ones put aside).
recovery_copies()
{
    find "$REC_DIR" -maxdepth 1 -name '????????-????-????-????-????????????.SUD' 2>/dev/null | wc -l
}
recovery_copies_are() { [ "$(recovery_copies)" -eq "$1" ]; }

# The digits on the board: the givens, and the answers of rows 5 to 9 typed in play.
rec_answers()
{
    local i out=""
    for ((i = 0; i < 81; i++)); do
        if ((i >= 36)) && [ "${PUZZLE:i:1}" = 0 ]; then out+=${SOLUTION:i:1}; else out+=0; fi
    done
    echo "$out"
}
rec_board()
{
    local i out="" answers
    answers=$(rec_answers)
    for ((i = 0; i < 81; i++)); do
        if [ "${answers:i:1}" != 0 ]; then out+=${answers:i:1}; else out+=${PUZZLE:i:1}; fi
    done
    echo "$out"
}

# The 729 slots' ink in the frame last grabbed.
frame_slots() { $XTOOL slots "$WORK/frame.ppm" "$BOARD_X" "$BOARD_Y" "$SLOT_W" "$SLOT_H"; }
board_shows_slots() { grab && [ "$(frame_slots)" = "$1" ]; }
# Paused, every cell shows a black star; in play the grey givens have none.
board_paused()
{
    local n
    grab && all_cells black || return 1
    for n in "${CELLS[@]}"; do [ "$n" -gt 0 ] || return 1; done
}

# end_status PID: waits for the program to end and sets END_STATUS to its exit status (128 +
# the signal's number when a signal ended it). Not in a subshell: only this shell can wait.
END_STATUS=""
end_status()
{
    END_STATUS="still running"
    poll 20 pid_ended "$1" || return
    wait "$1"
    END_STATUS=$?
}
pid_ended() { ! kill -0 "$1" 2>/dev/null; }

# A run started as a person would: the splash, then the main window.
rec_start()
{
    REC_LOG_FROM=$(stat -c %s "$OUT/program.log" 2>/dev/null || echo 0)
    start_program "$@"
    wait_for_window "About Cellwick" 20 || return 1
    wait_gone "About Cellwick" 20
}
rec_log() { tail -c +$((REC_LOG_FROM + 1)) "$OUT/program.log"; }

# Answers the Restore question with KEY (Return: Yes, n: No).
answer_restore()
{
    wait_for_window Restore 20 || return 1
    screenshot restore-question
    focus_window Restore && xdotool key "$1"
    wait_gone Restore 20
}

# No Restore question comes within a few seconds of the main window.
nothing_offered()
{
    wait_for_window Cellwick 20 || return 1
    sleep 2
    lacks_window Restore || { log "a board was offered"; return 1; }
}

stage_rec_nothing_after_clean_exits()
{
    export QT_LOGGING_RULES="cellwick.recovery.debug=true"
    recovery_copies_are 0 || { log "copies left by clean exits: $(ls "$REC_DIR")"; return 1; }
    rec_start || return 1
    nothing_offered || return 1
    poll 20 locate_board || { log "no board on the screen"; return 1; }
    focus_window Cellwick
}

stage_rec_play_by_keys()
{
    keys_fill "$PUZZLE"
    poll 20 givens_shown || { log "the typed givens are not all on the board"; return 1; }
    xdotool key F5
    poll 20 slot_has_ink "$STRIKE_ROW" "$STRIKE_COL" "$STRIKE_DIGIT" || { log "F5 did not play"; return 1; }
    keys_fill "$(rec_answers)"
    # The hand strike last: the cursor to its cell, Ctrl and the digit.
    xdotool key ctrl+Home Right Right "ctrl+$STRIKE_DIGIT"
    poll 20 slot_is_blank "$STRIKE_ROW" "$STRIKE_COL" "$STRIKE_DIGIT" \
        || { log "the strike does not show"; return 1; }
    poll 20 cell_has_black "$LAST_ROW" "$LAST_COL" || { log "the answers do not show"; return 1; }
    grab && REC_SLOTS=$(frame_slots)
    window_shot recovery-before-kill
}

stage_rec_sigkill()
{
    sleep 3
    recovery_copies_are 1 || { log "no copy 3 s after the last change: $(ls "$REC_DIR" 2>&1)"; return 1; }
    kill -KILL "$PROGRAM_PID"
    end_status "$PROGRAM_PID"
    [ "$END_STATUS" = 137 ] || { log "exit status $END_STATUS after SIGKILL"; return 1; }
    # The lock of the killed run stays beside its copy; the next start tells it is dead.
    [ -n "$(find "$REC_DIR" -name '*.lock')" ] || { log "no lock left by the killed run"; return 1; }
}

# The board as it was, paused; then Play shows every slot as it was.
rec_board_back()
{
    poll 20 locate_board || { log "no board on the screen"; return 1; }
    focus_window Cellwick || return 1
    point_off_board
    poll 20 board_paused || { log "the board put back is not paused"; return 1; }
    window_shot recovery-paused
}
rec_slots_back()
{
    # With no window manager, a dialog that closed leaves the keyboard nowhere.
    focus_window Cellwick || return 1
    xdotool key F5
    if ! poll 20 board_shows_slots "$REC_SLOTS"; then
        log "the board does not show what it showed; slots that differ (row, column): $(
            slots_differing "$REC_SLOTS" "$(frame_slots)")"
        return 1
    fi
}
slots_differing()
{
    local -a a=($1) b=($2)
    local i out=""
    for ((i = 0; i < 729; i++)); do
        [ "${a[i]:-}" = "${b[i]:-}" ] || out+=" ($((i / 27)),$((i % 27)))"
    done
    echo "${out:- none}"
}

stage_rec_restore_after_sigkill()
{
    rec_start || return 1
    answer_restore Return || return 1
    rec_board_back || return 1
    wait_for_title Cellwick 10 || return 1
    # Saved while paused: the file says so, and holds every given, digit and strike.
    board_menu "Save As..." 0 0 || return 1
    file_dialog "Save As" "$REC_SAVED" || return 1
    wait_for_file "$REC_SAVED.SUD" 20 || return 1
    local problems
    problems=$($XTOOL sud "$REC_SAVED.SUD" 2 "$PUZZLE" "$(rec_board)" \
        "$STRIKE_ROW,$STRIKE_COL,$STRIKE_DIGIT") || return 1
    [ -z "$problems" ] || { log "$problems"; return 1; }
    cp "$REC_SAVED.SUD" "$OUT/recovered.SUD"
    # Saved: nothing is left to keep.
    poll 10 recovery_copies_are 0 || { log "the copy stayed after the save"; return 1; }
    rec_slots_back
}

stage_rec_sigterm()
{
    # A digit typed on the cursor, and SIGTERM as soon as it shows: long before the 2 s write.
    xdotool key ctrl+Home Right Right "${SOLUTION:2:1}"
    poll 20 cell_has_black 0 2 || { log "the digit does not show"; return 1; }
    kill -TERM "$PROGRAM_PID"
    REC_SLOTS=$(frame_slots)
    end_status "$PROGRAM_PID"
    [ "$END_STATUS" = 143 ] || { log "exit status $END_STATUS after SIGTERM"; return 1; }
    rec_log | grep -A1 'asked to end by signal 15' | grep -q 'written in' \
        || { log "no copy written on the signal: $(rec_log | tail -n 5)"; return 1; }
    recovery_copies_are 1 || { log "no copy after SIGTERM"; return 1; }
}

stage_rec_restore_with_file()
{
    # The question first, then the file opens as Open would: asking to save the board put back
    # first; Cancel keeps it.
    rec_start "$REC_SAVED.SUD" || return 1
    answer_restore Return || return 1
    wait_for_window Save 20 || return 1
    focus_window Save && xdotool key Escape
    wait_gone Save 20 || return 1
    rec_board_back || return 1
    wait_for_title "$(basename "$REC_SAVED.SUD")* - Cellwick" 10 || return 1
    rec_slots_back
}

stage_rec_second_copy_offers_nothing()
{
    # The first run keeps its copy (the board put back is unsaved).
    poll 10 recovery_copies_are 1 || { log "the first run has no copy"; return 1; }
    REC_OTHER_PID=$PROGRAM_PID
    rec_start || return 1
    poll 20 has_window_exactly Cellwick || { log "no second main window: $(list_windows)"; return 1; }
    sleep 2
    lacks_window Restore || { log "the second run offered the first one's board"; return 1; }
    recovery_copies_are 1 || { log "copies: $(ls "$REC_DIR")"; return 1; }
    $XTOOL close "$(xdotool search --onlyvisible --name '^Cellwick$' | head -n 1)"
    end_status "$PROGRAM_PID"
    [ "$END_STATUS" = 0 ] || { log "the second run ended with $END_STATUS"; return 1; }
    PROGRAM_PID=$REC_OTHER_PID
    recovery_copies_are 1 || { log "the first run's copy went with the second run"; return 1; }
}
has_window_exactly() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }

stage_rec_exit_with_no()
{
    board_menu Exit 1 0 || return 1
    wait_for_window Save 20 || return 1
    focus_window Save && xdotool key n
    end_status "$PROGRAM_PID"
    [ "$END_STATUS" = 0 ] || { log "exit status $END_STATUS"; return 1; }
    recovery_copies_are 0 || { log "a copy stayed after Exit with No"; return 1; }
    [ -z "$(find "$REC_DIR" -name '*.lock')" ] || { log "a lock stayed: $(ls "$REC_DIR")"; return 1; }
}

stage_rec_sigterm_in_the_exit_question()
{
    rec_start || return 1
    nothing_offered || return 1
    poll 20 locate_board || return 1
    focus_window Cellwick || return 1
    xdotool key ctrl+Home "${PUZZLE:0:1}"
    poll 20 cell_has_ink 0 0 || { log "the given does not show"; return 1; }
    # The given can be undone.
    board_menu Exit 0 1 || return 1
    wait_for_window Save 20 || return 1
    kill -TERM "$PROGRAM_PID"
    end_status "$PROGRAM_PID"
    [ "$END_STATUS" = 143 ] || { log "exit status $END_STATUS after SIGTERM in the question"; return 1; }
    recovery_copies_are 1 || { log "no copy after SIGTERM in the question"; return 1; }
}

stage_rec_no_removes_the_copy()
{
    rec_start || return 1
    answer_restore n || return 1
    recovery_copies_are 0 || { log "the copy stayed after No"; return 1; }
    poll 20 locate_board || return 1
    point_off_board
    poll 20 board_is_blank || { log "No put a board on the screen"; return 1; }
    # Nothing to save: the close box ends the program, for the last stage to see.
    $XTOOL close "$(window_id Cellwick)" && wait_gone Cellwick 20
}

# In order; the last leaves a run that ends as the run's last stage expects.
recovery_stages()
{
    stage "recovery: clean exits left nothing to offer" stage_rec_nothing_after_clean_exits
    stage "recovery: a game by keys" stage_rec_play_by_keys
    stage "recovery: SIGKILL 3 s after the last change" stage_rec_sigkill
    stage "recovery: Yes puts every cell back, paused" stage_rec_restore_after_sigkill
    stage "recovery: SIGTERM right after a change" stage_rec_sigterm
    stage "recovery: with a file, the question comes first" stage_rec_restore_with_file
    stage "recovery: a second Cellwick beside it offers nothing" stage_rec_second_copy_offers_nothing
    stage "recovery: Exit with No leaves nothing" stage_rec_exit_with_no
    stage "recovery: nothing offered; SIGTERM in the Exit question" stage_rec_sigterm_in_the_exit_question
    stage "recovery: No removes the copy" stage_rec_no_removes_the_copy
}
