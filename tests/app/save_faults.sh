#!/usr/bin/env bash
# The game's saves that do not reach the file are said at each save, and a run in which any did not
# ends with status 1, as matgo-sim's does, with the count on standard error.
set -uo pipefail

matgo=${1:?usage: save_faults.sh PATH_TO_MATGO}
command -v sqlite3 >/dev/null 2>&1 || { echo "SKIPPED: sqlite3 is not installed"; exit 77; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    sed 's/^/  stderr: /' "$tmp/err"
    failed=1
}
dir=$tmp/data

"$matgo" --headless --frames 2 --data-dir "$dir" >/dev/null 2>"$tmp/err"
status=$?
[ "$status" -eq 0 ] || fail "a sound directory: status $status"
sqlite3 "$dir/matgo.db" "CREATE TRIGGER refuse BEFORE UPDATE ON kv
    BEGIN SELECT RAISE(ABORT, 'records refused'); END;"
"$matgo" --headless --autoplay --games 2 --seed 1 --json --data-dir "$dir" >"$tmp/out" 2>"$tmp/err"
status=$?
[ "$status" -eq 1 ] || fail "a refusing table: status $status, not 1"
grep -q '^matgo: the progress could not be saved (records refused)' "$tmp/err" ||
    fail "a refusing table: the failed save was not said"
grep -q '^matgo: [1-9][0-9]* saves of this run were not kept$' "$tmp/err" ||
    fail "a refusing table: no count of the saves not kept"
grep -q '"violations":0,' "$tmp/out" || fail "a refusing table: the games were not played out"

[ "$failed" -eq 0 ] && echo "failed saves said, and the run ends with status 1"
exit "$failed"
