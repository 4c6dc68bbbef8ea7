#!/usr/bin/env bash
# Installs what building and running need and is missing (scripts/packages.txt), builds the
# program alone in build-program/ (the "program" preset: no tests, no benchmarks, so none of
# what only they need; build/ and scripts/test.sh keep those) and starts it with the arguments
# given.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
"$here/deps.sh" packages.txt
cd "$root"
cmake --preset program >/dev/null
cmake --build --preset program -j "$(nproc)"
exec "$root/build-program/src/cellwick" "$@"
