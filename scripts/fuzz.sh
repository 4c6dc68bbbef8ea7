#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan and UBSan and runs the puzzle-file target
# for 60 seconds on a copy of the seed corpus. A crash or a failed check fails the run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root="$here/.."
seconds=${CELLWICK_FUZZ_SECONDS:-60}

# Without clang or its fuzzer runtime there is no fuzz run: say so and fail.
command -v clang++ >/dev/null || { echo "fuzz: clang++ not found (Debian package clang)" >&2; exit 1; }
runtime=$(clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a)
[ -f "$runtime" ] || { echo "fuzz: clang's libFuzzer runtime not found (Debian package libclang-rt-14-dev)" >&2; exit 1; }

cmake -S "$root/fuzz" -B "$root/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$root/build-fuzz" -j "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus" "$work/artifacts"
cp "$root/tests/data/fuzz-corpus/"* "$work/corpus/"

# Scratch files of the target go to memory when possible: every save is flushed to disk, and on a
# real disk the flushes, not the code, would set the pace.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d -p "$work")
trap 'rm -rf "$work" "$scratch"' EXIT

status=0
TMPDIR="$scratch" "$root/build-fuzz/puzzle_file_fuzz" -max_total_time="$seconds" \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus" \
  >"$work/log" 2>&1 || status=$?
grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$work/log" || true
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/artifacts")" ]; then
  tail -n 60 "$work/log"
  mkdir -p "$root/build-fuzz/crashes"
  cp "$work/artifacts/"* "$root/build-fuzz/crashes/" 2>/dev/null || true
  echo "fuzz: puzzle_file_fuzz failed (exit $status); inputs kept in build-fuzz/crashes" >&2
  exit 1
fi
echo "fuzz: puzzle_file_fuzz ran $seconds s without a finding"
