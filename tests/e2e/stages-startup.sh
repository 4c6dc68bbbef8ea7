# Stages of the start-up for the real-window run (sourced by run.sh): the main window is made
# while the splash screen is up, but stays unmapped until the splash has closed; it opens with
# the size and place it had when the last run ended.

# "ID WIDTH STATE" of every window, mapped or not, whose whole title is NAME; STATE is
# IsViewable, IsUnMapped or IsUnviewable.
windows_named()
{
    local id
    for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
            /^ *Width:/ { w = $2 } /^ *Map State:/ { s = $3 } END { print id, w, s }'
    done
}

# A few looks at the screen while the splash is up, each between two that see the splash: the
# main window (the window titled Cellwick of its full width) exists, and no such window is
# mapped. Ends well before the splash's three seconds are up, for the stages after it.
stage_main_window_made_under_the_splash()
{
    command -v xwininfo >/dev/null || { log "xwininfo is missing (x11-utils)"; return 1; }
    wait_for_window "About Cellwick" 20 || return 1
    local i looks=0 made=0 windows id width state
    for ((i = 0; i < 5; i++)); do
        has_window "About Cellwick" || break
        windows=$(windows_named Cellwick)
        has_window "About Cellwick" || break
        looks=$((looks + 1))
        while read -r id width state; do
            [ -n "$id" ] || continue
            if [ "$state" != IsUnMapped ]; then
                log "window $id \"Cellwick\" is $state while the splash is up"
                return 1
            fi
            [ "${width:-0}" -ge 400 ] && made=1
        done <<<"$windows"
        sleep 0.1
    done
    [ "$looks" -gt 0 ] || { log "the splash went before it could be looked at"; return 1; }
    [ "$made" -eq 1 ] || { log "no main window made while the splash is up: $(windows_named Cellwick)"; return 1; }
}

# The window's size and place between runs, in a home of their own (the other runs keep the
# window as it first opens): moved and resized, then Exit; the next start shows it there, its
# board laid out as always; a place off the screen comes back on it.
PLACE_HOME=
PLACE_LEFT=
# "X Y WIDTH HEIGHT" of the main window.
window_place()
{
    local id X Y WIDTH HEIGHT
    id=$(window_id Cellwick)
    [ -n "$id" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y|WIDTH|HEIGHT)=-?[0-9]+$')"
    echo "$X $Y $WIDTH $HEIGHT"
}
start_in_place_home()
{
    start_program_with "$PLACE_HOME" --
    wait_for_window "About Cellwick" 20 && wait_gone "About Cellwick" 20 &&
        wait_for_window Cellwick 20
}
exit_by_keys()
{
    focus_window Cellwick && xdotool key ctrl+q && wait_gone Cellwick 20 && program_ended_well
}
stage_place_left()
{
    PLACE_HOME=$WORK/place-home
    start_in_place_home || return 1
    local id
    id=$(window_id Cellwick)
    xdotool windowmove --sync "$id" 150 90 && xdotool windowsize --sync "$id" 613 590 || return 1
    poll 10 test "$(window_place)" = "150 90 613 590" ||
        { log "the window is at $(window_place), not moved and resized"; return 1; }
    PLACE_LEFT=$(window_place)
    exit_by_keys
}
stage_place_restored()
{
    start_in_place_home || return 1
    poll 10 test "$(window_place)" = "$PLACE_LEFT" ||
        { log "the window opens at $(window_place), not where it was left: $PLACE_LEFT"; return 1; }
    poll 20 locate_board || { log "no board on the screen"; return 1; }
    [ $((BOARD_W % 27)) -eq 0 ] && [ $((BOARD_H % 27)) -eq 0 ] ||
        { log "the board is ${BOARD_W}x$BOARD_H, not a multiple of 27 each way"; return 1; }
    # Off the screen (a screen taken away since), then the next start.
    xdotool windowmove --sync "$(window_id Cellwick)" 3000 2500 || return 1
    exit_by_keys || return 1
    start_in_place_home || return 1
    local x y w h sw sh
    read -r x y w h < <(window_place)
    read -r sw sh < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
    ((x >= 0 && y >= 0 && x + w <= sw && y + h <= sh)) ||
        { log "the window left off the screen opens at $x,$y ${w}x$h on a ${sw}x$sh screen"; return 1; }
    [ "$w $h" = "613 590" ] || { log "the window came back ${w}x$h, not 613x590"; return 1; }
    exit_by_keys
}
