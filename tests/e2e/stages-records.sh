# Stages of the real-window run for the records of games (sourced by run.sh; E2E_SCENARIO=records):
# a game finished by keys is in the database and in Statistics with its level and best time; two
# copies finishing at once both count; a damaged database is kept aside and a new one takes the
# next game; eight weeks of games (records.py) in Statistics, its tables and its chart, whose
# pictures are docs/statistics.png and docs/statistics-chart.png. They use run.sh's puzzle,
# keys_fill of stages-keys.sh and lib.sh.

RCD_HOME=$WORK/records-home
RCD_DB=$RCD_HOME/.local/share/Cellwick/records.sqlite

# rcd_sql SQL: the first column of each row of SQL on the records, one a line.
rcd_sql()
{
    /usr/bin/python3 - "$RCD_DB" "$1" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1], timeout=10)
for row in db.execute(sys.argv[2]):
    print(row[0])
PY
}

# The answers of every empty cell but the last one, and of the last one alone.
rcd_answers_but_last() { local a; a=$(keys_answers); echo "${a:0:LAST}0${a:LAST+1}"; }
rcd_answer_last() { local i out=""; for ((i = 0; i < 81; i++)); do if ((i == LAST)); then out+=${SOLUTION:i:1}; else out+=0; fi; done; echo "$out"; }

# How many visible windows have the whole title NAME; and whether the records hold N games.
rcd_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
rcd_at_least() { [ "$(rcd_windows "$1")" -ge "$2" ]; }
rcd_games_are() { [ "$(rcd_sql 'SELECT count(*) FROM games' 2>/dev/null)" = "$1" ]; }

rcd_start()
{
    start_program_with "$RCD_HOME" -- || return 1
    wait_for_window Cellwick 30 && wait_gone "About Cellwick" 20
}

# A game by keys in the focused window up to its last digit.
rcd_play_but_last()
{
    keys_fill "$PUZZLE"
    xdotool key F5
    keys_fill "$(rcd_answers_but_last)"
}

rcd_close_done()
{
    wait_for_window Done 20 || return 1
    focus_window Done && xdotool key Return
}

stage_rcd_start() { rcd_start && focus_window Cellwick; }

stage_rcd_game_by_keys()
{
    rcd_play_but_last
    keys_fill "$(rcd_answer_last)"
    wait_for_window Done 20 || return 1
    window_shot records-done
    rcd_close_done || return 1
    wait_gone Done 20
}

stage_rcd_game_in_the_database()
{
    poll 20 test -s "$RCD_DB" || { log "no records at $RCD_DB"; return 1; }
    local rows
    rows=$(rcd_sql "SELECT outcome || ' ' || level || ' ' || (time_ms >= 0) FROM games")
    [ "$rows" = "solved-without-help Easy 1" ] || { log "records hold: $rows"; return 1; }
}

stage_rcd_statistics()
{
    focus_window Cellwick || return 1
    board_menu "Statistics..." 1 1 || return 1
    wait_for_window Statistics 20 || return 1
    sleep 1
    local id WIDTH HEIGHT X Y
    id=$(window_id Statistics)
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
    grab && convert "$WORK/frame.ppm" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$OUT/statistics-first.png"
    xdotool windowfocus --sync "$id" && xdotool key Escape
    wait_gone Statistics 20
}

# rcd_dialog_shot NAME: $OUT/NAME.png, the Statistics dialog alone.
rcd_dialog_shot()
{
    local id WIDTH HEIGHT X Y
    id=$(window_id Statistics)
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
    grab && convert "$WORK/frame.ppm" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$OUT/$1.png"
}

# How many pixels of the chart's first line colour (its light look's) the frame shows.
rcd_chart_pixels()
{
    grab && convert "$WORK/frame.ppm" -fill black +opaque 'rgb(0,114,178)' -fill white \
        -opaque 'rgb(0,114,178)' -format '%[fx:round(mean*w*h)]' info:
}

# Eight weeks of games in records of their own, made by the program and then written by
# records.py: Statistics lists each level, and its second tab draws their lines. The pictures
# for docs/ are taken here.
RCD_HISTORY_HOME=$WORK/records-history
stage_rcd_history()
{
    local db=$RCD_HISTORY_HOME/.local/share/Cellwick/records.sqlite before after
    start_program_with "$RCD_HISTORY_HOME" -- || return 1
    wait_for_window Cellwick 30 && wait_gone "About Cellwick" 20 || return 1
    poll 20 test -s "$db" || { log "no records at $db"; return 1; }
    end_program || return 1
    /usr/bin/python3 "$E2E_DIR/records.py" seed "$db" || return 1
    start_program_with "$RCD_HISTORY_HOME" -- || return 1
    wait_for_window Cellwick 30 && wait_gone "About Cellwick" 20 || return 1
    board_menu "Statistics..." 0 0 || return 1
    wait_for_window Statistics 20 || return 1
    sleep 1
    rcd_dialog_shot statistics
    before=$(rcd_chart_pixels)
    # The second tab by its key: the chart of the best time of each day, and its table.
    focus_window Statistics && xdotool key alt+t
    sleep 1
    after=$(rcd_chart_pixels)
    rcd_dialog_shot statistics-chart
    # The first level's line and markers in its colour, which nothing else in the window has.
    [ "$after" -gt $((before + 300)) ] || { log "no chart line drawn: $before pixels of its colour before the tab, $after after"; return 1; }
    focus_window Statistics && xdotool key Escape
    wait_gone Statistics 20 || return 1
    end_program
}

stage_rcd_exit() { end_program; }

# Two copies, each a game by keys up to its last digit; then the last digit in one and at once
# in the other.
stage_rcd_two_copies_at_once()
{
    rcd_start || return 1
    local first=$PROGRAM_PID ids id
    focus_window Cellwick && rcd_play_but_last
    start_program_with "$RCD_HOME" -- || return 1
    poll 30 rcd_at_least Cellwick 2 || { log "no second window"; return 1; }
    wait_gone "About Cellwick" 20 || return 1
    ids=$(xdotool search --onlyvisible --name '^Cellwick$')
    # The newer window is the second copy's: play it up to the last digit too.
    id=$(echo "$ids" | tail -n 1)
    xdotool windowfocus --sync "$id" && rcd_play_but_last
    sleep 1
    # The last digit in each, one right after the other: the Done box of the first takes the
    # keyboard as it opens, so the second waits for it.
    local n=0
    for id in $ids; do
        n=$((n + 1))
        xdotool windowfocus --sync "$id" && keys_fill "$(rcd_answer_last)"
        poll 20 rcd_at_least Done "$n" || { log "no Done box in copy $n"; return 1; }
    done
    poll 20 rcd_at_least Done 2 || { log "not two Done boxes: $(list_windows)"; return 1; }
    for id in $(xdotool search --onlyvisible --name '^Done$'); do
        xdotool windowfocus --sync "$id" && xdotool key Return
    done
    wait_gone Done 20 || return 1
    poll 20 rcd_games_are 3 || { log "records hold $(rcd_sql 'SELECT count(*) FROM games') games"; return 1; }
    for id in $(xdotool search --onlyvisible --name '^Cellwick$'); do
        $XTOOL close "$id"
    done
    wait_gone Cellwick 20 || return 1
    wait "$first" "$PROGRAM_PID"
}

stage_rcd_damaged()
{
    rm -f "$RCD_DB-wal" "$RCD_DB-shm"
    printf 'this is no database\n' >"$RCD_DB"
    rcd_start || return 1
    # Said once, at the start.
    wait_for_window Statistics 20 || return 1
    focus_window Statistics && xdotool key Return
    wait_gone Statistics 20 || return 1
    ls "$RCD_HOME"/.local/share/Cellwick/records-damaged-*.sqlite >/dev/null 2>&1 || { log "nothing kept aside"; return 1; }
    focus_window Cellwick && rcd_play_but_last && keys_fill "$(rcd_answer_last)"
    rcd_close_done || return 1
    wait_gone Done 20 || return 1
    poll 20 rcd_games_are 1 || { log "the new records hold $(rcd_sql 'SELECT count(*) FROM games') games"; return 1; }
    end_program
}

records_stages()
{
    stage "records: start" stage_rcd_start
    stage "records: a game by keys" stage_rcd_game_by_keys
    stage "records: the game in the database" stage_rcd_game_in_the_database
    stage "records: Statistics" stage_rcd_statistics
    stage "records: Exit" stage_rcd_exit
    stage "records: two copies finishing at once both count" stage_rcd_two_copies_at_once
    stage "records: a damaged database kept aside, a new one takes the next game" stage_rcd_damaged
    stage "records: eight weeks of games in Statistics and its chart" stage_rcd_history
}
