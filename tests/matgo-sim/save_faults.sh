#!/usr/bin/env bash
# The simulator's records in a data directory that cannot keep them: every save that fails is
# said on stderr, the run plays on from memory, and it ends with status 1 and the number of games
# whose record was not saved; the reason names a full disk or a file-size limit as such. A nearly
# full disk keeps every record. A second copy on the same directory and a matgo.db that is a
# symbolic link are refused with status 2.
set -uo pipefail

sim=${1:?usage: save_faults.sh PATH_TO_MATGO_SIM}
command -v sqlite3 >/dev/null 2>&1 || { echo "SKIPPED: sqlite3 is not installed"; exit 77; }

tmp=$(mktemp -d)
holder=
first=
cleanup() {
    [ -n "$holder" ] && kill "$holder" 2>/dev/null
    [ -n "$first" ] && kill "$first" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
failed=0
fail() {
    echo "FAILED: $*"
    [ -f "$tmp/err" ] && sed 's/^/  stderr: /' "$tmp/err"
    failed=1
}

# Runs the simulator; its status in $status, its stderr in $tmp/err.
run() {
    "$@" >"$tmp/out" 2>"$tmp/err"
    status=$?
}

# A run whose saves fail: status 1, the failure said once when it starts, the count at the end.
expect_unsaved() {
    local what=$1 games=$2
    [ "$status" -eq 1 ] || fail "$what: status $status, not 1"
    grep -q '^matgo-sim: game [0-9]*: the record could not be saved in .*matgo.db (.*); playing on' \
        "$tmp/err" || fail "$what: the failed save was not said"
    grep -q "^matgo-sim: [1-9][0-9]* of $games games ended without their record saved" "$tmp/err" ||
        fail "$what: no count of the games not saved"
    grep -q '"unsaved_games":[1-9]' "$tmp/out" || fail "$what: the JSON has no unsaved games"
    [ "$(wc -l <"$tmp/err")" -eq 2 ] || fail "$what: $(wc -l <"$tmp/err") lines on stderr, not 2"
}

# A kv table that refuses every write.
dir=$tmp/refusing
run "$sim" --games 3 --seed 1 --data-dir "$dir"
[ "$status" -eq 0 ] || fail "a sound directory: status $status"
sqlite3 "$dir/matgo.db" "CREATE TRIGGER refuse BEFORE UPDATE ON kv
    BEGIN SELECT RAISE(ABORT, 'records refused'); END;"
run "$sim" --games 20 --seed 1 --json --data-dir "$dir"
expect_unsaved "a refusing table" 20
grep -q 'records refused' "$tmp/err" || fail "a refusing table: its reason was not given"

# Another program holding the database: each save waits a bounded time, then fails.
dir=$tmp/locked
run "$sim" --games 1 --seed 1 --data-dir "$dir"
mkfifo "$tmp/hold"
sqlite3 "$dir/matgo.db" <"$tmp/hold" >"$tmp/held" 2>&1 &
holder=$!
exec 8>"$tmp/hold"
echo "BEGIN EXCLUSIVE; SELECT 'held';" >&8
for _ in $(seq 100); do
    grep -q held "$tmp/held" && break
    sleep 0.1
done
grep -q held "$tmp/held" || fail "the database could not be held"
run "$sim" --games 2 --seed 1 --json --data-dir "$dir"
expect_unsaved "a locked database" 2
grep -q 'locked' "$tmp/err" || fail "a locked database: its reason was not given"
echo "ROLLBACK; .quit" >&8
exec 8>&-
wait "$holder"
holder=

# A file system with no room: a tmpfs that the first run leaves with room for the journal's
# index (32 KiB) and nothing more, where one can be mounted, else a file-size limit too small for
# that index. Either way the reason names the cause, not another program.
dir=$tmp/full
mkdir "$dir"
if unshare -rm true 2>/dev/null; then
    unshare -rm sh -c 'mount -t tmpfs -o size=128k tmpfs "$1" && dir=$1 && shift &&
        "$@" --games 1 >/dev/null 2>&1 &&
        { head -c 1M /dev/zero >"$dir/filler" 2>/dev/null; truncate -s -32K "$dir/filler"; } &&
        exec "$@" --games 300 --json' sh "$dir" "$sim" --seed 1 --data-dir "$dir" \
        >"$tmp/out" 2>"$tmp/err"
    status=$?
    expect_unsaved "a full file system" 300
    grep -q 'no space left on the disk' "$tmp/err" || fail "a full file system: the cause not named"
else
    (ulimit -f 16 && exec "$sim" --games 300 --seed 1 --json --data-dir "$dir") \
        >"$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 2 ] || fail "a file-size limit: status $status, not 2"
    grep -q 'file-size limit' "$tmp/err" || fail "a file-size limit: the cause not named"
fi

# A nearly full disk: the journal stays small, so a 1 MiB file system keeps every game's record.
if unshare -rm true 2>/dev/null; then
    dir=$tmp/nearly-full
    mkdir "$dir"
    unshare -rm sh -c 'mount -t tmpfs -o size=1m tmpfs "$1" && shift && exec "$@"' sh "$dir" \
        "$sim" --games 1200 --seed 1 --json --data-dir "$dir" >"$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 0 ] || fail "a nearly full disk: status $status, not 0"
    [ -s "$tmp/err" ] && fail "a nearly full disk: said something"
    grep -q '"unsaved_games":0' "$tmp/out" || fail "a nearly full disk: games not saved"
fi

# A shared-memory file left behind read-only, by another user: run as one that may not write it.
dir=$tmp/shm
mkdir -m 777 "$dir"
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
chmod 755 "$tmp"
run "${as_user[@]}" "$sim" --games 1 --seed 1 --data-dir "$dir"
[ "$status" -eq 0 ] || fail "a first run as another user: status $status"
head -c 32768 /dev/zero >"$dir/matgo.db-shm"
chmod 444 "$dir/matgo.db-shm"
run "${as_user[@]}" "$sim" --games 5 --seed 1 --json --data-dir "$dir"
if [ "$status" -eq 2 ]; then
    grep -q 'cannot keep records' "$tmp/err" || fail "a read-only -shm: refused without a reason"
else
    expect_unsaved "a read-only -shm" 5
fi

# Two copies on one directory: the second says so and stops; the first goes on.
dir=$tmp/two
"$sim" --games 1000000000 --seed 1 --data-dir "$dir" >"$tmp/first" 2>&1 &
first=$!
for _ in $(seq 100); do
    grep -q '^seed' "$tmp/first" && break
    sleep 0.1
done
grep -q '^seed' "$tmp/first" || fail "the first copy did not start"
run "$sim" --games 5 --seed 2 --data-dir "$dir"
[ "$status" -eq 2 ] || fail "a second copy: status $status, not 2"
grep -q "^matgo-sim: another copy of matgo or matgo-sim is using the saved data in $dir" \
    "$tmp/err" || fail "a second copy: not said"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
kill "$first"
wait "$first" 2>/dev/null
first=
run "$sim" --games 5 --seed 2 --data-dir "$dir"
[ "$status" -eq 0 ] || fail "the directory after the first copy ended: status $status"

# A matgo.db that is a symbolic link: refused, and nothing made where it points.
dir=$tmp/link
mkdir -p "$dir" "$tmp/elsewhere"
ln -s "$tmp/elsewhere/target.db" "$dir/matgo.db"
run "$sim" --games 5 --seed 1 --data-dir "$dir"
[ "$status" -eq 2 ] || fail "a symbolic link: status $status, not 2"
grep -q 'is a symbolic link' "$tmp/err" || fail "a symbolic link: not said"
[ -z "$(ls -A "$tmp/elsewhere")" ] || fail "a symbolic link: made $(ls -A "$tmp/elsewhere")"

[ "$failed" -eq 0 ] && echo "failed saves said and counted; a second copy and a symbolic link refused"
exit "$failed"
