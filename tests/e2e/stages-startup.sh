# Stages of the start-up for the real-window run (sourced by run.sh): the main window is made
# while the splash screen is up, but stays unmapped until the splash has closed.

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
