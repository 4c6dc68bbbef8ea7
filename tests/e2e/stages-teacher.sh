# Stages of the real-window run for the teacher (E2E_SCENARIO=teacher): like the assistant's
# run (a session bus of its own, the program with accessibility on), worked with keys and read
# by teacher.py as a screen reader reads it: Check says why a digit is wrong, Why struck? on a
# strike beside a hidden single and on a struck solution digit, Practice > X-wing, and the way
# through. Sourced by run.sh; uses lib.sh and stages-assistant.sh.

TEACHER_CLIENT="/usr/bin/python3 $E2E_DIR/teacher.py"

# teacher_client PART: runs one part of the client, its report in the log and the run's output
# folder.
teacher_client()
{
    local status
    $TEACHER_CLIENT "$1" "$OUT" 2>&1 | tee -a "$OUT/teacher.log" | sed 's/^/  /'
    status=${PIPESTATUS[0]}
    return "$status"
}

stage_teacher_check()
{
    teacher_client check || return 1
    [ -s "$OUT/why.png" ] || { log "no screenshot of Check's Why?"; return 1; }
}

stage_teacher_struck()
{
    teacher_client struck || return 1
    [ -s "$OUT/struck.png" ] || { log "no screenshot of Why struck?"; return 1; }
}

stage_teacher_practice()
{
    teacher_client practice || return 1
    [ -s "$OUT/practice.png" ] || { log "no screenshot of the practice puzzle"; return 1; }
}

stage_teacher_steps()
{
    teacher_client steps || return 1
    [ -s "$OUT/steps.png" ] || { log "no screenshot of the way through"; return 1; }
}

# The teacher's scenario: a program of its own with accessibility on, on a session bus of its
# own, so that it runs beside the full scenario on its own X server.
teacher_stages()
{
    stage "teacher: a session bus with the accessibility bus" stage_assistant_bus
    stage "teacher: start with accessibility on" stage_assistant_start
    stage "teacher: Check says why a digit is wrong, naming the cell and the contradiction" stage_teacher_check
    stage "teacher: Why struck? beside a hidden single, and on a struck solution digit" stage_teacher_struck
    stage "teacher: Practice > X-wing, a puzzle of one solution that needs an X-wing" stage_teacher_practice
    stage "teacher: the way through, its first step the hint's" stage_teacher_steps
    stage "teacher: Exit" stage_teacher_exit
}

# Exit by the menu; the practice puzzle counts as no game, and a changed board is let go.
stage_teacher_exit()
{
    board_menu Exit 0 0 || return 1
    if poll 3 has_window Save; then
        focus_window Save && xdotool key n
    fi
    wait_gone Cellwick 20
}
