#!/usr/bin/env bash
# The language run: Cellwick under German and French locales of this run's own (localedef, from
# the locales package), on an X server of its own (Xvfb) with a private D-Bus session and the
# AT-SPI bus. For each language: the command line's help is translated; the splash screen's
# title is; every menu title, menu item and toolbar button of the real window, read by an AT-SPI
# client (l10n.py), differs from the English run's; the language's accelerator opens its menu
# and the English one opens none; then the program ends cleanly.
#
# Run it alone, after a build (scripts/build.sh):   tests/e2e/l10n.sh [PROGRAM]
#   PROGRAM defaults to build/src/cellwick. scripts/test.sh runs it beside the other real-window runs.
# The program's and the servers' output go to tests/e2e/out/l10n-<date>-<time>-<pid>/ (kept,
# not in git), with a screenshot of each language's open menu. The exit status is 0 only when
# every language passed.
set -uo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$E2E_DIR/../.." && pwd)
PROGRAM=${1:-$ROOT/build/src/cellwick}

source "$E2E_DIR/lib.sh"
begin_run l10n "$@"
require l10n Xvfb xdotool xdpyinfo dbus-send localedef /usr/bin/python3 "$A11Y_BUS_LAUNCHER"
require_pyatspi l10n

# The run's own locales, whatever the system has generated.
LOCALES=$WORK/locales
mkdir -p "$LOCALES"
for locale in de_DE fr_FR; do
    localedef -i "$locale" -f UTF-8 "$LOCALES/$locale.UTF-8" >>"$OUT/localedef.log" 2>&1 \
        || [ -d "$LOCALES/$locale.UTF-8" ] || fail "no $locale.UTF-8 locale (package locales)"
done

echo "l10n: private session bus $DBUS_SESSION_BUS_ADDRESS"
start_xvfb || fail "no X server"
start_a11y_bus || fail "no AT-SPI bus"

# run_in LANG [ARGUMENT...]: the program under that locale, with the AT-SPI bridge on, in a
# home of its own.
run_in()
{
    local lang=$1
    shift
    start_program_with "$WORK/home-$lang" LANG="$lang" LANGUAGE= LC_ALL= LC_MESSAGES= \
        LOCPATH="$LOCALES" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 -- "$@"
}

# A window whose title is NAME exactly (the main window's title is the program's name in
# every language).
titled() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# read_language LANG SPLASH_TITLE MODE ARGS...: starts the program in LANG, waits for its splash
# (titled SPLASH_TITLE) and main window, and runs l10n.py MODE ARGS on it.
read_language()
{
    local lang=$1 splash=$2
    shift 2
    run_in "$lang"
    poll 30 titled "$splash" || { log "no splash screen titled \"$splash\"; windows: $(list_windows)"; return 1; }
    wait_gone "$splash" 20 || return 1
    wait_for_window Cellwick 20 || return 1
    /usr/bin/python3 "$E2E_DIR/l10n.py" "$@" 2>&1 | tee -a "$OUT/client.log"
    return "${PIPESTATUS[0]}"
}

# alt_opens KEY: whether Alt+KEY opens a menu of the main window (closed again with Escape).
alt_opens()
{
    local opened=1
    focus_window Cellwick || return 2
    xdotool key "alt+$1"
    poll 3 menu_open && opened=0
    xdotool key Escape Escape
    poll 10 menu_closed
    return "$opened"
}

status=0
echo "l10n: English, for the texts to compare with"
read_language C.UTF-8 "About Cellwick" SAVE "$WORK/english.json" || fail "English run"
end_program || fail "English run did not end"

# language LANG CODE SPLASH ALT: one language's checks.
language()
{
    local lang=$1 code=$2 splash=$3 key=$4 help
    echo "l10n: $lang"
    help=$(env LANG="$lang" LANGUAGE= LC_ALL= LOCPATH="$LOCALES" "$PROGRAM" --help 2>&1)
    printf '%s\n' "$help" >"$OUT/help-$code.txt"
    if grep -Eq 'Usage:|Options:|Print this help' <<<"$help" || [ -z "$help" ]; then
        log "the --help text is English: $help"
        return 1
    fi
    log "--help: $(head -n 2 <<<"$help" | tr '\n' ' ')"
    read_language "$lang" "$splash" CHECK "$code" "$WORK/english.json" || return 1
    alt_opens "$key" || { log "Alt+$key opens no menu"; return 1; }
    focus_window Cellwick && xdotool key "alt+$key" && poll 3 menu_open && screenshot "menu-$code"
    xdotool key Escape Escape
    poll 10 menu_closed
    if alt_opens b; then
        log "Alt+B, the English Board menu's key, still opens a menu"
        return 1
    fi
    end_program
}

language de_DE.UTF-8 de "Über Cellwick" s || status=1
language fr_FR.UTF-8 fr "À propos de Cellwick" g || status=1

echo "output in $OUT"
if [ "$status" -eq 0 ]; then
    echo "l10n: passed"
else
    echo "l10n: FAILED"
fi
exit "$status"
