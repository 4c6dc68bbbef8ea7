#!/usr/bin/env bash
# Builds the Debian package with scripts/package.sh (which fails on any lintian error) and
# checks it: its build ran the unit and widget tests and took warnings for no errors; it holds
# exactly what `cmake --install` of the build tree installs (the program in /usr/games, nothing
# in /usr/bin) plus its Debian documents, byte for byte the same files; its control fields; the
# hardening of the program; on amd64 its instruction set (the baseline, and AVX2 only in the
# counter's kernel built for it); that the unpacked program runs and its desktop entry and
# AppStream data validate in the package's layout; and that the build dependencies and versions
# agree with the rest of the tree.
# Usage: check-package.sh [BUILD_DIR]   (default build/, made by scripts/build.sh)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/build}
[ -f "$build/cmake_install.cmake" ] || { echo "package check: no build in $build; run scripts/build.sh" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/cellwick-package-check.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if ! "$root/scripts/package.sh" "$scratch/dist"; then
  echo "FAIL: scripts/package.sh" >&2
  exit 1
fi
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
upstream=${version%-*}
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$scratch/dist/cellwick_${version}_$arch.deb
[ -s "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }
grep -q '^E: ' "$scratch/dist/lintian.txt" && fail "lintian reports errors: $(grep '^E: ' "$scratch/dist/lintian.txt")"

# ---- the build: the unit and widget tests ran, and warnings were no errors ----
build_log=$scratch/dist/build.log
tests_ran=$(grep -Eo '^100% tests passed, 0 tests failed out of [0-9]+' "$build_log")
[ -n "$tests_ran" ] || fail "the package build ran no tests (no ctest summary in build.log)"
grep -Eq -- '-Werror( |$)' "$build_log" && fail "the package build treats every warning as an error"

# ---- the control fields ----
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = cellwick ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
for lib in libqt6widgets6 libqt6printsupport6 libsqlite3-0 libc6; do
  grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

# ---- the files: what cmake --install puts under /usr, with the program in /usr/games and the
# manual pages compressed, plus the copyright and the Debian changelog ----
listing=$(dpkg-deb -c "$deb")
owners=$(awk '$2 != "root/root"' <<<"$listing")
[ -z "$owners" ] || fail "files not owned by root: $owners"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort >"$scratch/package.list"

DESTDIR=$scratch/cmake cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install $build"
(cd "$scratch/cmake" && find . -type f -o -type l) | sed -e 's|^\./||' -e 's|^usr/bin/|usr/games/|' \
  -e 's|^\(usr/share/man/.*\)$|\1.gz|' >"$scratch/expected.list"
printf '%s\n' usr/share/doc/cellwick/copyright usr/share/doc/cellwick/changelog.Debian.gz \
  >>"$scratch/expected.list"
sort -o "$scratch/expected.list" "$scratch/expected.list"
if ! diff -u "$scratch/expected.list" "$scratch/package.list" >"$scratch/list.diff"; then
  fail "the package's files differ from the install tree's (- install only, + package only):"
  tail -n +3 "$scratch/list.diff" | grep '^[-+]' >&2
fi

# The files a user relies on, named, so that a change of the install rules cannot drop one
# from both lists at once unnoticed.
required=(
  usr/games/cellwick
  usr/share/cellwick/CELLWICK.HLP
  usr/share/cellwick/CELLWICK_de.HLP
  usr/share/cellwick/CELLWICK_fr.HLP
  usr/share/cellwick/translations/cellwick_de.qm
  usr/share/cellwick/translations/cellwick_fr.qm
  usr/share/applications/cellwick.desktop
  usr/share/mime/packages/cellwick.xml
  usr/share/metainfo/io.github.cellwick.cellwick.metainfo.xml
  usr/share/man/man6/cellwick.6.gz
  usr/share/icons/hicolor/scalable/apps/cellwick.svg
  usr/share/icons/hicolor/scalable/mimetypes/application-x-cellwick-puzzle.svg
  usr/share/doc/cellwick/copyright
)
for size in 16 32 48 64 128 256; do
  required+=("usr/share/icons/hicolor/${size}x${size}/apps/cellwick.png"
             "usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-cellwick-puzzle.png")
done
for file in "${required[@]}"; do
  grep -qx "$file" "$scratch/package.list" || fail "the package lacks $file"
done
elsewhere=$(grep -Ev '^usr/(games|share)/' "$scratch/package.list")
[ -z "$elsewhere" ] || fail "files outside /usr/games and /usr/share (none may go to /usr/bin):" $elsewhere

unpacked=$scratch/root
dpkg-deb -x "$deb" "$unpacked"
# The data files are the installed ones, byte for byte (the program is built with other flags).
while IFS= read -r file; do
  case "$file" in
    usr/games/*|usr/share/doc/*) continue ;;
    usr/share/man/*)
      zcat "$unpacked/$file" | cmp -s - "$scratch/cmake/${file%.gz}" || fail "$file differs from the install tree's" ;;
    *) cmp -s "$unpacked/$file" "$scratch/cmake/$file" || fail "$file differs from the install tree's" ;;
  esac
done <"$scratch/package.list"

# ---- the program: hardened, and it runs from the unpacked tree ----
program=$unpacked/usr/games/cellwick
[ -x "$program" ] || fail "usr/games/cellwick is not executable"
# (readelf's output is read whole first: grep -q ending early would break the pipe.)
elf_header=$(readelf -hW "$program") elf_segments=$(readelf -lW "$program")
elf_dynamic=$(readelf -dW "$program") elf_symbols=$(readelf -sW --dyn-syms "$program")
grep -q 'Type:[[:space:]]*DYN' <<<"$elf_header" || fail "the program is not position-independent"
grep -q GNU_RELRO <<<"$elf_segments" || fail "the program lacks RELRO"
grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$elf_dynamic" || fail "the program is not linked with -z now"
grep -q '__stack_chk_fail' <<<"$elf_symbols" || fail "the program lacks the stack protector"
grep -Eq '__[a-z0-9_]+_chk@' <<<"$elf_symbols" || fail "the program calls no fortified function"
# The program finds its data folder from its own (a path built in, as a UTF-16 Qt string):
# from /usr/games it must lead to the folder where the package puts the help file.
data_path=$(strings -el "$program" | grep -m 1 -E '^/(\.\./)+share/cellwick$')
[ "$(realpath -m "$unpacked/usr/games$data_path")" = "$unpacked/usr/share/cellwick" ] ||
  fail "the program looks for its data in usr/games${data_path:-(none found)}, not usr/share/cellwick"
got=$(QT_QPA_PLATFORM=offscreen "$program" --version 2>/dev/null)
[ "$got" = "Cellwick 1.00" ] || fail "the unpacked program's --version says: $got"

# ---- the instruction set: the architecture's baseline, so that the package runs on every
# processor of it; AVX2 only in the counter's kernel built for it (solve/SearchAvx2.cpp), which
# runs only where the processor says it has AVX2 ----
if [ "$arch" = amd64 ]; then
  # The compiler's command lines (debhelper runs ninja -v): no -march, and a wider instruction
  # set for that file alone.
  wider=$(grep -E -- ' -c .*\.cpp$' "$scratch/dist/build.log" | grep -E -- '-march|-mtune=native|-m(avx|sse3|ssse3|sse4|bmi|popcnt|fma|lzcnt)' |
    grep -v '/solve/SearchAvx2\.cpp$')
  [ -z "$wider" ] || fail "sources built for more than the baseline: $wider"
  grep -E -- ' -mavx2 .* -c .*/solve/SearchAvx2\.cpp$' "$scratch/dist/build.log" >/dev/null ||
    fail "solve/SearchAvx2.cpp is not built with -mavx2"
  # The machine code: every instruction beyond the baseline (a ymm register, AVX, BMI, POPCNT)
  # lies in a function of that kernel, whose ranges the debug symbols give.
  dbgsym=$scratch/dist/cellwick-dbgsym_${version}_$arch.deb
  if [ -s "$dbgsym" ]; then
    dpkg-deb -x "$dbgsym" "$scratch/dbgsym"
    debug=$(find "$scratch/dbgsym" -name '*.debug' -type f | head -n 1)
    # (mawk reads no hexadecimal: the numbers are bash's.)
    ranges=()
    while read -r start size kind name; do
      case "$kind $name" in
        [tT]\ *CLanesILi32E*|[tT]\ *RunSearchAvx2*) ranges+=($((16#$start)) $((16#$start + 16#$size))) ;;
      esac
    done < <(nm -S --defined-only "$debug")
    [ "${#ranges[@]}" -gt 0 ] || fail "no function of the AVX2 kernel among the debug symbols"
    objdump -d --no-show-raw-insn "$program" | awk '
      $2 ~ /^(v[a-z0-9]+|andn|bextr|blsi|blsmsk|blsr|bzhi|pdep|pext|shlx|shrx|sarx|rorx|mulx|lzcnt|popcnt)$/ ||
      /%ymm/ { sub(":", "", $1); print $1, $2 }' >"$scratch/wide.insns"
    [ -s "$scratch/wide.insns" ] || fail "no AVX2 instruction in the program: the kernel built for it is missing"
    outside=""
    while read -r address mnemonic; do
      at=$((16#$address)) inside=0
      for ((k = 0; k < ${#ranges[@]}; k += 2)); do
        ((at >= ranges[k] && at < ranges[k + 1])) && { inside=1; break; }
      done
      ((inside)) || outside+=" $address:$mnemonic"
    done <"$scratch/wide.insns"
    [ -z "$outside" ] || fail "instructions beyond the baseline outside the AVX2 kernel:$(cut -c1-400 <<<"$outside")"
  else
    fail "no debug symbols package $dbgsym to check the program's instructions against"
  fi
fi

# ---- the desktop files in the package's layout ----
desktop-file-validate "$unpacked/usr/share/applications/cellwick.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic \
  "$unpacked/usr/share/metainfo/io.github.cellwick.cellwick.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$unpacked/usr" >/dev/null || fail "appstreamcli validate-tree"

# ---- agreement with the rest of the tree ----
# Every build dependency is installed by scripts/deps.sh from one of its lists.
lists=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$root/scripts/packages.txt" "$root/scripts/packages-test.txt" \
  "$root/scripts/packages-package.txt" | grep -v '^$')
build_depends=$(perl -MDpkg::Control::Info -e \
  'print Dpkg::Control::Info->new("'"$root"'/debian/control")->get_source->{"Build-Depends"}')
for dep in $(sed -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' -e 's/:any//g' -e 's/,/ /g' <<<"$build_depends"); do
  [ "$dep" = debhelper-compat ] && dep=debhelper
  grep -qx "$dep" <<<"$lists" || fail "Build-Depends names $dep, which no list in scripts/ installs"
done
# The source package holds the sources, nothing that a run of the tests leaves in the tree
# (Python's compiled caches, the real-window runs' output).
leftovers=$(tar -tJf "$scratch/dist/cellwick_$upstream.orig.tar.xz" | grep -E '(/__pycache__/|\.pyc$|/tests/e2e/out/)')
[ -z "$leftovers" ] || fail "the source package holds what runs leave behind:" $leftovers
# The AppStream file's newest release is the version packaged.
release=$(grep -o '<release version="[^"]*"' "$root/packaging/io.github.cellwick.cellwick.metainfo.xml" |
  head -n 1 | cut -d'"' -f2)
[ "$release" = "$upstream" ] || fail "the AppStream file's newest release is $release, the package's $upstream"

echo "package: ${tests_ran#100% }; $(stat -c %s "$deb") bytes, $(field Installed-Size) KiB installed, $(wc -l <"$scratch/package.list") files"
if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed" >&2
  exit 1
fi
echo "package complete and valid"
