#!/usr/bin/env bash
# matgo-record as a test uses it: --help answers, --data-dir alone only prints (a table that
# refuses every write shows that nothing is written), a record that cannot be read is said with
# status 1 and left as it is, its kept copy too, and figures the game would refuse are refused.
set -uo pipefail

record=${1:?usage: matgo_record.sh PATH_TO_MATGO_RECORD}
command -v sqlite3 >/dev/null 2>&1 || { echo "SKIPPED: sqlite3 is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    sed 's/^/  stderr: /' "$tmp/err"
    failed=1
}
dir=$tmp/data
mkdir "$dir"
db=$dir/matgo.db
stored() { sqlite3 "$db" "SELECT value FROM kv WHERE key = '$1'"; }

"$record" --help >"$tmp/out" 2>"$tmp/err" || fail "--help: status $?"
grep -q '^usage: matgo-record --data-dir DIR' "$tmp/out" || fail "--help: no usage"

"$record" --data-dir "$dir" --credits 5000 --games 3 >"$tmp/out" 2>"$tmp/err" ||
    fail "setting figures: status $?"
sqlite3 "$db" "CREATE TRIGGER refuse BEFORE UPDATE ON kv BEGIN SELECT RAISE(ABORT, 'written'); END;
    CREATE TRIGGER refuse_new BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'written'); END;"
out=$("$record" --data-dir "$dir" 2>"$tmp/err")
status=$?
[ "$status" -eq 0 ] || fail "--data-dir alone: status $status"
[ "$out" = "credits 5000, computer 1000, games 3, level 1" ] || fail "--data-dir alone printed \"$out\""
sqlite3 "$db" "DROP TRIGGER refuse; DROP TRIGGER refuse_new;"

sqlite3 "$db" "INSERT OR REPLACE INTO kv VALUES('Meter', 'damaged');
    INSERT OR REPLACE INTO kv VALUES('Meter.unreadable', 'kept before')"
for args in "" "--credits 10"; do
    # shellcheck disable=SC2086
    "$record" --data-dir "$dir" $args >"$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 1 ] || fail "an unreadable record ($args): status $status, not 1"
    grep -q 'cannot be used' "$tmp/err" || fail "an unreadable record ($args): not said"
    [ -s "$tmp/out" ] && fail "an unreadable record ($args): printed $(cat "$tmp/out")"
    [ "$(stored Meter)" = damaged ] || fail "an unreadable record ($args): replaced"
    [ "$(stored Meter.unreadable)" = "kept before" ] || fail "the kept copy ($args): replaced"
done

sqlite3 "$db" "DELETE FROM kv WHERE key = 'Meter'"
for args in "--credits 600000000000000000 --com-credits 600000000000000000" \
    "--credits 9223372036854775807 --com-credits 0" "--games 2147483648"; do
    # shellcheck disable=SC2086
    "$record" --data-dir "$dir" $args >"$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 2 ] || fail "$args: status $status, not 2"
    [ -z "$(stored Meter)" ] || fail "$args: a record was written"
done

[ "$failed" -eq 0 ] && echo "matgo-record answers --help, prints without writing, refuses what the game refuses"
exit "$failed"
