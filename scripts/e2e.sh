#!/usr/bin/env bash
# The real-window run against the built program (build with scripts/build.sh first): the whole
# game by default, E2E_SCENARIO=basic for start and close only. Passes its arguments on.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec "$here/../tests/e2e/run.sh" "$@"
