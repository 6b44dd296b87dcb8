#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metainfo as software centres read it: it validates with every
# pedantic check; it names the licence LICENSE holds and the project as its
# developer; its newest release is this version; its screenshots are files of
# this repository, not placeholders.
set -euo pipefail
metainfo=$1
source_dir=$2
version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! command -v appstreamcli >/dev/null; then
  echo "appstreamcli is not installed (scripts/install-deps --test installs it)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi
appstreamcli validate --pedantic --no-net "$metainfo"

tag() { sed -n "s:.*<$1>\(.*\)</$1>.*:\1:p" "$metainfo"; }
[ "$(tag project_license)" = GPL-3.0-or-later ] ||
  fail "project_license is '$(tag project_license)'"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$source_dir/LICENSE" &&
  grep -q 'Version 3, 29 June 2007' "$source_dir/LICENSE" || fail "LICENSE is not the GPL 3"
[ "$(tag metadata_license)" = CC0-1.0 ] || fail "metadata_license is '$(tag metadata_license)'"
[[ $(tag developer_name) == memdeck* ]] || fail "the developer is '$(tag developer_name)'"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content_rating"

newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | sed 's/.*="//; s/"$//')
[ "$newest" = "$version" ] || fail "the newest release is '$newest', not $version"

# Screenshots are served from the repository itself.
base=https://raw.githubusercontent.com/memdeck/memdeck/main/
images=$(tag image)
[ -n "$images" ] || fail "no screenshot"
for url in $images; do
  [[ $url == "$base"* ]] || fail "screenshot $url is not a file of the repository"
  [ -f "$source_dir/${url#"$base"}" ] || fail "screenshot $url: no ${url#"$base"} here"
done
echo "metainfo: licence, developer, release $version and screenshots in place"
