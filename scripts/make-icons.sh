#!/usr/bin/env bash
# Regenerates the committed PNG icons from their SVG sources. Needs rsvg-convert (Debian package
# librsvg2-bin); the build never runs this, it only installs the PNGs kept in res/icons.
set -euo pipefail
icons=$(cd "$(dirname "${BASH_SOURCE[0]}")/../res/icons" && pwd)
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
