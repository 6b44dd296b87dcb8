#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/fuzz-triage on the findings of a stand-in fuzz target that does
# what each input says: a crash fails and is kept when it crashes again; a
# timeout, slow unit or out-of-memory finding counts and is kept only when
# every replay fails too; a run that failed without an input fails.
set -euo pipefail
source_dir=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/state"
# The stand-in answers as a libFuzzer binary run on one input does: 70 for
# a timeout, 1 for a crash. "hang N" hangs on its first N replays only.
cat >"$work/target" <<'TARGET'
#!/usr/bin/env bash
input=${*: -1}
read -r what n <"$input" || true
case $what in
  crash) exit 1 ;;
  hang)
    count="$STATE/$(basename "$input")"
    runs=$(($(cat "$count" 2>/dev/null || echo 0) + 1))
    echo $runs >"$count"
    if [ -z "$n" ] || [ "$runs" -le "$n" ]; then exit 70; fi ;;
esac
exit 0
TARGET
chmod +x "$work/target"
export STATE=$work/state FUZZ_REPLAYS=3

# Runs the triage on the given findings ("name:content"), with the run's
# exit status; prints the triage's exit status.
triage() {
  local run_exit=$1
  shift
  rm -rf "$work/artifacts" "$work/corpus" "$work/state"/*
  mkdir -p "$work/artifacts" "$work/corpus"
  for finding in "$@"; do
    printf '%s\n' "${finding#*:}" >"$work/artifacts/${finding%%:*}"
  done
  set +e
  bash "$source_dir/scripts/fuzz-triage" "$work/target" "$work/artifacts" "$work/corpus" \
    "$run_exit" >"$work/triage.log"
  echo $?
  set -e
}
kept() { ls "$work/corpus" | tr '\n' ' '; }

# A busy machine's timeouts, slow units and memory: fine alone.
[ "$(triage 70 timeout-a:fine slow-unit-b:fine oom-c:fine)" = 0 ] || fail "spurious findings failed"
[ -z "$(kept)" ] || fail "kept spurious findings: $(kept)"
# Slow on two replays, fine on the third: still a busy machine's.
[ "$(triage 0 'timeout-d:hang 2')" = 0 ] || fail "a timeout fine on its last replay failed"
[ -z "$(kept)" ] || fail "kept a timeout fine on its last replay"
[ "$(cat "$work/state/timeout-d")" = 3 ] || fail "replayed $(cat "$work/state/timeout-d") times, not 3"
# Slow on every replay: it counts and is kept.
[ "$(triage 0 timeout-e:hang slow-unit-f:fine)" = 1 ] || fail "a real timeout passed"
[ "$(kept)" = "regression-timeout-e " ] || fail "kept '$(kept)', not the real timeout"
# A crash always fails; it is kept only when it crashes alone.
[ "$(triage 1 crash-g:crash)" = 1 ] || fail "a crash passed"
[ "$(kept)" = "regression-crash-g " ] || fail "kept '$(kept)', not the crash"
[ "$(triage 1 crash-h:fine)" = 1 ] || fail "a crash that did not come back passed"
[ -z "$(kept)" ] || fail "kept a crash that did not come back"
[ "$(triage 0 leak-i:crash timeout-j:fine)" = 1 ] || fail "a leak passed"
# Nothing found: the run's own exit decides.
[ "$(triage 0)" = 0 ] || fail "a clean run failed"
[ "$(triage 77)" = 1 ] || fail "a run that failed without an input passed"
echo "fuzz-triage: all cases as expected"
