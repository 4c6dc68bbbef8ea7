# Stages of the real-window run for hostile surroundings (sourced by run.sh): a FIFO and a
# 300 MB file in the settings file's place, a file name that is not UTF-8 under a UTF-8 and a
# Latin-1 locale, a save over a file another program has changed, boards that break the rules,
# and an access control list that must survive a save. Each stage starts the program anew in a
# home of its own and ends it by its close box.

# hostile_board: a complete board of the solution's digits, none of them given (so all drawn
# black), at $HOSTILE_BOARD.
HOSTILE_BOARD=""
hostile_board()
{
    [ -n "$HOSTILE_BOARD" ] && return 0
    HOSTILE_BOARD=$WORK/hostile-board.SUD
    local b c r k
    {
        printf '[GENERAL]\r\nMODE=3\r\nTIME=61000\r\n'
        for b in 0 1 2 3 4 5 6 7 8; do
            for c in 0 1 2 3 4 5 6 7 8; do
                r=$((3 * (b / 3) + c / 3)) k=$((3 * (b % 3) + c % 3))
                printf '[DIGIT(%d,%d)]\r\nSELECTED=%s\r\nGIVEN=0\r\nVISIBLE=000000000\r\n' \
                    "$b" "$c" "${SOLUTION:9*r+k:1}"
            done
        done
    } >"$HOSTILE_BOARD"
}

# The main window within 8 s of the start: the splash's 3 s and time to spare, where a settings
# file that blocks or is read whole would keep it away for ever or for long.
main_window_within_8_s()
{
    local start=$SECONDS
    poll 8 has_window Cellwick || { log "no main window 8 s after the start; windows: $(list_windows)"; return 1; }
    log "main window after about $((SECONDS - start)) s"
}

stage_hostile_fifo_settings()
{
    local home=$WORK/fifo-home
    mkdir -p "$home/.config/Cellwick"
    mkfifo "$home/.config/Cellwick/Cellwick.conf" || return 1
    start_program_with "$home" --
    main_window_within_8_s || return 1
    end_program || return 1
    [ -p "$home/.config/Cellwick/Cellwick.conf" ] || { log "the FIFO was replaced"; return 1; }
    grep -q "not a regular file; the settings are the defaults" "$OUT/program.log" \
        || { log "no word on standard error about the settings file"; return 1; }
}

stage_hostile_huge_settings()
{
    local home=$WORK/huge-home conf
    conf=$home/.config/Cellwick/Cellwick.conf
    mkdir -p "$home/.config/Cellwick"
    # 300 MB of settings text: a first line that a reader would take, then blank lines.
    printf '[View]\nHighContrast=true\n' >"$conf"
    truncate -s 300M "$conf" || return 1
    start_program_with "$home" --
    main_window_within_8_s || return 1
    end_program || return 1
    [ "$(stat -c %s "$conf")" -eq $((300 * 1024 * 1024)) ] || { log "the settings file changed"; return 1; }
}

# A Latin-1 locale of this run's own, where the system has none.
latin1_locale()
{
    LATIN1_DIR=$WORK/locales
    [ -d "$LATIN1_DIR/en_US.ISO-8859-1" ] && return 0
    command -v localedef >/dev/null || { log "localedef is missing"; return 1; }
    mkdir -p "$LATIN1_DIR"
    localedef -i en_US -f ISO-8859-1 "$LATIN1_DIR/en_US.ISO-8859-1" >>"$OUT/localedef.log" 2>&1 \
        || [ -d "$LATIN1_DIR/en_US.ISO-8859-1" ] || { log "no Latin-1 locale (package locales)"; return 1; }
}

# open_odd_name LOCALE [LOCPATH]: a board under a name that is not UTF-8, from the
# command line; the title shows the name with Qt's replacement characters, and the board is
# the file's.
ODD_NAME=$'\xff\xfe-caf\xe9.SUD'
open_odd_name()
{
    local folder=$WORK/odd-$1
    mkdir -p "$folder"
    hostile_board && cp "$HOSTILE_BOARD" "$folder/$ODD_NAME" || return 1
    start_program_with "$WORK/odd-home" LC_ALL="$1" ${2:+LOCPATH="$2"} -- "$folder/$ODD_NAME"
    wait_for_window "About Cellwick" 20 || return 1
    wait_gone "About Cellwick" 20 || return 1
    has_window Open && { log "an \"Open\" message came instead of the board"; return 1; }
    wait_for_title $'\xef\xbf\xbd\xef\xbf\xbd-caf\xef\xbf\xbd.SUD - Cellwick' 20 || return 1
    poll 20 locate_board || { log "no board on the screen"; return 1; }
    focus_window Cellwick || return 1
    point_off_board
    poll 20 cell_has_black 0 2 || { log "the board lacks the file's digits"; return 1; }
    end_program
}

stage_hostile_odd_name_utf8() { open_odd_name C.UTF-8; }

stage_hostile_odd_name_latin1()
{
    latin1_locale || return 1
    open_odd_name en_US.ISO-8859-1 "$LATIN1_DIR"
}

sum_of() { sha256sum "$1" | cut -d' ' -f1; }

stage_hostile_changed_on_disk()
{
    local file=$WORK/changed/board.SUD theirs
    mkdir -p "$WORK/changed"
    hostile_board && cp "$HOSTILE_BOARD" "$file" || return 1
    start_program_with "$WORK/changed-home" -- "$file"
    wait_for_title "board.SUD - Cellwick" 30 || return 1
    # Another program rewrites the file: the same board with another time.
    sed 's/^TIME=.*/TIME=999\r/' "$HOSTILE_BOARD" >"$file.new" && mv "$file.new" "$file"
    theirs=$(sum_of "$file")
    focus_window Cellwick && xdotool key ctrl+s
    wait_for_window Save 20 || return 1
    screenshot changed-on-disk-question
    # Asked, and nothing written before the answer; No keeps their file.
    [ "$(sum_of "$file")" = "$theirs" ] || { log "the file was written before the answer"; return 1; }
    focus_window Save && xdotool key Escape
    wait_gone Save 20 || return 1
    sleep 0.5
    [ "$(sum_of "$file")" = "$theirs" ] || { log "No wrote the file"; return 1; }
    # Yes replaces it with this board.
    focus_window Cellwick && xdotool key ctrl+s
    wait_for_window Save 20 || return 1
    focus_window Save && xdotool key Return
    wait_gone Save 20 || return 1
    poll 20 sh -c "[ \"\$(sha256sum '$file' | cut -d' ' -f1)\" != '$theirs' ]" \
        || { log "Yes did not write the file"; return 1; }
    grep -q '^TIME=999' "$file" && { log "the file still holds the other program's time"; return 1; }
    end_program
}

# refused_from_command_line FILE: the program started with FILE says so in an "Open" message
# over the main window, whose board stays the empty one.
refused_from_command_line()
{
    start_program_with "$WORK/rules-home" -- "$1"
    wait_for_window Open 30 || return 1
    screenshot "refused-$(basename "$1" .SUD)"
    focus_window Open && xdotool key Return
    wait_gone Open 20 || return 1
    title_is Cellwick || { log "title \"$(main_title)\": the board was replaced"; return 1; }
    poll 20 locate_board && point_off_board && poll 20 board_is_blank \
        || { log "the board is not the empty one it was"; return 1; }
    end_program
}

# A board with two 5s in row 1 and a board in mode 7 are refused.
stage_hostile_rule_breakers()
{
    local folder=$WORK/rules b c
    mkdir -p "$folder"
    printf '[GENERAL]\r\nMODE=1\r\n[DIGIT(0,0)]\r\nSELECTED=5\r\n[DIGIT(1,0)]\r\nSELECTED=5\r\n' \
        >"$folder/twice.SUD"
    {
        printf '[GENERAL]\r\nMODE=7\r\nTIME=0\r\n'
        for b in 0 1 2 3 4 5 6 7 8; do
            for c in 0 1 2 3 4 5 6 7 8; do
                printf '[DIGIT(%d,%d)]\r\nSELECTED=0\r\nGIVEN=0\r\nVISIBLE=111111111\r\n' "$b" "$c"
            done
        done
    } >"$folder/mode7.SUD"
    refused_from_command_line "$folder/twice.SUD" && refused_from_command_line "$folder/mode7.SUD"
}

stage_hostile_acl_survives()
{
    local folder=$WORK/acl file inode
    command -v setfacl >/dev/null || { log "setfacl is missing (package acl)"; return 1; }
    mkdir -p "$folder"
    file=$folder/shared.SUD
    hostile_board && cp "$HOSTILE_BOARD" "$file" || return 1
    setfacl -m u:nobody:rw "$file" || { log "this file system takes no access lists"; return 1; }
    inode=$(stat -c %i "$file")
    start_program_with "$WORK/acl-home" -- "$file"
    wait_for_title "shared.SUD - Cellwick" 30 || return 1
    focus_window Cellwick && xdotool key ctrl+s
    poll 20 sh -c "[ \"\$(stat -c %i '$file')\" != '$inode' ]" || { log "no save happened"; return 1; }
    getfacl --omit-header "$file" 2>/dev/null | grep -q '^user:nobody:rw-$' \
        || { log "the access list after the save: $(getfacl --omit-header "$file" 2>&1 | tr '\n' ' ')"; return 1; }
    end_program
}
