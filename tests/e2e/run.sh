#!/usr/bin/env bash
# The real-window run: starts the built program on an X server of its own (Xvfb, no window
# manager) and drives it with xdotool as a person would, checking the screen and the saved file
# at every stage. Every wait is a poll with a deadline.
#
# Run it alone, after a build (scripts/build.sh):   scripts/e2e.sh [PROGRAM]
#   PROGRAM defaults to build/src/cellwick. scripts/test.sh runs its scenarios side by side.
#   The sanitizer build works too: scripts/e2e.sh build-asan/src/cellwick
#   E2E_SCENARIO=full (the default) plays a whole game: setup, play, strike, two quick right
#   clicks (a double click) that strike and restore, solve, undo, redo, high contrast on and
#   off, the dark look on and off, Save As, New, Open, Setup, then a second game with the
#   keyboard alone, Exit; then starts the program again with the saved file, pastes a generated
#   puzzle, plays it and copies it back; then a third time on GNOME's dark style (gtk3 platform
#   theme), where the board is dark from the first frame; then a fourth time with its
#   accessibility on, where the assistant makes a new puzzle of each level, plays one through
#   by hints alone, checks a board with mistakes and plays a pasted puzzle by hints to its first
#   chain, drawn on the board (stages-assistant.sh, assistant.py); then
#   kills a game played by keys (SIGKILL, then SIGTERM) and takes it back from its recovery
#   copy at the next starts, with a second copy running beside, Exit with No, and SIGTERM in
#   the Exit question (stages-recovery.sh); then starts it in hostile surroundings
#   (stages-hostile.sh).
#   E2E_SCENARIO=basic only starts and closes the program, then checks that the window's size
#   and place are kept from one start to the next (as full does at its end);
#   E2E_SCENARIO=hostile starts and closes it and runs the hostile stages;
#   E2E_SCENARIO=recovery runs only the recovery stages;
#   E2E_SCENARIO=assistant starts and closes the program, then runs the assistant's stages;
#   E2E_SCENARIO=records plays games by keys and checks them in the records database and in
#   Statistics, with two copies finishing at once and a damaged database, then shows eight weeks
#   of games in Statistics (statistics.png and statistics-chart.png there are the dialog's two
#   first tabs, as used in docs/) (stages-records.sh); E2E_SCENARIO=formats starts the program
#   with a collection of qqwing's puzzles on its command line, plays the one chosen from its list,
#   pastes a pencil-mark grid through the real clipboard and copies it back with Copy position,
#   plays the next puzzle of the collection, and goes back to a savepoint taken before two
#   placements (stages-formats.sh); the full scenario runs these last;
#   E2E_SCENARIO=teacher starts the program with its accessibility on and asks the teacher:
#   Check's Why? on a wrong digit, Why struck? beside a hidden single, Practice > X-wing and
#   the way through (stages-teacher.sh, teacher.py; why.png, struck.png and practice.png); the
#   full scenario leaves it out;
#   E2E_SCENARIO=game runs the first three runs of the whole game alone (the game, the saved
#   board and the pasted puzzle, the dark desktop) and the window's place kept.
#   Together, game, assistant, recovery, records, formats and hostile run every stage of full;
#   scripts/test.sh runs them and the teacher's side by side, each on an X server of its own.
# Screenshots of every stage go to tests/e2e/out/<date>-<time>-<pid>/ (kept, not in git), with
# the program's and the X server's output and the saved puzzle file; setup.png, play.png and
# solved.png, hint.png, check.png and chain.png there are the main window alone, as used in
# docs/.
# The last line says "N passed, N failed"; the exit status is 0 only when every stage passed.
set -uo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$E2E_DIR/../.." && pwd)
PROGRAM=${1:-$ROOT/build/src/cellwick}
# A sanitizer build (build-asan/src/cellwick) reports leaks at exit; those inside system
# libraries (the D-Bus connection of a real display) are not ours.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/tests/lsan.supp:print_suppressions=0}
SCENARIO=${E2E_SCENARIO:-full}
case $SCENARIO in
    full | game | assistant | recovery | records | formats | teacher | hostile | basic) ;;
    *) echo "e2e: no scenario \"$SCENARIO\" (full, game, assistant, recovery, records, formats, teacher, hostile, basic)" >&2; exit 1 ;;
esac
OUT=$E2E_DIR/out/$(date +%Y%m%d-%H%M%S)-$$
mkdir -p "$OUT"
WORK=$(mktemp -d)
source "$E2E_DIR/lib.sh"
source "$E2E_DIR/stages-keys.sh"
source "$E2E_DIR/stages-text.sh"
source "$E2E_DIR/stages-startup.sh"
source "$E2E_DIR/stages-view.sh"
source "$E2E_DIR/stages-recovery.sh"
source "$E2E_DIR/stages-hostile.sh"
source "$E2E_DIR/stages-assistant.sh"
source "$E2E_DIR/stages-teacher.sh"
source "$E2E_DIR/stages-records.sh"
source "$E2E_DIR/stages-formats.sh"
trap cleanup EXIT
trap 'exit 130' INT TERM

require e2e Xvfb xdotool xdpyinfo import convert /usr/bin/python3

# A published-style puzzle with exactly one solution (checked by the first stage).
PUZZLE=530070000600195000098000060800060003400803001700020006060000280000419005000080079
SOLUTION=534678912672195348198342567859761423426853791713924856961537284287419635345286179
# The last empty cell, row by row; the solve ends there, and Undo takes its digit back.
LAST=78
LAST_ROW=$((LAST / 9)) LAST_COL=$((LAST % 9)) LAST_DIGIT=${SOLUTION:LAST:1}
# The hand strike: a candidate that stays possible after the givens but is not the answer.
STRIKE_ROW=0 STRIKE_COL=2 STRIKE_DIGIT=2
SAVED=$WORK/puzzle

passed=0
failed=0
not_run=0
stopped=""

# stage NAME FUNCTION: runs one step of the scenario and keeps a screenshot of how it ended.
# After a failure the scenario cannot go on meaningfully, so the remaining stages are not run.
stage()
{
    if [ -n "$stopped" ]; then
        not_run=$((not_run + 1))
        echo "not run: $1"
        return
    fi
    echo "stage: $1"
    if "$2"; then
        passed=$((passed + 1))
        echo "ok: $1"
    else
        failed=$((failed + 1))
        stopped=$1
        echo "FAILED: $1"
    fi
    [ -n "${DISPLAY:-}" ] && screenshot "$(tr -c "A-Za-z0-9\n" - <<<"$1")" 2>/dev/null
    return 0
}

# ---- stages that work with any build of the program ----

stage_puzzle_is_sound()
{
    local answer
    answer=$($XTOOL solve "$PUZZLE")
    [ "$answer" = "$SOLUTION 1" ] || { log "solver says: $answer"; return 1; }
}

stage_start() { start_xvfb && start_program; }

stage_main_window()
{
    wait_for_window Cellwick 20 || return 1
    process_ended && { log "program ended"; return 1; }
    return 0
}

stage_close_box()
{
    $XTOOL close "$(window_id Cellwick)" && wait_gone Cellwick 20
}

# ---- the whole game; enabled with E2E_SCENARIO=full ----

stage_splash()
{
    wait_for_window "About Cellwick" 20 || return 1
    screenshot splash-open
    wait_gone "About Cellwick" 20 || return 1
    wait_for_window Cellwick 20 || return 1
    poll 20 locate_board || { log "no board on the screen"; return 1; }
    focus_window Cellwick
}

# Every second given is clicked on its candidate slot, the others typed over their cell.
stage_enter_givens()
{
    local i r c d n=0
    for ((i = 0; i < 81; i++)); do
        d=${PUZZLE:i:1}
        [ "$d" = 0 ] && continue
        r=$((i / 9)) c=$((i % 9))
        if ((n % 2 == 0)); then
            click_slot "$r" "$c" "$d" 1
        else
            point_cell "$r" "$c"
            xdotool type "$d"
        fi
        n=$((n + 1))
    done
    point_off_board
    # Givens are grey; the board must show all of them and no black digit.
    poll 20 givens_shown || { log "the givens are not all on the board"; return 1; }
    window_shot setup
}

givens_shown()
{
    local i black
    grab && all_cells black || return 1
    black=("${CELLS[@]}")
    all_cells ink || return 1
    for ((i = 0; i < 81; i++)); do
        if [ "${PUZZLE:i:1}" != 0 ]; then
            [ "${CELLS[i]}" -gt 0 ] || return 1
        fi
        [ "${black[i]}" -eq 0 ] || return 1
    done
}

stage_play()
{
    toolbar_click Play || return 1
    # In play every empty cell shows its candidates: the struck-out digit's slot is still shown.
    poll 20 slot_has_ink "$STRIKE_ROW" "$STRIKE_COL" "$STRIKE_DIGIT"
}

stage_hand_strike()
{
    click_slot "$STRIKE_ROW" "$STRIKE_COL" "$STRIKE_DIGIT" 3
    point_off_board
    poll 20 slot_is_blank "$STRIKE_ROW" "$STRIKE_COL" "$STRIKE_DIGIT" \
        || { log "candidate $STRIKE_DIGIT still shown after the right click"; return 1; }
    # Only that candidate went: the cell's other candidate (1) is still shown.
    slot_has_ink "$STRIKE_ROW" "$STRIKE_COL" 1 || { log "the right click struck more"; return 1; }
    window_shot play
}

# Two right clicks on a candidate within the double-click time strike it and put it back: the
# second press counts although Qt reports it as a double click. Two Undos then show both steps
# (struck after the first Undo, shown after the second) and leave the board as it was. (Undo by
# its key: in play the greyed, pressed Play button hides from the toolbar's caption finder.)
QUICK_ROW=0 QUICK_COL=3 QUICK_DIGIT=2
stage_quick_right_clicks()
{
    slot_xy "$QUICK_ROW" "$QUICK_COL" "$QUICK_DIGIT"
    slot_has_ink "$QUICK_ROW" "$QUICK_COL" "$QUICK_DIGIT" || { log "candidate not shown"; return 1; }
    xdotool mousemove "$SX" "$SY" click --repeat 2 --delay 60 3
    point_off_board
    # The X server hands the pair over before the Undo keys below, so whatever this look
    # sees first, the Undos tell two steps from one.
    poll 20 slot_has_ink "$QUICK_ROW" "$QUICK_COL" "$QUICK_DIGIT" \
        || { log "the quick second right click did not put the candidate back"; return 1; }
    focus_window Cellwick && xdotool key ctrl+z
    poll 20 slot_is_blank "$QUICK_ROW" "$QUICK_COL" "$QUICK_DIGIT" \
        || { log "one Undo did not show the strike: the pair was not two steps"; return 1; }
    xdotool key ctrl+z
    poll 20 slot_has_ink "$QUICK_ROW" "$QUICK_COL" "$QUICK_DIGIT" \
        || { log "the second Undo did not take the strike back"; return 1; }
    # The hand strike before the pair is still there.
    slot_is_blank "$STRIKE_ROW" "$STRIKE_COL" "$STRIKE_DIGIT" \
        || { log "the Undos went further than the pair"; return 1; }
}

stage_solve()
{
    local i
    for ((i = 0; i < 81; i++)); do
        [ "${PUZZLE:i:1}" = 0 ] || continue
        click_slot $((i / 9)) $((i % 9)) "${SOLUTION:i:1}" 1
        ((i == LAST)) && break
        # The placement must show before the next click, or a lost click goes unnoticed.
        poll 20 cell_has_black $((i / 9)) $((i % 9)) || { log "no digit in cell $i"; return 1; }
    done
}

stage_done_message()
{
    wait_for_window Done 20 || return 1
    screenshot done-message
    [ -e "$OUT/solved.png" ] || window_shot solved
    focus_window Done && xdotool key Return
    wait_gone Done 20
}

stage_undo()
{
    poll 20 cell_has_black "$LAST_ROW" "$LAST_COL" || { log "last digit not shown"; return 1; }
    toolbar_click Undo || return 1
    point_off_board
    poll 20 cell_lacks_black "$LAST_ROW" "$LAST_COL" || { log "Undo left the last digit"; return 1; }
    # The cell is back in play: its candidate for the digit that was placed shows again.
    slot_has_ink "$LAST_ROW" "$LAST_COL" "$LAST_DIGIT" \
        || { log "Undo did not bring candidate $LAST_DIGIT back"; return 1; }
}

stage_save_as()
{
    board_menu "Save As..." 1 1 || return 1
    file_dialog "Save As" "$SAVED" || return 1
    wait_for_file "$SAVED.SUD" 20 || return 1
    [ ! -e "$SAVED" ] || { log "a file without the extension was written"; return 1; }
}

stage_saved_content()
{
    local board problems
    board=${SOLUTION:0:LAST}0${SOLUTION:LAST+1}
    problems=$($XTOOL sud "$SAVED.SUD" 1 "$PUZZLE" "$board") || return 1
    [ -z "$problems" ] || { log "$problems"; return 1; }
    # The undone cell keeps the one candidate that its row, column and box allow.
    problems=$($XTOOL field "$SAVED.SUD" "DIGIT(8,6)" VISIBLE)
    [ "$problems" = 100000000 ] || { log "undone cell: VISIBLE=$problems, expected 100000000"; return 1; }
    cp "$SAVED.SUD" "$OUT/saved.SUD"
}

stage_new()
{
    board_menu New 1 1 || return 1
    point_off_board
    poll 20 board_is_blank || { log "board not empty after New"; return 1; }
}

stage_open()
{
    board_menu "Open..." 0 0 || return 1
    file_dialog Open "$SAVED.SUD" || return 1
    point_off_board
    # Givens are grey, so a digit placed in play (black) shows that the play was restored.
    poll 20 cell_has_black 0 2 || { log "opened board lacks its placed digits"; return 1; }
    cell_lacks_black "$LAST_ROW" "$LAST_COL" || { log "opened board has the undone digit"; return 1; }
}

stage_finish()
{
    focus_window Cellwick
    click_slot "$LAST_ROW" "$LAST_COL" "$LAST_DIGIT" 1
    stage_done_message
}

stage_setup_empties()
{
    toolbar_click Setup || return 1
    point_off_board
    poll 20 board_is_blank || { log "board not empty after Setup"; return 1; }
}

stage_exit()
{
    board_menu Exit 0 0 || return 1
    wait_gone Cellwick 20
}

assistant_stages()
{
    stage "assistant: a session bus with the accessibility bus" stage_assistant_bus
    stage "assistant: start with accessibility on" stage_assistant_start
    stage "assistant: New puzzle at each level, one solution, in play at 0:00" stage_assistant_levels
    stage "assistant: a puzzle played through by hints alone" stage_assistant_hints
    stage "assistant: Check counts a wrong digit and a struck candidate" stage_assistant_check
    stage "assistant: a puzzle played by hints to a chain, drawn on the board" stage_assistant_chain
    stage "assistant: Exit" stage_assistant_exit
}

stage "puzzle has one solution" stage_puzzle_is_sound
if [ "$SCENARIO" = recovery ] || [ "$SCENARIO" = records ] || [ "$SCENARIO" = formats ] \
    || [ "$SCENARIO" = teacher ]; then
    stage "X server" start_xvfb
else
    stage "start" stage_start
fi
if [ "$SCENARIO" = recovery ]; then
    recovery_stages
elif [ "$SCENARIO" = records ]; then
    records_stages
elif [ "$SCENARIO" = formats ]; then
    formats_stages
elif [ "$SCENARIO" = teacher ]; then
    teacher_stages
elif [ "$SCENARIO" = full ] || [ "$SCENARIO" = game ]; then
    stage "main window made, unmapped, under the splash" stage_main_window_made_under_the_splash
    stage "splash, then main window" stage_splash
    stage "givens by click and by key" stage_enter_givens
    stage "play" stage_play
    stage "strike by right click" stage_hand_strike
    stage "two quick right clicks strike and restore" stage_quick_right_clicks
    stage "solve by left clicks" stage_solve
    stage "Done message" stage_done_message
    stage "undo takes the last digit back" stage_undo
    stage "undo more steps" stage_view_undo_steps
    stage "high contrast on by the View menu" stage_view_high_contrast_on
    stage "high contrast off again" stage_view_high_contrast_off
    stage "Appearance: Dark on a light desktop" stage_view_dark_on_a_light_desktop
    stage "dark board in high contrast" stage_view_dark_high_contrast
    stage "Appearance: Light, then Follow the desktop" stage_view_light_again
    stage "redo the steps by both shortcuts" stage_view_redo_steps
    stage "Save As without extension" stage_save_as
    stage "saved file content" stage_saved_content
    stage "New" stage_new
    stage "Open" stage_open
    stage "complete again" stage_finish
    stage "Setup empties the board" stage_setup_empties
    # Keys only from here to Exit: not one mouse event.
    stage "keys: the board has the keyboard after Escape leaves the menu bar" stage_keys_menus_and_escape
    stage "keys: givens by arrows and digits" stage_keys_givens
    stage "keys: F5 plays" stage_keys_play
    stage "keys: solve on the cursor, Enter closes Done" stage_keys_solve
    stage "keys: Ctrl+Z and the digit again" stage_keys_undo
    stage "keys: F2 empties the solved board" stage_keys_setup
    stage "Exit" stage_exit
    # Puzzles in and out: a second run, started with the saved board, takes a generated puzzle.
    stage "first run ended" program_ended_well
    stage "start with the saved board" stage_text_start_with_file
    stage "saved board opened from the command line" stage_text_file_on_the_board
    stage "paste a qqwing puzzle" stage_text_paste
    stage "play the pasted puzzle to the end" stage_text_solve
    stage "copy the puzzle back" stage_text_copy
    stage "Exit the second run" stage_text_exit
    stage "second run ended" program_ended_well
    # GNOME's dark style: a third run, through the gtk3 platform theme.
    stage "start on a dark desktop with the saved board" stage_view_dark_desktop_start
    stage "dark desktop: the board dark from the first frame" stage_view_dark_from_the_first_frame
    stage "dark desktop: Light, then Follow the desktop" stage_view_light_on_a_dark_desktop
    stage "Exit the third run" stage_view_dark_desktop_exit
    stage "third run ended" program_ended_well
    if [ "$SCENARIO" = full ]; then
        # The assistant: a fourth run, read through the accessibility bus as a screen reader
        # reads it.
        assistant_stages
        stage "fourth run ended" program_ended_well
        # The recovery copy: killed runs taken back at the next starts.
        recovery_stages
        # The records of games: a home of their own.
        records_stages
        # The formats players trade: a collection on the command line, a pencil-mark grid
        # pasted.
        formats_stages
    fi
elif [ "$SCENARIO" = assistant ]; then
    stage "main window" stage_main_window
    stage "close box" stage_close_box
    stage "first run ended" program_ended_well
    assistant_stages
else
    stage "main window" stage_main_window
    stage "close box" stage_close_box
fi
stage "program ended" program_ended_well
if [ "$SCENARIO" = full ] || [ "$SCENARIO" = game ] || [ "$SCENARIO" = basic ]; then
    stage "window place: moved and resized, then Exit" stage_place_left
    stage "window place: the next start shows it as it was left" stage_place_restored
fi
if [ "$SCENARIO" = full ] || [ "$SCENARIO" = hostile ]; then
    # Hostile surroundings: each stage starts the program anew and ends it.
    stage "hostile: a FIFO as the settings file" stage_hostile_fifo_settings
    stage "hostile: a 300 MB settings file" stage_hostile_huge_settings
    stage "hostile: a name that is not UTF-8, UTF-8 locale" stage_hostile_odd_name_utf8
    stage "hostile: a name that is not UTF-8, Latin-1 locale" stage_hostile_odd_name_latin1
    stage "hostile: Save over a file changed on disk asks" stage_hostile_changed_on_disk
    stage "hostile: boards that break the rules are refused" stage_hostile_rule_breakers
    stage "hostile: an access list survives a save" stage_hostile_acl_survives
fi

echo "screenshots in $OUT"
[ "$not_run" -gt 0 ] && echo "$not_run stage(s) not run after \"$stopped\" failed"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$not_run" -eq 0 ]
