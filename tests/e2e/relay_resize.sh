#!/usr/bin/env bash
# A window turned from portrait to landscape in the middle of a game: the table is laid out again
# for its new shape as it plays, and once it rests it looks as a game started in a landscape
# window of that size looks at the same moment (the same seed, the same taps): no card is left in
# a portrait slot, none is missing, the money and the buttons are where the landscape table has
# them. Once with the window turned at the user's first turn, once while the deal is being dealt.
# The picture is the game's own (--screenshot, written as it ends), compared with ImageMagick.
#   relay_resize.sh PATH_TO_MATGO
# Exits 77 (skipped) where no X server starts or a tool is missing.
set -uo pipefail

matgo=${1:?usage: relay_resize.sh PATH_TO_MATGO}
. "$(dirname "$0")/xvfb.sh"
need_tools Xvfb xdotool compare
begin_e2e 1600x1200x24

seed=11
# Pixels that may differ between two pictures of one table: the anti-aliasing of a card edge or
# a glyph drawn at a slightly other place (11 when this was written); a card out of its slot
# differs in thousands.
allowed=300

# Resizes the window and waits until the X server says it has that size.
resize_to() {
    xdotool windowsize --sync "$window" "$1" "$2" 2>/dev/null || xdotool windowsize "$window" "$1" "$2"
    for _ in $(seq 50); do
        xdotool getwindowgeometry "$window" | grep -q "Geometry: $1x$2" && return
        sleep 0.05
    done
    fail "the window did not take the size $1x$2"
}

# The number of pixels two pictures differ in (colours within 4% count as the same).
differing() {
    compare -metric AE -fuzz 4% "$1" "$2" null: 2>&1 | sed 's/ .*//'
}

# The reference: a landscape window from the start, its first turn at rest.
start_table landscape --seed "$seed" --window 1280x720
grep -q ' layout landscape$' "$log" || fail "a 1280x720 window did not get the landscape table"
deal_from_title landscape 640 360
stop_game

# Turned at rest, at the user's first turn.
start_table turned --seed "$seed" --window 540x960
grep -q ' layout phone$' "$log" || fail "a 540x960 window did not get the phone's table"
deal_from_title turned
shown=$(wc -l <"$log")
resize_to 1280 720
await_after "$shown" ' layout landscape$' || fail "the table was not laid out again for 1280x720"
rest_after ' layout landscape$'
grep -q ' call ' <(tail -n +"$((shown + 1))" "$log") &&
    fail "the table called the rules while it was laid out again"
stop_game
n=$(differing "$tmp/landscape.png" "$tmp/turned.png")
echo "turned at rest: $n pixels differ from the landscape table"
[ "$n" -le "$allowed" ] || fail "the table turned landscape differs from the landscape table in $n pixels"

# Turned while the deal is under way: the deal goes on into the new slots.
start_table dealing --seed "$seed" --window 540x960
click_node 270 480 title
await_more ' event NewGame' 0 60 || fail "no deal began"
resize_to 1280 720
await_more ' layout landscape$' 0 60 || fail "the table was not laid out again during the deal"
await_more ' call StateFinished' 0 60 || fail "the deal did not finish after the window turned"
[ "$(grep -n ' layout landscape$' "$log" | head -n 1 | cut -d: -f1)" -lt \
    "$(grep -n ' call StateFinished' "$log" | head -n 1 | cut -d: -f1)" ] ||
    fail "the deal was over before the window turned; nothing was laid out mid-deal"
rest_after ' call StateFinished'
stop_game
n=$(differing "$tmp/landscape.png" "$tmp/dealing.png")
echo "turned mid-deal: $n pixels differ from the landscape table"
[ "$n" -le "$allowed" ] || fail "the table turned mid-deal differs from the landscape table in $n pixels"
echo "PASSED: the table turned landscape at rest and mid-deal lies as the landscape table does"
