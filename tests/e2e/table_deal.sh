#!/usr/bin/env bash
# The real program in a window on a virtual X server: the title screen, a click with xdotool,
# and the first deal to the user's turn, followed through the program's event log. The same seed
# twice gives the same picture; a tablet-shaped window gets the tablet layout; a click on the
# band beside a widened window's canvas reaches nothing.
# Exits 77 (skipped) where this cannot run: no Xvfb, xdotool or ImageMagick, or no X server starts.
set -uo pipefail

matgo=${1:?usage: table_deal.sh PATH_TO_MATGO}
. "$(dirname "$0")/xvfb.sh"
need_tools Xvfb xdotool identify compare
begin_e2e 1400x1800x24

# Starts the game ($1: a name for its files, then its options) and waits for its title to rest.
# It runs until told to quit; --frames only guards against a test that goes wrong.

# A click on the title at window point ($2, $3), then the first rest after the deal's last
# report: the hand has grown back, the hints are shown.

# 1. A phone-shaped window: the window is as asked, the title takes a click anywhere on it, and
#    the deal reports to the rules in the table's order.
start_table phone --seed 5 --window 540x960
read -r width height < <(xdotool getwindowgeometry "$window" |
    sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
[ "$width" = 540 ] && [ "$height" = 960 ] || fail "the window is ${width}x${height}, not 540x960"
grep -q ' layout phone$' "$log" || fail "a 540x960 window did not get the phone layout"
deal_from_title phone
order=$(grep -E ' call (NewGame|TakeBadakBonusPee|CheckChongtong|StateFinished)$' "$log" |
    awk '{print $3}' | tr '\n' ' ')
[ "$order" = "NewGame TakeBadakBonusPee CheckChongtong StateFinished " ] ||
    fail "the deal reported \"$order\" instead of NewGame TakeBadakBonusPee CheckChongtong StateFinished"
stop_game
read -r shotWidth shotHeight colours < <(identify -format '%w %h %k\n' "$tmp/phone.png")
[ "$shotWidth" = 540 ] && [ "$shotHeight" = 960 ] ||
    fail "the screenshot is ${shotWidth}x${shotHeight}, not the 540x960 canvas"
[ "${colours:-0}" -gt 256 ] || fail "the screenshot has only ${colours:-0} colours: blank?"

# 2. The same seed again deals the same picture.
start_table again --seed 5 --window 540x960
deal_from_title again 270 480
stop_game
diff=$(compare -metric AE "$tmp/phone.png" "$tmp/again.png" null: 2>&1)
[ "$diff" = 0 ] || fail "the same seed gave pictures that differ in $diff pixels"

# 3. A tablet-shaped window gets a canvas of its own shape and the tablet layout.
start_table tablet --seed 5 --window 1200x1600
grep -q ' layout tablet$' "$log" || fail "a 1200x1600 window did not get the tablet layout"
deal_from_title tablet 600 800
stop_game
read -r tw th < <(identify -format '%w %h\n' "$tmp/tablet.png")
[ "$tw" = 1200 ] && [ "$th" = 1600 ] || fail "the tablet screenshot is ${tw}x${th}, not 1200x1600"
# 4. A portrait window wider than 3:4 keeps a canvas of 3:4 between bands: widened to 900 x 960,
#    the bands are 90 points wide, a click on one (x 40) reaches nothing, one on the canvas (x 450)
#    the title.
start_table bands --seed 5 --window 540x960
xdotool windowsize "$window" 900 960
for _ in $(seq 50); do
    xdotool getwindowgeometry "$window" | grep -q 'Geometry: 900x960' && break
    sleep 0.1
done
await_more ' window 720x960$' 0 30 || fail "the widened window's canvas is not 720x960"
xdotool mousemove --window "$window" 40 480 click 1
deal_from_title bands 450 480
[ "$(count '^matgo: click')" -eq 1 ] || fail "a click on the band reached the table"
stop_game
echo "phone and tablet deals to the user's turn, seed 5 reproduced, screenshot $colours colours"
