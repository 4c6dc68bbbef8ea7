#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan and UBSan and runs them one after the other
# on copies of the seed corpus: profile_text_fuzz (the INI grammar, index and editor, in memory),
# puzzle_file_fuzz (puzzle files through real files), puzzle_text_fuzz (pasted puzzle text in
# every form), collection_fuzz (texts of many puzzles), solve_fuzz (the solving engine on boards
# reached by play) and count_fuzz (the solution counter on any board, against plain backtracking
# and across the builds of its search).
# A crash, a leak or a failed check fails the run; the inputs that caused it are kept in
# build-fuzz/crashes.
#
#   scripts/fuzz.sh [SECONDS [JOBS]]
#
#   SECONDS  the whole run's time, shared out evenly among the targets. Default:
#            $CELLWICK_FUZZ_SECONDS, else 60 (what scripts/test.sh runs).
#   JOBS     fuzzing processes per target, side by side, sharing the target's corpus. Default:
#            $CELLWICK_FUZZ_JOBS, else 1.
#   CELLWICK_FUZZ_MAX_LEN  the longest input tried; libFuzzer's default is 4096 bytes or the
#            longest seed (a puzzle file: 4.4 KB).
#
# A deeper run: CELLWICK_FUZZ_SECONDS=900 CELLWICK_FUZZ_JOBS=8 scripts/fuzz.sh
# Each target's executions, their rate and the peak memory of its jobs are printed at the end.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
seconds=${1:-${CELLWICK_FUZZ_SECONDS:-60}}
jobs=${2:-${CELLWICK_FUZZ_JOBS:-1}}
max_len=()
[ -n "${CELLWICK_FUZZ_MAX_LEN:-}" ] && max_len=(-max_len="$CELLWICK_FUZZ_MAX_LEN")
targets=(profile_text_fuzz puzzle_file_fuzz puzzle_text_fuzz collection_fuzz solve_fuzz count_fuzz)
[[ "$seconds" =~ ^[0-9]+$ && "$seconds" -ge ${#targets[@]} ]] || { echo "fuzz: SECONDS must be a number of at least ${#targets[@]}, not '$seconds'" >&2; exit 1; }
[[ "$jobs" =~ ^[0-9]+$ && "$jobs" -ge 1 ]] || { echo "fuzz: JOBS must be a number of at least 1, not '$jobs'" >&2; exit 1; }

command -v clang++ >/dev/null || { echo "fuzz: clang++ not found: install the Debian packages clang and libclang-rt-14-dev (scripts/deps.sh packages-test.txt)" >&2; exit 1; }
compgen -G "$(clang++ --print-runtime-dir)/libclang_rt.fuzzer*.a" >/dev/null || { echo "fuzz: clang's libFuzzer runtime not found: install the Debian package libclang-rt-14-dev (scripts/deps.sh packages-test.txt)" >&2; exit 1; }

cmake -S "$root/fuzz" -B "$root/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCELLWICK_WERROR=ON >/dev/null
cmake --build "$root/build-fuzz" -j 8

work=$(mktemp -d)
# Scratch files of the file target go to memory when possible: every save is flushed to disk,
# and on a real disk the flushes, not the code, would set the pace.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d -p "$work")
pids=()
stop()
{
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work" "$scratch"
}
trap stop EXIT
mkdir "$work/artifacts"
# Leaks inside system libraries are not ours; the same list serves the sanitizer build's tests.
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# The options of one target besides the common ones. An input of solve_fuzz plays up to a hundred
# moves and asks the engine about every board, the slowest searches (forcing nets tried on a
# puzzle of several solutions, none found) included: tens of seconds under the sanitizers are
# the sum of a hundred answers, none of them slow, so only a unit slower than that is reported.
target_options()
{
    case "$1" in
    solve_fuzz) echo "-report_slow_units=300" ;;
    esac
}

failed=0
for target in "${targets[@]}"; do
    time=$((seconds / ${#targets[@]}))
    mkdir "$work/$target"
    cp "$root/tests/data/fuzz-corpus/"* "$work/$target/"
    pids=()
    for ((job = 1; job <= jobs; job++)); do
        # shellcheck disable=SC2046
        TMPDIR="$scratch" "$root/build-fuzz/$target" -max_total_time="$time" "${max_len[@]}" $(target_options "$target") \
            -artifact_prefix="$work/artifacts/$target-" -print_final_stats=1 "$work/$target" \
            >"$work/$target.$job.log" 2>&1 &
        pids+=($!)
    done
    status=0
    for pid in "${pids[@]}"; do
        wait "$pid" || status=$?
    done
    pids=()
    runs=$(cat "$work/$target".*.log | awk '/^stat::number_of_executed_units:/ { n += $2 } END { print n + 0 }')
    rss=$(cat "$work/$target".*.log | awk '/^stat::peak_rss_mb:/ { if ($2 > m) m = $2 } END { print m + 0 }')
    echo "fuzz: $target: $runs executions in $time s by $jobs job(s), $((runs / time / jobs)) per second per job, peak RSS $rss MB"
    if [ "$status" -ne 0 ] || compgen -G "$work/artifacts/$target-*" >/dev/null; then
        for log in "$work/$target".*.log; do
            if grep -qE "^(==[0-9]+==ERROR|SUMMARY|$target:)" "$log"; then
                tail -n 60 "$log"
                break
            fi
        done
        echo "fuzz: $target failed (exit $status)" >&2
        failed=1
    fi
done
if compgen -G "$work/artifacts/*" >/dev/null; then
    mkdir -p "$root/build-fuzz/crashes"
    cp "$work/artifacts/"* "$root/build-fuzz/crashes/"
    echo "fuzz: the inputs that failed are in build-fuzz/crashes" >&2
fi
[ "$failed" -eq 0 ] || exit 1
echo "fuzz: ${#targets[@]} targets ran $seconds s in all without a finding"
