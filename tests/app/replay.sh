#!/bin/sh
# `matgo --replay N` plays game N of the history again (N as matgo-record --history numbers it)
# to its end with the same result, and the data directory is the same byte for byte after it.
# A number the history does not hold, or a game that does not play again, is refused with a
# message and exit status 3.
matgo="$1"
record="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$matgo" --headless --autoplay --games 4 --seed 8 --data-dir "$dir/data" >/dev/null ||
    fail "the autoplay run"
"$record" --data-dir "$dir/data" --history --json >"$dir/history" || fail "--history"
before=$(cd "$dir/data" && cat ./* | cksum)

# The autoplay's seat 0 draws its floor cards from the rules' stream, which a player never does,
# so not every game it kept plays again; the first that does is replayed whole.
game=
for n in 1 2 3 4; do
    if "$matgo" --headless --replay "$n" --frames 1 --data-dir "$dir/data" >/dev/null 2>&1; then
        game=$n
        break
    fi
done
[ -n "$game" ] || fail "no game of the four plays again"
"$matgo" --headless --replay "$game" --frames 12000 --log-events --data-dir "$dir/data" \
    >"$dir/log" || fail "the replay of game $game exited $?"
grep -q " replay game $game\$" "$dir/log" || fail "the replay did not say which game it plays"
[ "$(grep -c ' event Result ' "$dir/log")" -eq 1 ] || fail "the replay did not end once"
# The kept game's winner: "won" is seat 0's, "lost" seat 1's.
shown=$(sed -n 's/.* event Result [0-9]* \(-\?[0-9]*\) .*/\1/p' "$dir/log")
kept=$(sed 's/},{"game"/}\n{"game"/g' "$dir/history" | grep "\"game\":$game," |
    sed -n 's/.*"result":"\([a-z]*\)".*/\1/p')
case "$kept:$shown" in
won:0 | lost:1 | draw:-1 | void:-1) ;;
*) fail "game $game was $kept, its replay's winner is seat $shown" ;;
esac
after=$(cd "$dir/data" && cat ./* | cksum)
[ "$before" = "$after" ] || fail "the replay changed the data directory"
[ "$("$record" --data-dir "$dir/data" --history | wc -l)" -eq 4 ] || fail "the journal grew"

out=$("$matgo" --headless --replay 9 --data-dir "$dir/data" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 3 ] || fail "--replay 9 exited $status, not 3"
echo "$out" | grep -q 'there is no game 9 in the history (its games are numbered 1 to 4)' ||
    fail "--replay 9 said: $out"

if command -v sqlite3 >/dev/null; then
    sqlite3 "$dir/data/matgo.db" "UPDATE games SET record = x'ff00' WHERE id = 2" ||
        fail "damaging a row"
    out=$("$matgo" --headless --replay 2 --data-dir "$dir/data" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 3 ] || fail "a damaged game's replay exited $status, not 3"
    echo "$out" | grep -q 'game 2 is damaged or was kept by another build' ||
        fail "a damaged game's replay said: $out"
fi
echo "game $game replayed to its result, nothing written; bad numbers refused with status 3"
