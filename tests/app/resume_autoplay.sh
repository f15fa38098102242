#!/bin/sh
# A headless autoplay run killed in the middle of a game leaves it in the journal; the next run
# on the same data directory takes it up (or, when the computer would decide otherwise than it
# did, sets it aside with a message) and plays on with every rule of the table kept.
matgo="$1"
dir=$(mktemp -d)
trap 'kill -9 "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

"$matgo" --headless --autoplay --games 500 --seed 3 --log-events --data-dir "$dir" \
    >"$dir/first" 2>&1 &
pid=$!
for _ in $(seq 600); do
    [ "$(grep -c ' call TurnFinished$' "$dir/first")" -ge 60 ] && break
    sleep 0.1
done
kill -9 "$pid"
wait "$pid" 2>/dev/null
"$matgo" --headless --autoplay --games 2 --seed 4 --data-dir "$dir" >"$dir/again" 2>&1 ||
    { cat "$dir/again"; fail "the run after the kill"; }
grep -q 'taken up again\|kept aside' "$dir/again" || fail "no game in progress was found"
grep -q '^violations *0 ' "$dir/again" || fail "$(grep violation "$dir/again")"
grep 'taken up again\|kept aside' "$dir/again"
