#!/usr/bin/env bash
# Installs the Debian packages of the given lists in scripts/ that are missing (apt-get, as
# root or through sudo); without arguments the list of scripts/packages.txt, what building and
# running need. Does nothing when all are present. The lists: packages.txt (build and run),
# packages-test.txt (the tests and benchmarks besides), packages-package.txt (the Debian
# package's build besides packages.txt).
# Usage: deps.sh [LIST...]   e.g. deps.sh packages.txt packages-test.txt
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
[ $# -gt 0 ] || set -- packages.txt

wanted=()
for list in "$@"; do
  [ -f "$here/$list" ] || { echo "deps: no package list scripts/$list" >&2; exit 1; }
  mapfile -t -O "${#wanted[@]}" wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$here/$list" | grep -v '^$')
done
missing=()
for pkg in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
