#!/usr/bin/env bash
# Builds the Debian package of Cellwick (cellwick_<version>_<arch>.deb, with its source package)
# from a copy of the source tree in a scratch folder, so the working copy stays as it is, then
# checks it with lintian. Prints the folder that holds the results.
# Usage: package.sh [OUT_DIR]    (default: a new folder under $TMPDIR or /tmp)
# Fails when the build fails or lintian reports an error; lintian's warnings are printed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)

# The package's build runs the unit and widget tests, whose own packages (GoogleTest, the PDF
# reader of the print test) are in the tests' list.
"$here/deps.sh" packages.txt packages-test.txt packages-package.txt

out=${1:-}
if [ -z "$out" ]; then
  out=$(mktemp -d "${TMPDIR:-/tmp}/cellwick-dist.XXXXXX")
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
case "$out/" in
  "$root"/*) echo "package: the output folder $out lies inside the source tree $root" >&2; exit 1 ;;
esac

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
cmake_version=$(sed -n 's/^project(cellwick VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
if [ "$upstream" != "$cmake_version" ]; then
  echo "package: debian/changelog says $version but CMakeLists.txt says $cmake_version" >&2
  exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/cellwick-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
src=$work/cellwick-$upstream
mkdir "$src"

# The tree as it is: the files git tracks and the new ones it does not ignore (so no build
# folders), or, without a git checkout, everything but the folders and files .gitignore names.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      [ -e "$file" ] || [ -L "$file" ] && printf '%s\0' "$file"
    done | tar --null --files-from=- -cf -) | tar -xf - -C "$src"
else
  tar -C "$root" --exclude-vcs --exclude='./build*' --exclude='./obj-*' --exclude=./fuzz-out \
    --exclude=./tests/e2e/out --exclude=__pycache__ --exclude='*.swp' \
    --exclude=./debian/.debhelper --exclude=./debian/cellwick --exclude=./debian/tmp \
    --exclude=./debian/files --exclude='./debian/*.debhelper.log' --exclude='./debian/*.substvars' \
    --exclude=./debian/debhelper-build-stamp -cf - . |
    tar -xf - -C "$src"
fi

# Every file gets the time of the newest changelog entry, as a tree unpacked from the source
# package has, so that a build from the source package elsewhere gives the same package. The
# upstream tarball is the tree without debian/, with fixed owners and order as well.
epoch=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)
find "$src" -exec touch -h -d "@$epoch" {} +
tar -C "$work" --exclude="cellwick-$upstream/debian" --sort=name --mtime="@$epoch" \
  --owner=0 --group=0 --numeric-owner -cJf "$work/cellwick_$upstream.orig.tar.xz" \
  "cellwick-$upstream"

# As many jobs as cores, at most 8, unless DEB_BUILD_OPTIONS says how many: debhelper takes the
# first parallel= it finds, so ours goes in only when the caller's has none.
options=${DEB_BUILD_OPTIONS:-}
if ! grep -Eq '(^|[[:space:]])parallel=' <<<"$options"; then
  jobs=$(nproc)
  [ "$jobs" -le 8 ] || jobs=8
  options="parallel=$jobs $options"
fi
log=$out/build.log
echo "package: building cellwick $version in $work (log: $log)"
if ! (cd "$src" && DEB_BUILD_OPTIONS="$options" \
        dpkg-buildpackage -us -uc) >"$log" 2>&1; then
  tail -n 25 "$log" >&2
  echo "package: dpkg-buildpackage failed; the whole log is $log" >&2
  exit 1
fi

arch=$(dpkg-architecture -qDEB_HOST_ARCH)
changes=cellwick_${version}_$arch.changes
# Everything the build made: the package, its debug symbols, the source package and the
# records of the build.
for file in "$work"/*; do
  [ -f "$file" ] && cp "$file" "$out/"
done

echo "package: lintian"
lintian_status=0
(cd "$out" && lintian --display-info --pedantic --fail-on error "$changes") | tee "$out/lintian.txt" ||
  lintian_status=$?
if [ "$lintian_status" -ne 0 ]; then
  echo "package: lintian reports errors (see above)" >&2
  exit 1
fi

echo "package: $out/cellwick_${version}_$arch.deb"
echo "$out"
