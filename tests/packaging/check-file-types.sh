#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The three memory-file types as the desktop sees them: the shared-mime-info
# file compiles; memory files as memdeck writes them are known by their
# extension and, without one, by their content, both to xdg-mime outside
# GNOME (mimetype) and in GNOME (gio); other property lists are not claimed;
# the desktop entry, the metainfo and the MIME file list the same types; the
# icons the entry and the types name are there in every size.
set -euo pipefail
dist=$1
work=$2
write_memory_files=$3
source_dir=$(cd "$dist/.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

missing=()
for tool in update-mime-database xdg-mime mimetype gio; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "not installed: ${missing[*]} (scripts/install-deps --test installs them)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi

rm -rf "$work"
mkdir -p "$work/mime/packages" "$work/files" "$work/home"
cp "$dist/memdeck-mime.xml" "$work/mime/packages/memdeck.xml"
# It reports a malformed file on stderr and still exits 0: treat output as failure.
out=$(XDG_DATA_HOME="$work" update-mime-database "$work/mime" 2>&1)
[ -z "$out" ] || fail "update-mime-database: $out"

for ext in kx1 kx2 kx3; do
  grep -qx "50:application/x-memdeck-$ext:\*\.$ext" "$work/mime/globs2" ||
    fail "*.$ext is not application/x-memdeck-$ext in globs2"
  grep -aq "application/x-memdeck-$ext" "$work/mime/magic" ||
    fail "application/x-memdeck-$ext has no content match"
done

# The desktop's answer for a file, in a scratch home that knows only the
# system's types and these; "gnome" asks GLib, anything else mimetype(1).
filetype() {
  env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_DATA_HOME="$work" \
    XDG_DATA_DIRS=/usr/share XDG_CURRENT_DESKTOP="$1" xdg-mime query filetype "$2"
}

"$write_memory_files" "$work/files"
for kind in group:kx1 channels:kx2 bands:kx3; do
  name=${kind%:*}
  ext=${kind#*:}
  cp "$work/files/$name.$ext" "$work/files/$name"
  for desktop in X-Generic GNOME; do
    for file in "$name.$ext" "$name"; do
      got=$(filetype "$desktop" "$work/files/$file")
      [ "$got" = "application/x-memdeck-$ext" ] ||
        fail "$desktop: xdg-mime says $file is $got, not application/x-memdeck-$ext"
    done
  done
done
# Other binary property lists and other files stay what they are.
printf 'not a memory file\n' >"$work/files/notes"
for file in "$source_dir"/tests/fixtures/apple-keyed-archives/*.plist "$work/files/notes"; do
  for desktop in X-Generic GNOME; do
    got=$(filetype "$desktop" "$file")
    [[ $got != application/x-memdeck-* ]] || fail "$desktop: $(basename "$file") is taken for $got"
  done
done

sorted() { tr ';' '\n' | sed '/^$/d' | sort; }
from_mime=$(grep -o 'mime-type type="[^"]*"' "$dist/memdeck-mime.xml" |
  sed 's/mime-type type="//; s/"$//' | sorted)
from_desktop=$(sed -n 's/^MimeType=//p' "$dist/memdeck.desktop" | sorted)
from_metainfo=$(sed -n 's:.*<mediatype>\(.*\)</mediatype>.*:\1:p' \
  "$dist"/*.metainfo.xml | sorted)
[ "$(echo "$from_mime" | wc -l)" -eq 3 ] || fail "the MIME file does not define three types"
[ "$from_desktop" = "$from_mime" ] || fail "desktop MimeType= differs: $from_desktop"
[ "$from_metainfo" = "$from_mime" ] || fail "metainfo mediatypes differ: $from_metainfo"
grep -qx 'Exec=memdeck %F' "$dist/memdeck.desktop" || fail "Exec= does not take files"

icons=$(sed -n 's/^Icon=//p' "$dist/memdeck.desktop")
icons+=" $(grep -o '<icon name="[^"]*"' "$dist/memdeck-mime.xml" | sed 's/.*name="//; s/"$//' |
  sort -u)"
for icon in $icons; do
  [ -f "$dist/icons/$icon.svg" ] || fail "no $icon.svg"
  for size in 16 32 48 64 128 256; do
    png="$dist/icons/$icon-$size.png"
    [ -f "$png" ] || fail "no $png"
    if command -v file >/dev/null; then
      file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not $size x $size"
    fi
  done
done
echo "file types known by name and content, desktop entry, metainfo and icons agree:" $icons
