#!/usr/bin/env bash
# The sanitizer half of the tests: builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (the "asan" preset), runs the unit and widget tests
# there, then the real-window runs (the seven scenarios) and both screen-reader runs on the
# sanitizer build of the program, side by side (scripts/runs.sh). Any memory fault, undefined
# behaviour or leak of ours ends a run with a failure.
#
#   scripts/test-asan.sh [--no-window-runs]
#
# --no-window-runs stops after the unit and widget tests: scripts/test.sh queues the window runs
# of this build with its others.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
window_runs=1
case ${1:-} in
  --no-window-runs) window_runs=0 ;;
  "") ;;
  *) echo "usage: scripts/test-asan.sh [--no-window-runs]" >&2; exit 1 ;;
esac
cd "$here/.."
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --preset asan -j "$(nproc)"
if [ "$window_runs" -eq 1 ]; then
  source "$here/runs.sh"
  add_window_runs asan "$PWD/build-asan/src/cellwick"
  run_all "the sanitizer build's real-window runs"
fi
