#!/usr/bin/env bash
# Installs what is missing, checks the sources' formatting, builds Cellwick and runs every test
# headless: the unit and widget tests under ctest, the Debian package's build and checks, the
# fuzzer, the real-window runs (the full one and the teacher's side by side), the screen-reader
# runs (an AT-SPI client, then Orca itself) and the language run; then the same under the
# sanitizers (scripts/test-asan.sh). Fails when anything fails, is missing or no test ran.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/deps.sh" packages.txt packages-test.txt packages-package.txt
"$here/check-format.sh"
"$here/build.sh"
cd "$here/.."
QT_QPA_PLATFORM=offscreen ctest --preset default -j "$(nproc)"
"$here/../tests/package/check-package.sh"
"$here/fuzz.sh"
"$here/e2e-both.sh"
"$here/../tests/e2e/a11y.sh"
"$here/../tests/e2e/a11y-dialogs.sh"
# Orca in English and in German side by side, each with its own display, bus and namespace.
orca_de_log=$(mktemp)
ORCA_LANGUAGES=de "$here/../tests/e2e/orca.sh" >"$orca_de_log" 2>&1 &
orca_de=$!
ORCA_LANGUAGES=en "$here/../tests/e2e/orca.sh"
orca_de_status=0
wait "$orca_de" || orca_de_status=$?
cat "$orca_de_log"
rm -f "$orca_de_log"
[ "$orca_de_status" -eq 0 ] || { echo "FAILED: the German run under Orca"; exit 1; }
"$here/../tests/e2e/l10n.sh"
"$here/test-asan.sh"
