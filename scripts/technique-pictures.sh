#!/usr/bin/env bash
# Writes docs/techniques.md and its pictures in docs/techniques/: for each technique of the
# engine's table, a worked example found by build/tools/cellwick_paint_board (a practice puzzle
# of our generator played by the simplest steps up to the technique's first step), its three
# rungs as Hint gives them, and the board as the program paints it at the third rung. Where the
# walk never comes to the technique, the tool asks its finder alone on a hard position, and the
# page says so. Build first (scripts/build.sh). A technique the tool finds no example of is
# listed without one.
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
# Four at a time: a fraction of a second for most techniques, a few seconds for the rarest.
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
    echo "Cellwick's own generator, found as Practice finds one: the puzzle, played by the"
    echo "simplest steps up to the first step of the technique, what the three presses of Hint say"
    echo "there, and the board as Cellwick paints it at the third (the pattern amber, the cells it"
    echo "changes lime, the candidates it places or strikes framed, a chain in green)."
    echo
    echo "Two techniques are never the simplest step on the generated puzzles: every"
    echo "multi-colouring they offer is also an X-chain, which comes first, and next to no puzzle"
    echo "needs a nested forcing net, a plain net or a simpler step doing its work. Their examples"
    echo "are positions where only that technique's finder was asked for a step; Hint there gives"
    echo "a simpler step first, and each example says which."
    echo
    echo "\`scripts/technique-pictures.sh\` makes this page and its pictures with"
    echo "\`build/tools/cellwick_paint_board\`."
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
            simplest=$(sed -n 's/^finder alone: //p' "$work/$n.txt")
            if [ -n "$simplest" ]; then
                echo "Not the simplest step: the puzzle is played by the simplest steps up to its"
                echo "first step of $simplest, and there only the $name finder was asked. Hint"
                echo "there gives the step of $simplest first."
                echo
            fi
            sed -n 's/^rung \([123]\): \(.*\)$/\1. \2/p' "$work/$n.txt"
            echo
            echo "![$name: the board at the third rung]($file)"
        else
            echo "The tool found no example of this technique."
        fi
        echo
    done <"$work/names"
} >docs/techniques.md
echo "technique-pictures: docs/techniques.md, $(ls docs/techniques | wc -l) pictures"
