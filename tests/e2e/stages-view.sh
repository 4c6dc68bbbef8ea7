# Stages of the real-window run for Redo and the board's looks; sourced by run.sh. They run on
# the board the solve left, with the last cell undone, and leave it so: a few more steps are
# undone by the Board menu, high contrast is switched on and off and the board made dark and
# light again by the View menu (keys only), and the steps are redone by both Redo shortcuts.
# A run of its own on GNOME's dark style then checks the board dark from its first frame.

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

# view_lines [R,G,B]: the runs of black (or of R,G,B) across the lines between boxes and the rim.
view_lines()
{
    grab && $LOOKTOOL lines "$WORK/frame.ppm" "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" "$@"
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

# ---- View › Appearance: the dark board on a light desktop, and on a dark one ----

DARK_LINE=184,184,184 # the dark look's lines between boxes
DARK_HIGH_LINE=255,255,255

view_shade() { grab && $XTOOL shade "$WORK/frame.ppm"; }
view_shade_is() { [ "$(view_shade)" = "$1" ]; }

# view_appearance KEY: opens "&View" with Alt+V, its "&Appearance" submenu with A, and takes the
# item of mnemonic KEY (f: Follow the desktop, l: Light, d: Dark).
view_appearance()
{
    focus_window Cellwick || return 1
    xdotool key alt+v
    poll 20 menu_open || { log "the View menu did not open; windows: $(list_windows)"; return 1; }
    xdotool key a
    poll 20 eval '[ "$(cellwick_windows)" -ge 3 ]' \
        || { log "the Appearance submenu did not open; windows: $(list_windows)"; return 1; }
    xdotool key "$1"
    poll 20 menu_closed || { log "the menus stayed open"; return 1; }
}

# view_appearance_setting VALUE: the program has kept Appearance=VALUE in its settings file.
view_appearance_setting()
{
    grep -qx "Appearance=$1" "$WORK/home/.config/Cellwick/Cellwick.conf" 2>/dev/null
}

# view_dark_contrast NAME LINE DIGITS GIVENS: measures the dark board's texts on the screen, logs
# the figures and checks them (candidates 4.5:1, digits 7:1).
view_dark_contrast()
{
    local figures
    figures=$($LOOKTOOL contrast "$WORK/frame.ppm" "$BOARD_X" "$BOARD_Y" "$BOARD_W" "$BOARD_H" \
        "$3" "$4" "$2") || return 1
    log "measured contrast, $1: $figures"
    [[ $figures =~ candidate=([0-9.]+)\ placed=([0-9.]+)\ given=([0-9.]+) ]] || return 1
    awk -v c="${BASH_REMATCH[1]}" -v p="${BASH_REMATCH[2]}" -v g="${BASH_REMATCH[3]}" \
        'BEGIN { exit !(c >= 4.5 && p >= 7 && g >= 7) }' || { log "contrast too low"; return 1; }
}

# The light board as it is before Dark, to compare with the board after Light.
VIEW_LIGHT_BOARD=""
view_board_crop()
{
    convert "$WORK/frame.ppm" -crop "${BOARD_W}x${BOARD_H}+${BOARD_X}+${BOARD_Y}" +repage \
        "$WORK/$1.ppm" && md5sum <"$WORK/$1.ppm" | cut -d' ' -f1
}

# On the light desktop of the first run: Dark turns the board dark at once, with its figures.
stage_view_dark_on_a_light_desktop()
{
    point_off_board
    poll 20 view_shade_is light || { log "the board is not light before Dark: $(view_shade)"; return 1; }
    VIEW_LIGHT_BOARD=$(view_board_crop light-before) || return 1
    view_appearance d || return 1
    poll 20 view_shade_is dark || { log "Dark left the board $(view_shade)"; return 1; }
    [[ $(view_lines "$DARK_LINE") == "between=3 rim=0" ]] \
        || { log "the dark board's lines between boxes: $(view_lines "$DARK_LINE")"; return 1; }
    view_dark_contrast dark "$DARK_LINE" "$(view_digits "$VIEW_STEPS")" "$PUZZLE" || return 1
    poll 20 view_appearance_setting dark || { log "the setting was not kept"; return 1; }
    window_shot dark-on-a-light-desktop
}

# High contrast on the dark board: white lines between boxes and round it, figures kept.
stage_view_dark_high_contrast()
{
    view_toggle_high_contrast || return 1
    point_off_board
    poll 20 eval '[[ $(view_lines "$DARK_HIGH_LINE") =~ ^between=([0-9]+)\ rim=([0-9]+)$ ]] && ((BASH_REMATCH[1] >= 3 && BASH_REMATCH[2] >= 3))' \
        || { log "no white lines between boxes: $(view_lines "$DARK_HIGH_LINE")"; return 1; }
    log "lines: $(view_lines "$DARK_HIGH_LINE")"
    view_dark_contrast "dark, high contrast" "$DARK_HIGH_LINE" "$(view_digits "$VIEW_STEPS")" \
        "$PUZZLE" || return 1
    window_shot dark-high-contrast
    view_toggle_high_contrast || return 1
    poll 20 eval '[ "$(view_lines "$DARK_HIGH_LINE")" = "between=0 rim=0" ]' \
        || { log "high contrast stayed on"; return 1; }
}

# Light brings the light board back as it was, pixel for pixel; Follow the desktop keeps it light
# on this desktop, and is what the next run starts with.
stage_view_light_again()
{
    local after
    view_appearance l || return 1
    point_off_board
    poll 20 view_shade_is light || { log "Light left the board $(view_shade)"; return 1; }
    after=$(view_board_crop light-after) || return 1
    [ "$after" = "$VIEW_LIGHT_BOARD" ] || { log "the light board differs from before Dark"; return 1; }
    poll 20 view_appearance_setting light || { log "the setting was not kept"; return 1; }
    view_appearance f || return 1
    poll 20 view_appearance_setting desktop || { log "the setting was not kept"; return 1; }
    view_shade_is light || { log "Follow the desktop made the board $(view_shade)"; return 1; }
}

# A third run on GNOME's dark style, through Qt's gtk3 platform theme, with the saved board.
stage_view_dark_desktop_start()
{
    [ -s "$SAVED.SUD" ] || { log "no saved board at $SAVED.SUD"; return 1; }
    [ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so ] \
        || [ -n "$(find /usr/lib -path '*qt6/plugins/platformthemes/libqgtk3.so' 2>/dev/null)" ] \
        || { log "Qt's gtk3 platform theme is missing (qt6-gtk-platformtheme)"; return 1; }
    start_program_with "$WORK/home" QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark -- "$SAVED.SUD"
    wait_for_window "About Cellwick" 20 || return 1
}

# From the splash's close on, every frame that shows a board shows it dark, the first one too.
view_first_board()
{
    local shade
    shade=$(view_shade) || return 1
    case $shade in
        dark) return 0 ;;
        none) return 1 ;;
        *) log "a $shade board showed"; VIEW_SAW_LIGHT=1; return 0 ;;
    esac
}
stage_view_dark_from_the_first_frame()
{
    VIEW_SAW_LIGHT=0
    poll 20 view_first_board || { log "no board showed: $(view_shade)"; return 1; }
    [ "$VIEW_SAW_LIGHT" = 0 ] || return 1
    wait_for_title "$(basename "$SAVED.SUD") - Cellwick" 20 || return 1
    poll 20 locate_board dark || { log "the dark board could not be located"; return 1; }
    focus_window Cellwick || return 1
    point_off_board
    poll 20 view_shade_is dark || { log "the board is $(view_shade)"; return 1; }
    view_dark_contrast "dark desktop" "$DARK_LINE" "${SOLUTION:0:LAST}0${SOLUTION:LAST+1}" \
        "$PUZZLE" || return 1
    window_shot dark
}

# On the dark desktop, Light shows the light board and Follow the desktop the dark one again.
stage_view_light_on_a_dark_desktop()
{
    view_appearance l || return 1
    point_off_board
    poll 20 view_shade_is light || { log "Light left the board $(view_shade)"; return 1; }
    window_shot light-on-a-dark-desktop
    view_appearance f || return 1
    poll 20 view_shade_is dark || { log "Follow the desktop left the board $(view_shade)"; return 1; }
    poll 20 view_appearance_setting desktop || { log "the setting was not kept"; return 1; }
}

stage_view_dark_desktop_exit()
{
    # The opened board is in play with no history: Restart play enabled, Undo not.
    board_menu Exit 1 0 || return 1
    wait_gone Cellwick 20
}
