#!/usr/bin/env bash
# Regenerates the committed PNG icons and toolbar pictures from their SVG sources. Needs
# rsvg-convert (Debian package librsvg2-bin); the build never runs this, it only uses the PNGs
# kept in res/icons and res/toolbar.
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
# The toolbar pictures are drawn on the 16-pixel grid; 32 px doubles every pixel.
for svg in "$toolbar"/*.svg; do
  for size in 16 32; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "${svg%.svg}-$size.png"
  done
done
echo "icons written to $icons and $toolbar"
