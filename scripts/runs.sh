# Runs of the tests side by side, sourced by scripts/test.sh and scripts/test-asan.sh. Each run
# goes into the background in a process group of its own, its output in a log of its own; a line
# says how each one ended as it ends, and the logs of those that failed are printed whole at the
# end, one after the other, so that no two runs' output is mixed.
#
#   run_add NAME COMMAND [ARGUMENT...]   queues a run
#   add_window_runs LABEL PROGRAM        queues the real-window runs of one build of the program,
#                                        their names led by LABEL (may be empty): the seven
#                                        scenarios of the real window and both AT-SPI runs
#   run_all TITLE                        starts the queue, at most CELLWICK_TEST_JOBS runs at once
#                                        (default: the number of cores, at least 2), waits for all
#                                        and empties the queue; fails when a run failed or none ran
#
# The real-window runs can share a machine: each starts its own X server (Xvfb -displayfd picks
# a free display), its own D-Bus session where it needs one, and its own home, runtime and
# scratch folders; the Orca run's Orca lives in a process namespace of its own and its
# speech-dispatcher in its own runtime folder. Their outputs go to folders named by their
# process ids under tests/e2e/out/. The logs of run_all are kept in tests/e2e/out/runs-*/.

RUNS_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
RUN_NAMES=()
RUN_COMMANDS=()

run_add()
{
    local name=$1
    shift
    RUN_NAMES+=("$name")
    RUN_COMMANDS+=("$(printf '%q ' "$@")")
}

add_window_runs()
{
    local label=${1:+$1 } program=$2 scenario
    for scenario in game assistant recovery records formats teacher hostile; do
        run_add "${label}e2e $scenario" env E2E_SCENARIO="$scenario" "$RUNS_ROOT/scripts/e2e.sh" "$program"
    done
    run_add "${label}a11y" "$RUNS_ROOT/tests/e2e/a11y.sh" "$program"
    run_add "${label}a11y-dialogs" "$RUNS_ROOT/tests/e2e/a11y-dialogs.sh" "$program"
}

# runs_ended PID STATUS: within run_all, a run that ended, said and counted.
runs_ended()
{
    local i=${index_of[$1]}
    status[i]=$2
    seconds[i]=$((SECONDS - started_at[$1]))
    unset "index_of[$1]"
    running=$((running - 1))
    if [ "$2" -eq 0 ]; then
        echo "runs: passed  $(runs_clock "${seconds[i]}")  ${RUN_NAMES[i]}"
    else
        echo "runs: FAILED  $(runs_clock "${seconds[i]}")  ${RUN_NAMES[i]} (exit $2)"
        failed+=("$i")
    fi
}

# m:ss of a number of seconds.
runs_clock() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

run_all()
{
    local title=$1 jobs=${CELLWICK_TEST_JOBS:-$(nproc)}
    [[ "$jobs" =~ ^[0-9]+$ ]] && [ "$jobs" -ge 1 ] ||
        { echo "runs: CELLWICK_TEST_JOBS must be a number of at least 1, not '$jobs'" >&2; return 1; }
    [ -n "${CELLWICK_TEST_JOBS:-}" ] || [ "$jobs" -ge 2 ] || jobs=2
    local count=${#RUN_NAMES[@]}
    if [ "$count" -eq 0 ]; then
        echo "runs: $title: no run to make" >&2
        return 1
    fi
    local dir
    dir=$RUNS_ROOT/tests/e2e/out/runs-$(date +%Y%m%d-%H%M%S)-$$
    mkdir -p "$dir"
    [ "$jobs" -le "$count" ] || jobs=$count
    echo "runs: $title: $count runs, at most $jobs at once; logs in $dir"

    local -A index_of=() started_at=()
    local -a status=() seconds=() failed=()
    local next=0 running=0 begun=$SECONDS interrupted=0 code i pid group log file
    # An interrupted test command starts no more runs and ends those still going, each with
    # everything it started.
    trap 'interrupted=1; for group in "${!index_of[@]}"; do kill -TERM -- "-$group" 2>/dev/null; done' INT TERM
    while { [ "$next" -lt "$count" ] && [ "$interrupted" -eq 0 ]; } || [ "$running" -gt 0 ]; do
        if [ "$next" -lt "$count" ] && [ "$interrupted" -eq 0 ] && [ "$running" -lt "$jobs" ]; then
            log=$dir/$(tr -c 'A-Za-z0-9\n' - <<<"${RUN_NAMES[next]}").log
            # setsid: the run leads a process group of its own (the background shell execs it,
            # keeping its process id), which an interrupt ends whole.
            eval "exec setsid ${RUN_COMMANDS[next]}" >"$log" 2>&1 </dev/null &
            index_of[$!]=$next
            started_at[$!]=$SECONDS
            next=$((next + 1))
            running=$((running + 1))
            continue
        fi
        pid=
        code=0
        wait -n -p pid || code=$?
        if [ -z "${pid:-}" ]; then
            # The wait was cut short by a signal: a run that ended meanwhile keeps its status,
            # which a wait for its own id returns.
            for pid in "${!index_of[@]}"; do
                kill -0 "$pid" 2>/dev/null && continue
                code=0
                wait "$pid" || code=$?
                runs_ended "$pid" "$code"
            done
            continue
        fi
        [ -n "${index_of[$pid]+set}" ] && runs_ended "$pid" "$code"
    done
    trap - INT TERM

    for i in "${failed[@]}"; do
        file=$dir/$(tr -c 'A-Za-z0-9\n' - <<<"${RUN_NAMES[i]}").log
        echo
        echo "==== ${RUN_NAMES[i]}: failed with exit ${status[i]}; its log ($file): ===="
        cat "$file"
        echo "==== end of ${RUN_NAMES[i]} ===="
    done
    echo "runs: $title: $((next - ${#failed[@]})) of $count passed in $(runs_clock $((SECONDS - begun)))"
    [ "$next" -eq "$count" ] || echo "runs: $title: interrupted; $((count - next)) runs not started" >&2
    RUN_NAMES=()
    RUN_COMMANDS=()
    [ "${#failed[@]}" -eq 0 ] && [ "$interrupted" -eq 0 ]
}
