#!/usr/bin/env bash
# Installs what is missing, builds Cellwick and starts it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/deps.sh"
"$here/build.sh"
exec "$here/../build/src/cellwick" "$@"
