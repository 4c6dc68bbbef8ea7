#!/usr/bin/env bash
# Regenerates the committed PNG icons from their SVG sources, and with --toolbar the toolbar
# pictures too. Needs rsvg-convert (Debian package librsvg2-bin); the build never runs this, it
# only uses the PNGs kept in res/icons and res/toolbar.
set -euo pipefail
res=$(cd "$(dirname "${BASH_SOURCE[0]}")/../res" && pwd)
icons=$res/icons
toolbar=$res/toolbar
if ! command -v rsvg-convert >/dev/null; then
  echo "make-icons.sh: rsvg-convert not found; install the Debian package librsvg2-bin" >&2
  exit 1
fi
# Below 48 px the detailed drawing turns to mush, so the small sizes have their own source.
for size in 16 32; do
  rsvg-convert -w "$size" -h "$size" "$icons/cellwick-small.svg" -o "$icons/cellwick-$size.png"
done
for size in 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/cellwick.svg" -o "$icons/cellwick-$size.png"
done
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/cellwick-puzzle.svg" -o "$icons/cellwick-puzzle-$size.png"
done
echo "icons written to $icons"
# The toolbar's PNGs are the pictures as the program has always shown them; their SVGs draw the
# same pictures on the 16-pixel grid. Only after changing a picture: --toolbar renders the PNGs
# anew from the SVGs (the Undo arrow's antialiasing then differs by a few levels).
if [ "${1:-}" = --toolbar ]; then
  for svg in "$toolbar"/*.svg; do
    for size in 16 32; do
      rsvg-convert -w "$size" -h "$size" "$svg" -o "${svg%.svg}-$size.png"
    done
  done
  echo "toolbar pictures written to $toolbar"
fi
