#!/usr/bin/env bash
# The captured-card details in the real program on a virtual X server: in the user's first turn
# a click on the computer's captured piles opens them over the table, Escape closes them again,
# and the table is then as it was.
# Exits 77 (skipped) where this cannot run: no Xvfb, xdotool or ImageMagick, or no X server starts.
set -uo pipefail

matgo=${1:?usage: hud_details.sh PATH_TO_MATGO}
. "$(dirname "$0")/xvfb.sh"
need_tools Xvfb xdotool identify compare
begin_e2e 1400x1800x24

# Starts the game ($1: a name for its files, then its options) and waits for its title to rest.
# It runs until told to quit; --frames only guards against a test that goes wrong.

# A click on the title, then the first rest after the deal's last report: the hand has grown
# back, the hints are shown.

# A click on the computer's captured piles (where they lie in a 540 x 960 window), and the rest
# of the table after it.
open_details() {
    click_node 130 113 gets
    await_after "$(grep -n '^matgo: click gets$' "$log" | cut -d: -f1)" ' idle table' ||
        fail "the table did not come to rest with the details open"
}

# 1. The deal alone, for comparison.
start_table plain --seed 5 --window 540x960
deal_from_title plain
stop_game

# 2. A click on the piles in the user's turn opens the details: the picture changes.
start_table opened --seed 5 --window 540x960
deal_from_title opened
open_details
stop_game
diff=$(compare -metric AE "$tmp/plain.png" "$tmp/opened.png" null: 2>&1)
[ "$diff" != 0 ] || fail "a click on the captured piles showed nothing"

# 3. Escape closes them: the table looks as it did before the click.
start_table closed --seed 5 --window 540x960
deal_from_title closed
open_details
before=$(wc -l <"$log")
press Escape
await_after "$before" ' idle table' || fail "the table did not come to rest after Escape"
stop_game
diff=$(compare -metric AE "$tmp/plain.png" "$tmp/closed.png" null: 2>&1)
[ "$diff" = 0 ] || fail "after Escape the table differs from before the click in $diff pixels"
echo "the details open on a click on the piles and close on Escape"
