#!/usr/bin/env bash
# Cellwick's solution counter beside tdoku's, in one process on the same puzzles (both counting
# to two solutions): builds tdoku from its source into a benchmark of its own build tree,
# build-tdoku/ (never the program's), makes qqwing's expert puzzles and prints, per set, each
# counter's median and 95th percentile per puzzle, the median of the per-puzzle ratios and the
# slowest puzzle (bench/CountVsTdoku.cpp says how it times).
#
#   scripts/count-vs-tdoku.sh [COUNT [FILE...]]
#
#   COUNT  how many expert puzzles qqwing makes (default 1000)
#   FILE   further sets, one puzzle of 81 characters a line (for instance the hard puzzles in
#          ../shared/data, which are for benchmarks only)
#   CELLWICK_TDOKU_DIR  tdoku's source (default ../shared/tdoku beside the repository)
#   CELLWICK_PER_PUZZLE=1  a line per puzzle as well
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
count=${1:-1000}
shift $(($# > 0 ? 1 : 0))
tdoku=${CELLWICK_TDOKU_DIR:-$root/../shared/tdoku}
[ -f "$tdoku/src/solver_dpll_triad_simd.cc" ] || {
    echo "count-vs-tdoku: no tdoku source in $tdoku: set CELLWICK_TDOKU_DIR" >&2
    exit 1
}
command -v qqwing >/dev/null || {
    echo "count-vs-tdoku: qqwing not found: install the Debian package qqwing" >&2
    exit 1
}
cmake -S "$root" -B "$root/build-tdoku" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCELLWICK_BUILD_UI=OFF -DBUILD_TESTING=OFF -DCELLWICK_TDOKU_DIR="$(cd "$tdoku" && pwd)" >/dev/null
cmake --build "$root/build-tdoku" --target count_vs_tdoku -j 6 >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
qqwing --generate "$count" --difficulty expert --one-line > "$work/qqwing-expert-$count.txt"
per=()
[ "${CELLWICK_PER_PUZZLE:-0}" = 1 ] && per=(--per-puzzle)
"$root/build-tdoku/bench/count_vs_tdoku" --side-by-side "${per[@]}" "$work/qqwing-expert-$count.txt" \
    "$root/tests/data/solve/classic.txt" "$root/tests/data/solve/adversarial.txt" "$@"
