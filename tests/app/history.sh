#!/bin/sh
# Every game the program plays is kept in the journal, and matgo-record prints it: the games
# newest first, as lines or JSON, the newest few, and all of them as CSV. A damaged row is left
# out with one warning; a store of a newer layout is refused and left as it is.
matgo="$1"
record="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

"$matgo" --headless --autoplay --games 3 --seed 4 --data-dir "$dir" >/dev/null ||
    fail "the autoplay run"
"$record" --data-dir "$dir" --history >"$dir/lines" || fail "--history"
cat "$dir/lines"
[ "$(grep -c ' level ' "$dir/lines")" -ge 3 ] || fail "fewer than 3 games printed"
json=$("$record" --data-dir "$dir" --history --json) || fail "--history --json"
games=$(printf '%s' "$json" | grep -o '"game":' | wc -l)
[ "$games" -ge 3 ] || fail "--json printed $games games"
newest=$(printf '%s' "$json" | sed -n 's/^\[{"game":\([0-9]*\),.*/\1/p')
[ "$newest" = "$games" ] || fail "the newest game is not first: $newest of $games"
# The autoplay asks no hint: every game says so.
[ "$(printf '%s' "$json" | grep -o '"hints":0,' | wc -l)" -eq "$games" ] ||
    fail "not every game tells its hints"
last=$("$record" --data-dir "$dir" --history --json --last 1 | grep -o '"game":' | wc -l)
[ "$last" -eq 1 ] || fail "--last 1 printed $last games"
"$record" --data-dir "$dir" --export "$dir/games.csv" || fail "--export"
[ "$(wc -l <"$dir/games.csv")" -eq $((games + 1)) ] || fail "the CSV has not one line a game"
head -n 1 "$dir/games.csv" | grep -q '^game,started,ended,result,amount,.*,hints$' || fail "the CSV header"
tail -n 1 "$dir/games.csv" | grep -q ',0$' || fail "the CSV's last column is not the hints"

if command -v sqlite3 >/dev/null; then
    sqlite3 "$dir/matgo.db" "UPDATE games SET record = x'ff00' WHERE id = 1" ||
        fail "damaging a row"
    out=$("$record" --data-dir "$dir" --history 2>"$dir/err") || fail "--history with a bad row"
    [ "$(grep -c 'could not be read' "$dir/err")" -eq 1 ] || fail "the bad row was not told once"
    [ "$(printf '%s\n' "$out" | grep -c ' level ')" -eq $((games - 1)) ] ||
        fail "the bad row was not left out"
    sqlite3 "$dir/matgo.db" "PRAGMA user_version = 9" || fail "setting a newer layout"
    sum=$(cksum <"$dir/matgo.db")
    "$record" --data-dir "$dir" --history 2>"$dir/err" && fail "a newer layout was read"
    grep -q 'newer matgo' "$dir/err" || fail "no message for a newer layout: $(cat "$dir/err")"
    "$matgo" --headless --frames 2 --data-dir "$dir" 2>"$dir/err"
    [ $? -eq 2 ] || fail "the game did not refuse a newer layout with status 2"
    [ "$(cksum <"$dir/matgo.db")" = "$sum" ] || fail "the newer store was changed"
fi
echo "history: $games games"
