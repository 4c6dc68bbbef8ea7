#!/usr/bin/env bash
# Writes docs/techniques.md and its pictures in docs/techniques/: for each technique of the
# engine's table, a worked example found by build/tools/cellwick_paint_board (a puzzle of our
# generator played by the simplest steps up to the technique's first step), its three rungs as
# Hint gives them, and the board as the program paints it at the third rung. Build first
# (scripts/build.sh). A technique that none of the tool's puzzles reaches is listed without one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
tool=build/tools/cellwick_paint_board
[ -x "$tool" ] || { echo "technique-pictures: build first ($tool is missing)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The names as the technique table gives them, simplest first.
grep -o 'TrNoop("Technique", "[^"]*")' src/solve/TechniqueTable.cpp |
    sed 's/TrNoop("Technique", "//; s/")$//' >"$work/names"
mkdir -p docs/techniques
rm -f docs/techniques/*.png
slug() { tr 'A-Z' 'a-z' <<<"$1" | sed 's/+/-plus/g; s/[^a-z0-9]\+/-/g; s/^-//; s/-$//'; }
# Four at a time: the tool gives up after its puzzles, within seconds for most techniques.
i=0
while IFS= read -r name; do
    i=$((i + 1))
    printf '%02d\t%s\n' "$i" "$name"
done <"$work/names" | xargs -P 4 -d '\n' -I{} bash -c '
    n=${1%%$'"'"'\t'"'"'*}; name=${1#*$'"'"'\t'"'"'}
    timeout 60 "$2" "$name" "$3/$n.png" >"$3/$n.txt" 2>/dev/null || rm -f "$3/$n.png"' _ {} "$tool" "$work"
{
    echo "# The techniques, worked"
    echo
    echo "Each technique that Hint knows, simplest first, with an example from a puzzle of"
    echo "Cellwick's own generator: the puzzle, played by the simplest steps up to the first step"
    echo "of the technique, what the three presses of Hint say there, and the board as Cellwick"
    echo "paints it at the third (the pattern amber, the cells it changes lime, the candidates"
    echo "it places or strikes framed, a chain in green). \`scripts/technique-pictures.sh\` makes"
    echo "this page and its pictures with \`build/tools/cellwick_paint_board\`."
    echo
    i=0
    while IFS= read -r name; do
        i=$((i + 1))
        n=$(printf '%02d' "$i")
        echo "## $name"
        echo
        if [ -s "$work/$n.png" ]; then
            file="techniques/$n-$(slug "$name").png"
            cp "$work/$n.png" "docs/$file"
            sed -n 's/^puzzle (seed [0-9]*): \(.*\)$/Puzzle: `\1`/p' "$work/$n.txt"
            echo
            sed -n 's/^rung \([123]\): \(.*\)$/\1. \2/p' "$work/$n.txt"
            echo
            echo "![$name: the board at the third rung]($file)"
        else
            echo "None of the tool's puzzles reaches this technique before the simpler ones finish it."
        fi
        echo
    done <"$work/names"
} >docs/techniques.md
echo "technique-pictures: docs/techniques.md, $(ls docs/techniques | wc -l) pictures"
