#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/add-spdx on a scratch repository of every kind of file it knows:
# the line lands first (after a #! line or an XML declaration), in the
# file's comment syntax; a second run changes nothing; a file under another
# licence, data files and links are left alone; --check fails until it ran.
set -euo pipefail
source_dir=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

if ! command -v git >/dev/null; then
  echo "git is not installed"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi

rm -rf "$work"
mkdir -p "$work/scripts" "$work/ui" "$work/tests/fixtures" "$work/dist"
cp "$source_dir/scripts/add-spdx" "$work/scripts/"
cd "$work"
git init -q .
printf 'int main() { return 0; }\n' >main.cpp
printf '#pragma once\n' >ui/Form.h
printf '<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0"/>\n' >ui/Form.ui
printf '<!DOCTYPE RCC>\n<RCC/>\n' >ui/icons.qrc
printf '#!/usr/bin/env bash\necho hi\n' >scripts/tool
chmod +x scripts/tool
printf 'all:\n\ttrue\n' >Makefile
printf 'project(x)\n' >CMakeLists.txt
printf '.TH X 1\n' >dist/x.1
printf '// SPDX-License-Identifier: MIT\nint x;\n' >other.cpp
printf 'a,b\n1,2\n' >tests/fixtures/data.csv
printf '# Title\n' >README.md
ln -s main.cpp link.cpp
git add -A

if bash scripts/add-spdx --check >/dev/null 2>&1; then
  fail "--check passed before the lines were added"
fi
bash scripts/add-spdx >/dev/null
tag='SPDX-License-Identifier: GPL-3.0-or-later'
expect() { # file, line number, text
  [ "$(sed -n "$2p" "$1")" = "$3" ] || fail "$1 line $2 is '$(sed -n "$2p" "$1")', not '$3'"
}
expect main.cpp 1 "// $tag"
expect main.cpp 2 'int main() { return 0; }'
expect ui/Form.h 1 "// $tag"
expect ui/Form.ui 1 '<?xml version="1.0" encoding="UTF-8"?>'
expect ui/Form.ui 2 "<!-- $tag -->"
expect ui/icons.qrc 1 "<!-- $tag -->"
expect scripts/tool 1 '#!/usr/bin/env bash'
expect scripts/tool 2 "# $tag"
[ -x scripts/tool ] || fail "scripts/tool lost its execute bit"
expect Makefile 1 "# $tag"
expect CMakeLists.txt 1 "# $tag"
expect dist/x.1 1 ".\\\" $tag"
expect other.cpp 1 '// SPDX-License-Identifier: MIT'
grep -q GPL other.cpp && fail "other.cpp got a second licence"
grep -q SPDX tests/fixtures/data.csv README.md && fail "a data file got a licence line"
[ -L link.cpp ] || fail "link.cpp is no longer a link"

# New files that git does not know yet are covered; a second run changes nothing.
printf 'int y;\n' >new.cpp
before=$(find . -path ./.git -prune -o -type f -print0 | sort -z | xargs -0 sha1sum)
bash scripts/add-spdx >/dev/null
expect new.cpp 1 "// $tag"
bash scripts/add-spdx --check >/dev/null || fail "--check fails after the lines were added"
after=$(find . -path ./.git -prune -o -name new.cpp -prune -o -type f -print0 | sort -z |
  xargs -0 sha1sum)
[ "$(grep -v new.cpp <<<"$before")" = "$after" ] || fail "a second run changed files"
bash scripts/add-spdx >/dev/null
[ "$(grep -c SPDX new.cpp)" = 1 ] || fail "a third run added the line again"
echo "add-spdx: lines in place, once, in every kind of file"
