#!/usr/bin/env bash
# Installs a built tree into a scratch prefix, then checks that every desktop file lands where
# desktops look for it and that the desktop entry, MIME type and AppStream data validate.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR
set -uo pipefail
build=${1:?build dir}
source=${2:?source dir}

prefix=$(mktemp -d "$build/install-check.XXXXXX")
trap 'rm -rf "$prefix"' EXIT

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
need_tool() { command -v "$1" >/dev/null || { fail "$1 missing (Debian package $2)"; return 1; }; }

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log" >&2
  rm -f "$prefix.log"
  echo "FAIL: cmake --install failed" >&2
  exit 1
fi
rm -f "$prefix.log"

share=$prefix/share
hicolor=$share/icons/hicolor
expected=(
  bin/cellwick
  share/applications/cellwick.desktop
  share/metainfo/io.github.cellwick.cellwick.metainfo.xml
  share/mime/packages/cellwick.xml
  share/man/man6/cellwick.6
  share/cellwick/CELLWICK.HLP
  share/cellwick/CELLWICK_de.HLP
  share/cellwick/CELLWICK_fr.HLP
  share/cellwick/translations/cellwick_de.qm
  share/cellwick/translations/cellwick_fr.qm
  share/icons/hicolor/scalable/apps/cellwick.svg
  share/icons/hicolor/scalable/mimetypes/application-x-cellwick-puzzle.svg
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/cellwick.png"
             "share/icons/hicolor/${size}x${size}/mimetypes/application-x-cellwick-puzzle.png")
done
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/cellwick" ] || fail "bin/cellwick is not executable"

# Only programs go into bin/: the help file lies in the data folder, where the program looks
# once installed.
for extra in "$prefix"/bin/*; do
  [ "$extra" = "$prefix/bin/cellwick" ] || fail "bin/ holds more than the program: ${extra#"$prefix"/}"
done

# Each PNG holds the size its folder names.
if need_tool identify imagemagick; then
  for size in 16 32 48 64 128 256; do
    for png in "$hicolor/${size}x${size}"/*/*.png; do
      [ -e "$png" ] || continue
      got=$(identify -format '%wx%h' "$png" 2>/dev/null)
      [ "$got" = "${size}x${size}" ] || fail "${png#"$prefix"/} is $got, expected ${size}x${size}"
    done
  done
fi

if need_tool desktop-file-validate desktop-file-utils; then
  desktop-file-validate "$share/applications/cellwick.desktop" || fail "desktop-file-validate"
fi
# A file manager passes the opened puzzle file to the program in the Exec line's %f.
grep -Eq '^Exec=cellwick %f$' "$share/applications/cellwick.desktop" \
  || fail "the desktop entry's Exec line passes no file: $(grep '^Exec=' "$share/applications/cellwick.desktop")"

if need_tool appstreamcli appstream; then
  appstreamcli validate --no-net --pedantic "$share/metainfo/io.github.cellwick.cellwick.metainfo.xml" \
    || fail "appstreamcli validate"
  # Cross-checks the metainfo against the installed desktop entry and icons.
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
fi

# The manual page renders without a warning from man or groff.
if need_tool man man-db; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$share/man/man6/cellwick.6" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "cellwick.6: $warnings"
  # Its OPTIONS are the options the program's --help lists, no more and no fewer, and it says
  # which variables choose the language and where the settings and recovery copies lie.
  page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l -Tutf8 "$share/man/man6/cellwick.6" 2>/dev/null |
    col -bx)
  page_options=$(awk '/^[A-Z]/ { section = $0 } section == "OPTIONS" && /^ +-/' <<<"$page" |
    grep -oE -- '--?[a-z][a-z-]*' | sort -u)
  help=$(LC_ALL=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=offscreen "$prefix/bin/cellwick" --help 2>&1)
  help_options=$(awk '/^Options:/ { on = 1; next } /^[^ ]/ { on = 0 } on && /^ +-/' <<<"$help" |
    grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u)
  [ -n "$help_options" ] || fail "cellwick --help lists no options: $help"
  [ "$page_options" = "$help_options" ] ||
    fail "cellwick.6 lists the options" $page_options "but --help lists" $help_options
  for word in LANGUAGE LANG XDG_CONFIG_HOME XDG_DATA_HOME Cellwick.conf Cellwick/recovery; do
    grep -q -- "$word" <<<"$page" || fail "cellwick.6 does not name $word"
  done
fi

# The MIME package must be well formed and must compile into a glob that ignores case.
if need_tool xmllint libxml2-utils; then
  xmllint --noout "$share/mime/packages/cellwick.xml" || fail "cellwick.xml is not well formed"
fi
if need_tool update-mime-database shared-mime-info; then
  # With the scratch prefix on the search path the tool prints nothing unless the XML is faulty.
  if XDG_DATA_DIRS="$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
      update-mime-database "$share/mime" 2>"$prefix/mime.err" && [ ! -s "$prefix/mime.err" ]; then
    globs=$share/mime/globs2
    if ! grep -q ':application/x-cellwick-puzzle:\*\.sud$' "$globs"; then
      fail "globs2 lacks *.sud for application/x-cellwick-puzzle"
    fi
    # globs2 repeats a case-sensitive glob without its flags for old readers; the flag line tells.
    if grep -Eq ':application/x-cellwick-puzzle:\*\.sud:(.*,)?cs(,|$)' "$globs"; then
      fail "*.sud is registered as case-sensitive: $(grep cellwick "$globs" | tr '\n' ' ')"
    fi
    grep -qx 'application/x-cellwick-puzzle:application-x-cellwick-puzzle' "$share/mime/icons" \
      || fail "MIME type does not name its icon"
    grep -q '<comment>Cellwick puzzle</comment>' "$share/mime/application/x-cellwick-puzzle.xml" \
      || fail "MIME type lacks its comment"
  else
    cat "$prefix/mime.err" >&2
    fail "update-mime-database rejected cellwick.xml"
  fi
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures install check(s) failed" >&2
  exit 1
fi
echo "install tree complete and valid"
