#!/usr/bin/env bash
# The real-window runs of the whole test command, side by side, each on an X server of its own:
# the full scenario and the teacher's (E2E_SCENARIO=teacher). The teacher's output follows the
# full run's; either failing fails the whole. Passes its arguments (the program) on to both.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
teacher_log=$(mktemp)
E2E_SCENARIO=teacher "$here/e2e.sh" "$@" >"$teacher_log" 2>&1 &
teacher_pid=$!
full_status=0
E2E_SCENARIO=full "$here/e2e.sh" "$@" || full_status=$?
teacher_status=0
wait "$teacher_pid" || teacher_status=$?
sed 's/^/teacher: /' "$teacher_log"
rm -f "$teacher_log"
[ "$full_status" -eq 0 ] && [ "$teacher_status" -eq 0 ]
