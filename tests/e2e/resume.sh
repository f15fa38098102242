#!/usr/bin/env bash
# A game cut short by closing the window is taken up again at the next start: three plays, the
# window closed, the program started again on the same data directory; the title's tap lays the
# same table (the same cards in the hands, on the floor and in the captured piles, the same
# scores), the latest play is shown again, and the game plays on to its result, which the
# journal then holds once. Exits 77 (skipped) where this cannot run.
set -uo pipefail

matgo=${1:?usage: resume.sh PATH_TO_MATGO PATH_TO_CLOSE_WINDOW PATH_TO_MATGO_RECORD}
close_window=${2:?usage: resume.sh PATH_TO_MATGO PATH_TO_CLOSE_WINDOW PATH_TO_MATGO_RECORD}
record=${3:?usage: resume.sh PATH_TO_MATGO PATH_TO_CLOSE_WINDOW PATH_TO_MATGO_RECORD}
. "$(dirname "$0")/xvfb.sh"
need_tools Xvfb xdotool
begin_e2e 1280x1024x24

# The table as the scores tell it: the last score line of each seat.
scores() {
    for seat in 0 1; do
        grep " event ScoreChanged $seat " "$log" | tail -n 1 | cut -d' ' -f4,6-
    done
}

launch first --log-events --log-clicks --frames 400000 --seed 11 --window 540x960 \
    --data-dir "$tmp/data"
await_more ' idle table$' 0 || fail "the title never came to rest"
click_node 270 480 title
rests=$(count ' idle table$')
while [ "$(count ' call PickCard$')" -lt 3 ]; do
    await_more ' idle table$' "$rests" || fail "the table never rested"
    rests=$(count ' idle table$')
    [ "$(count ' event Result ')" -eq 0 ] || skip "the seed's game ended within three plays"
    press 1 Return
done
await_more ' idle table$' "$rests" || fail "the third play never came to rest"
sleep 1
before=$(scores)
"$close_window" "$window" || fail "could not ask the window to close"
await_end "closed in the middle of a game"

launch again --log-events --log-clicks --frames 400000 --seed 12 --window 540x960 \
    --data-dir "$tmp/data"
await_more ' idle table$' 0 || fail "the title never came to rest after the restart"
grep -q 'game in progress is taken up again' "$log" || fail "the game in progress was not taken up"
# The log holds the game played again as the program starts; what follows is the table's.
taken=$(grep -n 'game in progress is taken up again' "$log" | cut -d: -f1)
dealt_after() { tail -n "+$taken" "$log" | grep -c ' event NewGame '; }
[ "$(dealt_after)" -eq 0 ] || fail "the game was dealt anew"
click_node 270 480 title
await_more ' call ShowState$' 0 || fail "the title's tap did not lay the table"
finished=$(count ' call TurnFinished$')
await_more ' call TurnFinished$' "$finished" || fail "the latest play was not shown again"
await_more ' idle table$' "$(count ' idle table$')" || fail "the laid table never rested"
sleep 1
after=$(scores)
[ "$after" = "$before" ] || fail "another table after the restart:
before: $before
after:  $after"
[ "$(dealt_after)" -eq 0 ] || fail "the game was dealt anew"

# The table rests at the user's turn: play on from there.
for _ in $(seq 400); do
    [ "$(count ' event Result ')" -gt 0 ] && break
    rests=$(count ' idle table$')
    press 1 Return
    await_more ' idle table$' "$rests" || fail "the resumed game stopped before its end"
done
[ "$(count ' event Result ')" -gt 0 ] || fail "the resumed game never ended"
await_more ' idle table$' "$rests" || true
stop_game
games=$("$record" --data-dir "$tmp/data" --history --json | grep -o '"game":' | wc -l)
[ "$games" -eq 1 ] || fail "the journal holds $games games, not the one played"
echo "three plays, closed, started again: the same table, played on to its result, kept once"
