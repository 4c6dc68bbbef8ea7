#!/usr/bin/env bash
# The sanitizer half of the tests: builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (the "asan" preset), runs the unit and widget tests
# there, then the real-window runs (the full one and the teacher's side by side) and both
# screen-reader runs on the sanitizer build of the program. Any memory fault, undefined
# behaviour or leak of ours ends a run with a failure.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$here/.."
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --preset asan -j "$(nproc)"
program=build-asan/src/cellwick
"$here/e2e-both.sh" "$program"
tests/e2e/a11y.sh "$program"
tests/e2e/a11y-dialogs.sh "$program"
