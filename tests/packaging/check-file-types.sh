#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The three memory-file types as the desktop sees them: the shared-mime-info
# file compiles and names them by extension only, and the desktop entry, the
# metainfo and the MIME file list the same types; the icon the entry names
# is there in every size.
set -euo pipefail
dist=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! command -v update-mime-database >/dev/null; then
  echo "update-mime-database is not installed (shared-mime-info)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi

rm -rf "$work"
mkdir -p "$work/mime/packages"
cp "$dist/memdeck-mime.xml" "$work/mime/packages/memdeck.xml"
# It reports a malformed file on stderr and still exits 0: treat output as failure.
out=$(XDG_DATA_HOME="$work" update-mime-database "$work/mime" 2>&1)
[ -z "$out" ] || fail "update-mime-database: $out"

for ext in kx1 kx2 kx3; do
  grep -qx "50:application/x-memdeck-$ext:\*\.$ext" "$work/mime/globs2" ||
    fail "*.$ext is not application/x-memdeck-$ext in globs2"
done
# Memory files are ordinary binary property lists: no content match may claim them.
if [ -s "$work/mime/magic" ] && grep -aq memdeck "$work/mime/magic"; then
  fail "a magic match claims property lists"
fi

sorted() { tr ';' '\n' | sed '/^$/d' | sort; }
from_mime=$(grep -o 'type="[^"]*"' "$dist/memdeck-mime.xml" | sed 's/type="//; s/"$//' | sorted)
from_desktop=$(sed -n 's/^MimeType=//p' "$dist/memdeck.desktop" | sorted)
from_metainfo=$(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' \
  "$dist"/*.metainfo.xml | sorted)
[ "$(echo "$from_mime" | wc -l)" -eq 3 ] || fail "the MIME file does not define three types"
[ "$from_desktop" = "$from_mime" ] || fail "desktop MimeType= differs: $from_desktop"
[ "$from_metainfo" = "$from_mime" ] || fail "metainfo mediatypes differ: $from_metainfo"
grep -qx 'Exec=memdeck %F' "$dist/memdeck.desktop" || fail "Exec= does not take files"

icon=$(sed -n 's/^Icon=//p' "$dist/memdeck.desktop")
[ -f "$dist/icons/$icon.svg" ] || fail "no $icon.svg"
for size in 16 32 48 64 128 256; do
  png="$dist/icons/$icon-$size.png"
  [ -f "$png" ] || fail "no $png"
  if command -v file >/dev/null; then
    file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not $size x $size"
  fi
done
echo "file types, desktop entry, metainfo and icons agree"
