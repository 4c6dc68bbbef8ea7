#!/usr/bin/env bash
# Counting solutions side by side with Debian's qqwing, on the same expert puzzles in one run:
# qqwing's own per-puzzle times (`qqwing --solve --count-solutions --timer`) beside Cellwick's
# (solve_bench: each puzzle's count alone, and the CountSolutions benchmark's mean over the
# file). Prints every puzzle's two times, then the mean, median and 95th percentile of each and
# how many times faster Cellwick is.
#
#   scripts/solve-vs-qqwing.sh [COUNT [FILE]]
#
#   COUNT  how many expert puzzles qqwing makes (default 200); ignored when FILE is given
#   FILE   puzzles to use instead, one of 81 characters a line
#
# It builds the benchmarks first (scripts/build.sh) unless build/bench/solve_bench exists.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
count=${1:-200}
source "$here/qqwing-lib.sh"

if [ -n "${2:-}" ]; then
    grep -E '^[0-9.]{81}' "$2" | cut -c1-81 > "$work/puzzles.txt"
else
    qqwing --generate "$count" --difficulty expert --one-line > "$work/puzzles.txt"
fi
n=$(wc -l < "$work/puzzles.txt")
[ "$n" -gt 0 ] || { echo "solve-vs-qqwing: no puzzles" >&2; exit 1; }

# qqwing prints a "Time: X milliseconds" line for each puzzle, in order.
qqwing --solve --count-solutions --timer --one-line < "$work/puzzles.txt" |
    awk '/^Time:/ { print $2 * 1000 }' > "$work/qqwing.us"
CELLWICK_PUZZLES="$work/puzzles.txt" "$bench" --per-puzzle-times | awk '{ print $2 }' > "$work/cellwick.us"
mean=$(CELLWICK_PUZZLES="$work/puzzles.txt" "$bench" --benchmark_filter='^CountSolutions$' \
    --benchmark_format=csv 2>/dev/null | awk -F, '/^"?CountSolutions/ { print $3 / 1000 }')

echo "puzzle                                                                             qqwing_us  cellwick_us  times"
paste -d' ' "$work/puzzles.txt" "$work/qqwing.us" "$work/cellwick.us" |
    awk '{ printf "%s %10.1f %12.2f %6.0f\n", $1, $2, $3, $2 / $3 }'
summary()
{
    sort -n "$1" | awk '{ v[NR] = $1; s += $1 } END {
        printf "%.2f %.2f %.2f", s / NR, v[int((NR + 1) / 2)], v[int(NR * 0.95 + 0.5)] }'
}
read -r qmean qmedian qp95 <<<"$(summary "$work/qqwing.us")"
read -r cmean cmedian cp95 <<<"$(summary "$work/cellwick.us")"
echo
echo "$n puzzles, times per puzzle in microseconds (counting to two, Cellwick; every solution, qqwing)"
printf "%-28s %10s %10s %10s\n" "" mean median p95
printf "%-28s %10.1f %10.1f %10.1f\n" "qqwing --count-solutions" "$qmean" "$qmedian" "$qp95"
printf "%-28s %10.2f %10.2f %10.2f\n" "Cellwick, each alone" "$cmean" "$cmedian" "$cp95"
printf "%-28s %10.2f\n" "Cellwick, CountSolutions" "$mean"
awk -v q="$qmean" -v c="$mean" -v qm="$qmedian" -v cm="$cmedian" 'BEGIN {
    printf "Cellwick is %.0f times faster by the means (benchmark) and %.0f times by the medians\n", q / c, qm / cm }'
