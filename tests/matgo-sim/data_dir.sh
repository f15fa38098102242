#!/bin/sh
# With --data-dir the records are kept in that directory's store as the game keeps them: a
# second run goes on from the record the first one left.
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
echo "games played: $first, then $second"
