#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from this build and runs Debian's package checker over it:
# no error and no warning may remain (an override in dist/ says why it is one).
set -euo pipefail
build=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in cpack dpkg-shlibdeps lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (scripts/install-deps --test installs it)"
    [ -n "${CI:-}" ] && exit 1
    exit 77
  fi
done

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/memdeck_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single memdeck .deb in $work/out"

# Info tags are shown, not counted; lintian's note about running as root is
# not about the package.
status=0
lintian --info --pedantic --fail-on error,warning "${debs[0]}" >"$work/lintian.log" 2>&1 ||
  status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings in $(basename "${debs[0]}")"
if grep -q '^[EW]: ' "$work/lintian.log"; then
  fail "lintian reported errors or warnings"
fi
echo "lintian: $(basename "${debs[0]}") has no error and no warning"
