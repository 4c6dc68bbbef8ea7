#!/usr/bin/env bash
# Cellwick's levels beside qqwing's rating: COUNT puzzles of each level from Cellwick's
# generator (seeds 1 to COUNT), each rated by `qqwing --solve --stats` (Simple, Easy,
# Intermediate, Expert), and each checked to have one solution by qqwing. Prints the table of
# how many puzzles of each of Cellwick's levels got each of qqwing's ratings, and the mean
# number of givens per level.
#
#   scripts/levels-vs-qqwing.sh [COUNT]      (default 50)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
count=${1:-50}
source "$here/qqwing-lib.sh"

"$bench" --generated-puzzles "$count" > "$work/generated.txt"
cut -d' ' -f2 "$work/generated.txt" > "$work/puzzles.txt"
# One CSV line per puzzle: solution, count, time, givens, ..., difficulty.
qqwing --solve --stats --count-solutions --csv < "$work/puzzles.txt" |
    awk -F, 'NR > 1 && NF > 10 { print $2, $(NF - 1) }' > "$work/ratings.txt"
[ "$(wc -l < "$work/ratings.txt")" -eq "$(wc -l < "$work/puzzles.txt")" ] || { echo "levels-vs-qqwing: qqwing rated $(wc -l < "$work/ratings.txt") of $(wc -l < "$work/puzzles.txt") puzzles" >&2; exit 1; }
paste -d' ' "$work/generated.txt" "$work/ratings.txt" | awk '
    {
        level = $1; givens = gsub(/[1-9]/, "&", $2); solutions = $3; rating = $4
        n[level, rating]++; total[level]++; sum[level] += givens
        if (solutions != 1) bad++
    }
    END {
        split("Easy Medium Hard Fiendish", levels, " ")
        split("Simple Easy Intermediate Expert", ratings, " ")
        printf "%-10s", "Cellwick"
        for (r = 1; r <= 4; r++) printf " %12s", ratings[r]
        printf " %8s\n", "givens"
        for (l = 1; l <= 4; l++) {
            printf "%-10s", levels[l]
            for (r = 1; r <= 4; r++) printf " %12d", n[levels[l], ratings[r]]
            printf " %8.1f\n", sum[levels[l]] / total[levels[l]]
        }
        printf "puzzles without exactly one solution by qqwing: %d\n", bad
    }'
