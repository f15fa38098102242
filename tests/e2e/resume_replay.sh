#!/usr/bin/env bash
# A game kept from start to end, across a restart, and played again: three plays, the window
# closed, the program started again on the same data directory lays the same table; the game is
# played to its result; the statistics (from the menu) count it; the history's "다시 보기" plays
# it again on the table, whose first play is the first play of the game as it was played; Escape
# leaves the replay for the list again; the journal still holds the one game. Exits 77 (skipped)
# where this cannot run.
set -uo pipefail

matgo=${1:?usage: resume_replay.sh PATH_TO_MATGO PATH_TO_CLOSE_WINDOW PATH_TO_MATGO_RECORD}
close_window=${2:?usage: resume_replay.sh PATH_TO_MATGO PATH_TO_CLOSE_WINDOW PATH_TO_MATGO_RECORD}
record=${3:?usage: resume_replay.sh PATH_TO_MATGO PATH_TO_CLOSE_WINDOW PATH_TO_MATGO_RECORD}
. "$(dirname "$0")/xvfb.sh"
need_tools Xvfb xdotool
begin_e2e 1280x1024x24

scores() {
    for seat in 0 1; do
        grep " event ScoreChanged $seat " "$log" | tail -n 1 | cut -d' ' -f4,6-
    done
}
# The cards of the first play after line $2 of log $1: the first PickCard event.
first_play() {
    tail -n "+$2" "$1" | grep -m 1 ' event PickCard ' | cut -d' ' -f3-
}

launch first --log-events --log-clicks --frames 400000 --seed 11 --window 540x960 \
    --data-dir "$tmp/data"
first_log=$log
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
before=$(scores)
played=$(first_play "$first_log" 1)
[ -n "$played" ] || fail "no play was logged"
"$close_window" "$window" || fail "could not ask the window to close"
await_end "closed in the middle of a game"

launch again --log-events --log-clicks --frames 400000 --seed 12 --window 540x960 \
    --data-dir "$tmp/data"
await_more ' idle table$' 0 || fail "the title never came to rest after the restart"
grep -q 'game in progress is taken up again' "$log" || fail "the game in progress was not taken up"
click_node 270 480 title
await_more ' call ShowState$' 0 || fail "the title's tap did not lay the table"
finished=$(count ' call TurnFinished$')
await_more ' call TurnFinished$' "$finished" || fail "the latest play was not shown again"
await_more ' idle table$' "$(count ' idle table$')" || fail "the laid table never rested"
[ "$(scores)" = "$before" ] || fail "another table after the restart"

for _ in $(seq 400); do
    [ "$(count ' event Result ')" -gt 0 ] && break
    rests=$(count ' idle table$')
    press 1 Return
    await_more ' idle table$' "$rests" || fail "the resumed game stopped before its end"
done
[ "$(count ' event Result ')" -gt 0 ] || fail "the resumed game never ended"
await_more ' idle table$' "$(count ' idle table$')" || true

# The result answered, the next game dealt; then the statistics from the menu count the one.
dealt=$(count ' event NewGame ')
press Return
await_more ' event NewGame ' "$dealt" || fail "the result did not deal the next game"
await_more ' idle table$' "$(count ' idle table$')" || fail "the next deal never rested"
press m
click_node 411 596 stats0
await_more ' statistics games 1$' 0 || fail "the statistics did not count the game"
click_node 190 846 history
# The newest game, chosen at the top of the list, played again.
click_node 130 791 replay
await_more ' replay game 1$' 0 || fail "the history's replay did not start"
at=$(grep -n ' replay game 1$' "$log" | tail -n 1 | cut -d: -f1)
await_after "$at" ' event PickCard ' || fail "the replay never played"
again=$(first_play "$log" "$at")
[ "$again" = "$played" ] || fail "the replay's first play is not the game's:
played:   $played
replayed: $again"
press Escape
await_more ' replay closed$' 0 || fail "Escape did not leave the replay"
await_more ' statistics games 1$' 1 || fail "leaving the replay did not come back to the list"
stop_game
games=$("$record" --data-dir "$tmp/data" --history --json | grep -o '"game":' | wc -l)
[ "$games" -eq 1 ] || fail "the journal holds $games games after the replay, not the one played"
echo "kept across a restart, counted by the statistics, replayed with the same first play"
