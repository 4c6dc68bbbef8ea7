#!/usr/bin/env bash
# Installs the package into a fresh, minimal Debian 12 system as a user would
# (`apt-get install ./cellwick_*.deb`), checks that the program runs there and that the
# package's triggers registered the .SUD file type, then purges it and checks that nothing of
# it is left. Then builds the source package in that system with nothing but build-essential
# and the declared Build-Depends, and says whether the result is the same package, bit for bit.
# The system is a debootstrap chroot in a scratch folder, removed at the end; the machine itself
# is not touched. Needs root and Debian's archive (a few hundred MB are fetched) and takes a few
# minutes, so it is not part of scripts/test.sh.
# Usage: install-check.sh [DIST_DIR]   a folder made by scripts/package.sh (default: make one)
#        MIRROR=http://deb.debian.org/debian by default
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
mirror=${MIRROR:-http://deb.debian.org/debian}
[ "$(id -u)" -eq 0 ] || { echo "install check: needs root (debootstrap, chroot)" >&2; exit 1; }
"$root/scripts/deps.sh" packages-package.txt || exit 1

scratch=$(mktemp -d "${TMPDIR:-/tmp}/cellwick-install-check.XXXXXX")
system=$scratch/bookworm
proc_mounted=""
cleanup()
{
  if [ -n "$proc_mounted" ] && ! umount "$system/proc"; then
    echo "install check: could not unmount $system/proc; $scratch is left for you" >&2
    return
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

dist=${1:-}
if [ -z "$dist" ]; then
  dist=$scratch/dist
  "$root/scripts/package.sh" "$dist" >/dev/null || { echo "FAIL: scripts/package.sh" >&2; exit 1; }
fi
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
name=cellwick_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb
deb=$dist/$name
dsc=$dist/cellwick_$version.dsc
[ -s "$deb" ] && [ -s "$dsc" ] || { echo "install check: $dist lacks $name or $(basename "$dsc")" >&2; exit 1; }

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
in_system() { chroot "$system" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }

echo "install check: a minimal Debian 12 in $system"
if ! debootstrap --variant=minbase bookworm "$system" "$mirror" >"$scratch/debootstrap.log" 2>&1; then
  tail -n 20 "$scratch/debootstrap.log" >&2
  echo "install check: debootstrap failed" >&2
  exit 1
fi
mount -t proc proc "$system/proc" && proc_mounted=1
cat >"$system/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian}/debian-security bookworm-security main
EOF
in_system apt-get update -qq || { echo "install check: apt-get update failed" >&2; exit 1; }

cp "$deb" "$system/tmp/"
echo "install check: apt-get install ./$name"
if ! in_system sh -c "cd /tmp && apt-get install -y -q ./$name" >"$scratch/install.log" 2>&1; then
  tail -n 30 "$scratch/install.log" >&2
  echo "FAIL: apt-get install ./$name" >&2
  exit 1
fi
grep -E '^(Need to get|After this operation|[0-9]+ upgraded)' "$scratch/install.log"

status=$(in_system dpkg-query -W -f='${Status} ${Version}' cellwick)
[[ "$status" == "install ok installed "* ]] || fail "dpkg says: $status"
got=$(in_system env QT_QPA_PLATFORM=offscreen /usr/games/cellwick --version 2>/dev/null)
[ "$got" = "Cellwick 1.00" ] || fail "cellwick --version in the new system says: $got"
for file in /usr/share/cellwick/CELLWICK.HLP /usr/share/applications/cellwick.desktop \
            /usr/share/metainfo/io.github.cellwick.cellwick.metainfo.xml /usr/share/man/man6/cellwick.6.gz; do
  [ -s "$system$file" ] || fail "not installed: $file"
done
# The triggers of the MIME database, the desktop database and the icon cache (whichever of
# them Qt and its recommended packages brought in) took in our files.
registered()
{
  local what=$1 file=$2 pattern=$3
  if [ -f "$system$file" ]; then
    grep -aq -- "$pattern" "$system$file" && echo "install check: $what lists Cellwick" ||
      fail "$what ($file) lacks $pattern"
  else
    echo "install check: $what ($file) is not in the new system; not checked"
  fi
}
registered "the MIME database" /usr/share/mime/globs2 ':application/x-cellwick-puzzle:\*\.sud'
registered "the desktop database" /usr/share/applications/mimeinfo.cache \
  'application/x-cellwick-puzzle=cellwick.desktop'
registered "the icon cache" /usr/share/icons/hicolor/icon-theme.cache 'application-x-cellwick-puzzle'

echo "install check: apt-get purge cellwick"
in_system apt-get purge -y -q cellwick >"$scratch/purge.log" 2>&1 || { tail "$scratch/purge.log" >&2; fail "apt-get purge cellwick"; }
left=$(in_system dpkg-query -W -f='${Status}' cellwick 2>/dev/null)
[ -z "$left" ] || [[ "$left" == *not-installed* ]] || fail "after the purge dpkg says: $left"
for file in /usr/games/cellwick /usr/share/cellwick /usr/share/applications/cellwick.desktop; do
  [ ! -e "$system$file" ] || fail "left after the purge: $file"
done
for file in /usr/share/mime/globs2 /usr/share/applications/mimeinfo.cache \
            /usr/share/icons/hicolor/icon-theme.cache; do
  [ -f "$system$file" ] && grep -aq cellwick "$system$file" && fail "$file still names Cellwick after the purge"
done

# The source package, built where only build-essential and its Build-Depends are installed.
echo "install check: building the source package from its Build-Depends alone"
mkdir "$system/build"
for file in "$dsc" $(awk '/^Files:/{f=1; next} /^[^ ]/{f=0} f{print $3}' "$dsc"); do
  cp "$(dirname "$dsc")/$(basename "$file")" "$system/build/"
done
if in_system sh -c "cd /build && apt-get install -y -q --no-install-recommends build-essential dpkg-dev &&
    apt-get build-dep -y -q --no-install-recommends ./$(basename "$dsc") &&
    dpkg-source -x $(basename "$dsc") src && cd src && dpkg-checkbuilddeps &&
    DEB_BUILD_OPTIONS=parallel=8 dpkg-buildpackage -b -us -uc" >"$scratch/build.log" 2>&1; then
  if cmp -s "$deb" "$system/build/$name"; then
    echo "install check: built from source there, the package is the same, bit for bit"
  else
    # The new system has the latest point release's compiler, libraries and dpkg, which may be
    # newer than this machine's: they can change the archive's bits, or the program's.
    dpkg-deb -R "$deb" "$scratch/here" && dpkg-deb -R "$system/build/$name" "$scratch/there"
    if differences=$(diff -rq "$scratch/here" "$scratch/there"); then
      echo "install check: built from source there: the same files and control data, other archive bits"
    else
      echo "install check: built from source there; these files differ from $deb's (other tools?):"
      sed "s|$scratch/||g" <<<"$differences"
    fi
  fi
else
  tail -n 30 "$scratch/build.log" >&2
  fail "the source package does not build from its Build-Depends alone"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures install check(s) failed" >&2
  exit 1
fi
echo "installed, ran, purged cleanly and built from source on Debian 12"
