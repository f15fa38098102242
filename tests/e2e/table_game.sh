#!/usr/bin/env bash
# A whole game on the real program under a virtual X server, played with the keyboard as a
# desktop player would: a digit plays a hand card in the user's turn, Enter answers whatever a
# dialog asks, until the result dialog's Enter deals the next game. While the result dialog is
# open a click on a hand card plays nothing. The script follows the game by its event log.
# Exits 77 (skipped) where this cannot run: no Xvfb or xdotool, or no X server starts.
set -uo pipefail

matgo=${1:?usage: table_game.sh PATH_TO_MATGO}
. "$(dirname "$0")/xvfb.sh"
need_tools Xvfb xdotool
begin_e2e 1280x1024x24

launch game --log-events --log-clicks --frames 200000 --seed 11 --window 540x960 \
    --data-dir "$tmp/data"
await_more ' idle table$' 0 || fail "the title never came to rest"
click_node 270 480 title

# Every time the table comes to rest it waits for the player: a digit plays the first hand card
# in the user's turn (dialogs take no digits), Enter answers a dialog (the hand takes no Enter).
results=0
rests=$(count ' idle table$')
for _ in $(seq 400); do
    await_more ' idle table$' "$rests" || fail "the table stopped moving on its own and never rested"
    rests=$(count ' idle table$')
    if [ "$(count ' event Result ')" -gt "$results" ]; then
        results=$(count ' event Result ')
        # The result dialog is open: a click on the first hand card's place plays nothing. The
        # X server hands the program the click before the Enter that deals the next game, so
        # a card it played would be logged before that game's NewGame.
        mark=$(wc -l <"$log")
        xdotool mousemove --window "$window" 38 902 click 1
        press Return
        await_more ' call StateFinished$' 1 || fail "the result dialog did not deal the next game"
        dealt=$(grep -n ' event NewGame ' "$log" | sed -n 2p | cut -d: -f1)
        sed -n "$((mark + 1)),${dealt}p" "$log" | grep -q ' call PickCard$' &&
            fail "a click under the result dialog played a card"
        break
    fi
    press 1 Return
done
[ "$results" -ge 1 ] || fail "no game reached its result"
turns=$(count ' call TurnFinished$')
stop_game
echo "a whole game played with the keyboard in $turns turns, the next one dealt"
