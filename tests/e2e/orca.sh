#!/usr/bin/env bash
# The run under a real screen reader: Orca with its default settings, its speech captured
# through speech-dispatcher, hears Cellwick while orca.py plays a game by keys (xdotool) and
# checks what Orca says after every key; then, with a history of games written into its records,
# the program starts again and Board > Statistics... is opened by keys, Orca reading its table
# (orca.py --statistics); then Cellwick and Orca in German, with a table of keys. Everything runs
# inside a private D-Bus session with its own AT-SPI bus, X server (Xvfb), home and runtime
# folders. It fails, never skips, when Orca, speech-dispatcher or the program does not start, or
# when Orca says nothing.
#
# Run it alone, after a build (scripts/build.sh):   tests/e2e/orca.sh [PROGRAM]
#   PROGRAM defaults to build/src/cellwick. scripts/test.sh runs it beside the other real-window runs.
#   ORCA_DEBUG=1 also keeps Orca's own debug log (orca-debug.out; it slows Orca down).
#   ORCA_PROBE="key key ..." only presses those keys and prints what Orca says after each.
#   ORCA_LANGUAGES="en de" (the default) are the runs made: English, then German.
# What Orca said (spoken.txt, one utterance a line with its time), the client's report and the
# servers' output go to tests/e2e/out/orca-<date>-<time>-<pid>/ (kept, not in git); by-ear.txt
# there is the English game as heard (a mistake found by Check, a hint followed) with the delay
# from key to speech (median, worst), the figures a report on how Cellwick sounds quotes.
set -uo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$E2E_DIR/../.." && pwd)
PROGRAM=${1:-$ROOT/build/src/cellwick}
ORCA_LANGUAGES=${ORCA_LANGUAGES:-en de}

source "$E2E_DIR/lib.sh"
begin_run orca "$@"
SPEECHD_MODULES=/usr/lib/speech-dispatcher-modules
require orca Xvfb xdotool xdpyinfo dbus-send xclip qqwing orca speech-dispatcher localedef \
    /usr/bin/python3 \
    "$A11Y_BUS_LAUNCHER" "$SPEECHD_MODULES/sd_generic"

# A home, configuration, data and runtime folder of the run's own: Orca finds no settings of
# anyone's and starts with its defaults; speech-dispatcher puts its socket in the runtime
# folder, where Orca's client looks for it.
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_DATA_HOME=$WORK/home/.local/share \
    XDG_CACHE_HOME=$WORK/home/.cache XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

echo "orca: private session bus $DBUS_SESSION_BUS_ADDRESS"
start_xvfb || fail "no X server"
start_a11y_bus || fail "no AT-SPI bus"

# speech-dispatcher with the system's configuration (its punctuation and symbol processing
# included, so the text is what a synthesizer would get) and one output module: the generic
# module running a command that appends each utterance, with the time it was sent, to
# spoken.txt. It splits no text into pieces and plays no sound (ALSA's null device).
SPOKEN=$OUT/spoken.txt
: >"$SPOKEN"
SPEECHD_CONF=$WORK/speechd
mkdir -p "$SPEECHD_CONF/modules" "$OUT/speechd"
cp /etc/speech-dispatcher/speechd.conf "$SPEECHD_CONF/"
cat >>"$SPEECHD_CONF/speechd.conf" <<EOF

# The screen-reader run's own settings.
LogDir "$OUT/speechd"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
EOF
cat >"$SPEECHD_CONF/modules/capture.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\t%s\\\\n' \"\\\$(date +%s.%N)\" \'\$DATA\' >> '$SPOKEN'"
GenericDelimiters "^"
GenericMaxChunkLength 100000
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
AddVoice "en" "MALE1" "capture"
AddVoice "de" "MALE1" "capture"
DefaultVoice "capture"
EOF
speech-dispatcher --run-single --timeout 0 --config-dir "$SPEECHD_CONF" \
    --module-dir "$SPEECHD_MODULES" --log-dir "$OUT/speechd" >"$OUT/speechd.log" 2>&1 &
STARTED_PIDS+=($!)
poll 20 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    fail "speech-dispatcher did not open its socket (see speechd.log)"
log "speech-dispatcher up"

orca_args=()
[ -n "${ORCA_DEBUG:-}" ] && orca_args=(--debug-file "$OUT/orca-debug.out")
# start_orca NAME=VALUE...: Orca with its default settings in the environment given (its
# language is the locale's), ready once it has said so, in any language.
start_orca()
{
    local said
    said=$(wc -l <"$SPOKEN")
    # Orca will not start while another Orca of the same user runs anywhere on the machine (it
    # asks pgrep), so a second run of this script beside this one, or a desktop's reader, would
    # stop it. In a process namespace of its own, with its own /proc, it sees no other. unshare
    # ignores SIGTERM while it waits, so the run ends Orca itself (ORCA_PID), and the namespace
    # with it.
    if unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
        env "$@" unshare --pid --fork --mount-proc --kill-child orca "${orca_args[@]}" \
            >>"$OUT/orca.log" 2>&1 &
        STARTED_PIDS+=($!)
        poll 10 pgrep -P "$!" >/dev/null || fail "Orca did not start in its process namespace"
        ORCA_PID=$(pgrep -P "$!")
    else
        log "no process namespace for Orca: another Orca running on this machine would stop it"
        env "$@" orca "${orca_args[@]}" >>"$OUT/orca.log" 2>&1 &
        ORCA_PID=$!
    fi
    STARTED_PIDS+=("$ORCA_PID")
    # Orca says so when it is ready ("Screen reader on"); one that ended says why in its output.
    orca_ready_or_gone() { [ "$(wc -l <"$SPOKEN")" -gt "$said" ] || ! kill -0 "$ORCA_PID"; }
    poll 60 orca_ready_or_gone
    [ "$(wc -l <"$SPOKEN")" -gt "$said" ] ||
        fail "Orca did not start or said nothing: $(tail -n 3 "$OUT/orca.log") (see orca.log, speechd.log)"
    log "Orca up: $(cut -f2 "$SPOKEN" | tail -n 1)"
}
# stop_orca: ends the Orca start_orca started, and waits until it is gone.
stop_orca()
{
    kill "$ORCA_PID" 2>/dev/null
    poll 10 eval '! kill -0 "$ORCA_PID"' || kill -9 "$ORCA_PID" 2>/dev/null
}
status=0
if [[ " $ORCA_LANGUAGES " == *" en "* || -n "${ORCA_PROBE:-}" ]]; then
    start_orca LANG=C.UTF-8
    start_program_with "$WORK/home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 --
    /usr/bin/python3 "$E2E_DIR/orca.py" "$SPOKEN" ${ORCA_PROBE:+--probe "$ORCA_PROBE"} 2>&1 |
        tee "$OUT/client.log"
    status=${PIPESTATUS[0]}
    kill -0 "$ORCA_PID" 2>/dev/null || { status=1; echo "FAILED: Orca ended during the run"; }
    if [ "$status" -eq 0 ] && [ -z "${ORCA_PROBE:-}" ] && ! program_ended_well; then
        status=1
        echo "FAILED: the program did not end well after Exit"
    fi
    # Statistics by ear: the records hold the game just played; a history goes in beside it, and a
    # second start of the program opens Board > Statistics... by keys.
    RECORDS=$XDG_DATA_HOME/Cellwick/records.sqlite
    if [ "$status" -eq 0 ] && [ -z "${ORCA_PROBE:-}" ]; then
        if ! /usr/bin/python3 "$E2E_DIR/records.py" seed "$RECORDS"; then
            status=1
            echo "FAILED: no history written into $RECORDS"
        fi
    fi
    if [ "$status" -eq 0 ] && [ -z "${ORCA_PROBE:-}" ]; then
        heard_before=$(stat -c %s "$SPOKEN")
        start_program_with "$WORK/home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 --
        /usr/bin/python3 "$E2E_DIR/orca.py" "$SPOKEN" --statistics "$RECORDS" "$heard_before" 2>&1 |
            tee -a "$OUT/client.log"
        status=${PIPESTATUS[0]}
        kill -0 "$ORCA_PID" 2>/dev/null || { status=1; echo "FAILED: Orca ended during the run"; }
        if [ "$status" -eq 0 ] && ! program_ended_well; then
            status=1
            echo "FAILED: the program did not end well after Exit"
        fi
    fi
    stop_orca
fi

# Then Cellwick in German, heard by Orca in German (its voice's language and its own words are
# its locale's), both under a locale of the run's own (as l10n.sh makes them), Cellwick in a
# home of its own.
if [ "$status" -eq 0 ] && [ -z "${ORCA_PROBE:-}" ] && [[ " $ORCA_LANGUAGES " == *" de "* ]]; then
    LOCALES=$WORK/locales
    mkdir -p "$LOCALES"
    localedef -i de_DE -f UTF-8 "$LOCALES/de_DE.UTF-8" >>"$OUT/localedef.log" 2>&1 ||
        [ -d "$LOCALES/de_DE.UTF-8" ] || fail "no de_DE.UTF-8 locale (package locales)"
    echo "orca: German"
    start_orca LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= LOCPATH="$LOCALES"
    start_program_with "$WORK/home-de" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=de_DE.UTF-8 \
        LANGUAGE= LC_ALL= LC_MESSAGES= LOCPATH="$LOCALES" --
    /usr/bin/python3 "$E2E_DIR/orca.py" "$SPOKEN" --german 2>&1 | tee -a "$OUT/client.log"
    status=${PIPESTATUS[0]}
    kill -0 "$ORCA_PID" 2>/dev/null || { status=1; echo "FAILED: Orca ended during the run"; }
    if [ "$status" -eq 0 ] && ! program_ended_well; then
        status=1
        echo "FAILED: the program did not end well after Exit, in German"
    fi
fi
[ -s "$OUT/by-ear.txt" ] && echo "the game by ear and the delays from key to speech: $OUT/by-ear.txt"
echo "output in $OUT"
exit "$status"
