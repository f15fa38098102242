#!/usr/bin/env bash
# A stored record the game cannot use (damaged, cut short, from another record key, figures it
# never writes) resets to the defaults, and that is said: one line on stderr naming why and where
# the copy is kept. Every such copy is kept, newest first, under "Meter.unreadable",
# "Meter.unreadable.2" and on; the same one met again is not kept twice.
set -uo pipefail

matgo=${1:?usage: record_reset.sh PATH_TO_MATGO}
command -v sqlite3 >/dev/null 2>&1 || { echo "SKIPPED: sqlite3 is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    sed 's/^/  matgo: /' "$tmp/err"
    failed=1
}
dir=$tmp/data
db=$dir/matgo.db

# Runs the game on the directory; its status in $status, its stderr in $tmp/err.
run() {
    "$matgo" --headless --frames 2 --data-dir "$dir" >/dev/null 2>"$tmp/err"
    status=$?
}
stored() { sqlite3 "$db" "SELECT value FROM kv WHERE key = '$1'"; }

run
[ "$status" -eq 0 ] || fail "a first start: status $status"
[ -s "$tmp/err" ] && fail "a first start: said something"

sqlite3 "$db" "INSERT OR REPLACE INTO kv VALUES('Meter', 'damaged')"
for start in first again; do
    run
    [ "$status" -eq 0 ] || fail "a damaged meter, $start: status $status"
    [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "a damaged meter, $start: not one line"
    grep -q '^matgo: warning: the saved progress could not be used (it cannot be decrypted.*); it is kept aside as "Meter.unreadable" in matgo.db' \
        "$tmp/err" || fail "a damaged meter, $start: not said"
done
[ "$(stored Meter.unreadable)" = damaged ] || fail "the damaged meter was not kept"
[ -z "$(stored Meter.unreadable.2)" ] || fail "the same damaged meter was kept twice"

sqlite3 "$db" "INSERT OR REPLACE INTO kv VALUES('Meter', 'damaged again')"
run
[ "$(stored Meter.unreadable)" = "damaged again" ] || fail "the newer copy is not the first"
[ "$(stored Meter.unreadable.2)" = damaged ] || fail "the older copy was not kept"

[ "$failed" -eq 0 ] && echo "a reset said once; every unreadable copy kept, newest first"
exit "$failed"
