# What the scripts that hold Cellwick's solver beside qqwing share; sourced by solve-vs-qqwing.sh
# and levels-vs-qqwing.sh once they have set `here` (this folder). qqwing must be installed;
# the benchmark program that speaks for Cellwick, $bench, is built first (scripts/build.sh)
# unless it exists; $work is a scratch folder removed when the script ends.
root=$(cd "$here/.." && pwd)
bench="$root/build/bench/solve_bench"
command -v qqwing >/dev/null || {
    echo "$(basename "$0" .sh): qqwing not found: install the Debian package qqwing" >&2
    exit 1
}
[ -x "$bench" ] || "$here/build.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
