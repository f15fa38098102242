#!/bin/sh
# With --journal every game the simulator plays is kept in the data directory's journal as the
# game keeps its own: the same games as without it, each row agreeing with the run's summary,
# numbered on from an earlier run. The journal and a game the game left unfinished are never
# overwritten, and --journal without a data directory is refused.
sim="$1"
record="$2"
dir="$3"
fail() {
    echo "FAIL: $*"
    exit 1
}
rm -rf "$dir" "$dir.plain"
mkdir -p "$dir.plain"
field() {
    sed -n "s/.*\"$1\":\([0-9]*\).*/\1/p"
}
# The summary without the speed, which differs from run to run.
figures() {
    grep -v -e '^seconds' -e '^games/second' |
        sed 's/"seconds":[^,]*,//; s/"games_per_second":[^,]*,//'
}

"$sim" --games 30 --seed 5 --json --data-dir "$dir" --journal >"$dir.out" || fail "the journal run failed"
"$sim" --games 30 --seed 5 --json --data-dir "$dir.plain/d" >"$dir.plain/out" || fail "the plain run failed"
[ "$(figures <"$dir.out")" = "$(figures <"$dir.plain/out")" ] ||
    { diff "$dir.out" "$dir.plain/out"; fail "the journal changed the games"; }

kept=$("$record" --data-dir "$dir" --history --json) || fail "matgo-record could not read the journal"
rows=$(printf '%s' "$kept" | grep -o '"game":' | wc -l)
[ "$rows" = 30 ] || fail "30 games played, $rows kept"
won=$(printf '%s' "$kept" | grep -o '"result":"won"' | wc -l)
summary_won=$(tail -n 1 "$dir.out" | field wins)
[ "$won" = "$summary_won" ] || fail "the journal has $won games won, the summary $summary_won"

# A second run goes on from the first: its games are numbered after them.
"$sim" --games 10 --seed 6 --data-dir "$dir" --journal >/dev/null || fail "the second run failed"
newest=$("$record" --data-dir "$dir" --history --json --last 1 | field game)
[ "$newest" = 40 ] || fail "the newest game is number '$newest', not 40"

# Refused with status 2, the file left as it is: without a data directory, a newer layout, and
# a game in progress.
"$sim" --games 1 --journal >/dev/null 2>"$dir.err"
[ $? = 2 ] && grep -q -- "--journal needs --data-dir" "$dir.err" ||
    { cat "$dir.err"; fail "--journal without --data-dir was not refused"; }
if command -v sqlite3 >/dev/null 2>&1; then
    sqlite3 "$dir/matgo.db" "INSERT INTO game_in_progress(slot, record) VALUES(1, x'02')"
    before=$(sqlite3 "$dir/matgo.db" "SELECT (SELECT count(*) FROM games), hex(record) FROM game_in_progress")
    "$sim" --games 1 --data-dir "$dir" --journal >/dev/null 2>"$dir.err"
    [ $? = 2 ] && grep -q "holds a game left unfinished" "$dir.err" ||
        { cat "$dir.err"; fail "a game in progress was not left alone"; }
    [ "$(sqlite3 "$dir/matgo.db" "SELECT (SELECT count(*) FROM games), hex(record) FROM game_in_progress")" = "$before" ] ||
        fail "the refused run changed the journal"
    sqlite3 "$dir/matgo.db" "DELETE FROM game_in_progress; PRAGMA user_version = 9"
    "$sim" --games 1 --data-dir "$dir" --journal >/dev/null 2>"$dir.err"
    [ $? = 2 ] && grep -q "newer matgo" "$dir.err" ||
        { cat "$dir.err"; fail "a journal of a newer layout was not refused"; }
fi
echo "30 games kept as played, then 10 more numbered on"
