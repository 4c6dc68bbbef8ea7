#!/usr/bin/env bash
# The real-window run against the built program (build with scripts/build.sh first). Passes
# its arguments on; set E2E_SCENARIO=full for the whole game.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec "$here/../tests/e2e/run.sh" "$@"
