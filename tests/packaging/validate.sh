#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a validator over a file; exit 77 (skipped) when the validator is not
# installed, unless in CI.
set -euo pipefail
tool=$1
if ! command -v "$tool" >/dev/null; then
  echo "$tool is not installed (scripts/install-deps --test installs it)"
  [ -n "${CI:-}" ] && exit 1
  exit 77
fi
"$@"
