#!/bin/sh
# With --data-dir the records are kept in that directory's store as the game keeps them: a
# second run goes on from the record the first one left. A record there that cannot be used is
# reset to the defaults, kept aside, and said in one line.
sim="$1"
dir="$2"
rm -rf "$dir"
games_played() {
    sed -n 's/.*"games_played":\([0-9]*\).*/\1/p'
}
first="$("$sim" --games 40 --seed 5 --json --data-dir "$dir" | tail -n 1 | games_played)" || exit 1
[ -f "$dir/matgo.db" ] || { echo "FAIL: no matgo.db in $dir"; exit 1; }
second="$("$sim" --games 40 --seed 6 --json --data-dir "$dir" | tail -n 1 | games_played)" || exit 1
if [ -z "$first" ] || [ -z "$second" ] || [ "$second" -lt $((first + 40)) ]; then
    echo "FAIL: games played went from '$first' to '$second' over a second run of 40 games"
    exit 1
fi
if command -v sqlite3 >/dev/null 2>&1; then
    sqlite3 "$dir/matgo.db" "UPDATE kv SET value = 'damaged' WHERE key = 'Meter'"
    third="$("$sim" --games 1 --seed 7 --json --data-dir "$dir" 2>"$dir.err" | tail -n 1 | games_played)"
    grep -q "^matgo-sim: warning: the saved progress in .*matgo.db could not be used (it cannot be decrypted.*); it is kept aside as \"Meter.unreadable\"" "$dir.err" ||
        { echo "FAIL: a damaged record was not said"; cat "$dir.err"; exit 1; }
    [ "$third" = 1 ] || { echo "FAIL: a damaged record gave $third games played, not 1"; exit 1; }
    [ "$(sqlite3 "$dir/matgo.db" "SELECT value FROM kv WHERE key = 'Meter.unreadable'")" = damaged ] ||
        { echo "FAIL: the damaged record was not kept"; exit 1; }
fi
echo "games played: $first, then $second"

# The journal of games is the game's: the simulator's runs on a data directory write the meter
# alone.
if command -v sqlite3 >/dev/null; then
    kept=$(sqlite3 "$dir/matgo.db" "SELECT count(*) FROM games" 2>/dev/null || echo 0)
    [ "$kept" = 0 ] || { echo "FAIL: the simulator kept $kept games in the journal"; exit 1; }
fi
