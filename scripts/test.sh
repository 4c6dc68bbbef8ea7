#!/usr/bin/env bash
# Installs what is missing, checks the sources' formatting, builds Cellwick and runs every test
# headless: the unit and widget tests under ctest; then, side by side, the Debian package's
# build and checks, the fuzzer and the sanitizer build with its unit and widget tests; then,
# side by side, every real-window run: the seven scenarios of the real window, the screen-reader
# runs (an AT-SPI client, then Orca itself) and the language run on the build, and the seven
# scenarios and both AT-SPI runs on the sanitizer build (scripts/runs.sh: each run's output in
# a log of its own, the failed ones' logs printed at the end). Fails when anything fails, is
# missing or no test ran.
#
# CELLWICK_TEST_JOBS=N: at most N runs side by side (default: the number of cores, at least 2).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/deps.sh" packages.txt packages-test.txt packages-package.txt
"$here/check-format.sh"
"$here/build.sh"
cd "$here/.."
QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"

source "$here/runs.sh"
# Builds and checks that share no display, and no deadline that a busy processor could miss.
run_add "package" tests/package/check-package.sh
run_add "fuzz" scripts/fuzz.sh
run_add "asan build, unit and widget tests" scripts/test-asan.sh --no-window-runs
run_all "the package, the fuzzer and the sanitizer build"

# The real-window runs, the slowest first, so that the last to start are short ones.
add_window_runs asan "$PWD/build-asan/src/cellwick"
# Orca in English and, on a display and in a namespace of its own, in German.
run_add "orca" env ORCA_LANGUAGES=en tests/e2e/orca.sh
run_add "orca German" env ORCA_LANGUAGES=de tests/e2e/orca.sh
add_window_runs "" "$PWD/build/src/cellwick"
run_add "l10n" tests/e2e/l10n.sh
run_all "the real-window runs"
