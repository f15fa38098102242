#!/usr/bin/env bash
# The real program in a window on a virtual X server: the title screen, a click with xdotool,
# and the first deal to the user's turn, followed through the program's event log. The same seed
# twice gives the same picture; a tablet-shaped window gets the tablet layout; a click on the
# band beside a widened window's canvas reaches nothing.
# Exits 77 (skipped) where this cannot run: no Xvfb, xdotool or ImageMagick, or no X server starts.
set -uo pipefail

matgo=${1:?usage: table_deal.sh PATH_TO_MATGO}
skip() { echo "SKIPPED: $*"; exit 77; }
fail() {
    echo "FAILED: $*"
    for f in "$tmp"/*.out; do [ -f "$f" ] && sed "s|^|  $(basename "$f"): |" "$f" | tail -n 40; done
    exit 1
}

for tool in Xvfb xdotool identify compare; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/install-deps.sh)"
done

tmp=$(mktemp -d)
xvfb=
game=
cleanup() {
    [ -n "$game" ] && kill -9 "$game" 2>/dev/null
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

. "$(dirname "$0")/xvfb.sh"
start_xvfb 1400x1800x24
export SDL_VIDEODRIVER=x11
# SDL loads the X11 libraries itself and unloads them at exit, after which the leak checker can no
# longer tell their allocations from lost ones; the backend's own leaks are checked by the platform
# tests on SDL's offscreen driver.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Waits (about 60 seconds at most) until the log $1 holds a line matching $2.
await() {
    for _ in $(seq 300); do
        grep -q -- "$2" "$1" && return 0
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

# Starts the game ($1: a name for its files, then its options) and finds its window.
window=
start() {
    local name=$1
    shift
    # Runs until told to quit; --frames only guards against a test that goes wrong.
    "$matgo" --log-clicks --log-events --frames 36000 --data-dir "$tmp/data-$name" \
        --screenshot "$tmp/$name.png" "$@" >"$tmp/$name.out" 2>&1 &
    game=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 "$game" 2>/dev/null || fail "matgo ($name) ended before its window appeared"
        sleep 0.2
    done
    [ -n "$window" ] || fail "no window appeared ($name)"
    await "$tmp/$name.out" ' idle table' || fail "the title screen of $name never came to rest"
}

# SDL turns SIGTERM into a request to quit: the program ends its frame and writes the screenshot.
stop() {
    kill -TERM "$game"
    for _ in $(seq 300); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "matgo did not quit when asked"
    wait "$game"
    local status=$?
    game=
    [ "$status" -eq 0 ] || fail "matgo exited with status $status"
}

# Clicks until the title reports the click (clicks made while the first frames are drawn may be
# lost to the window manager's focus change), then waits for the deal to end at rest.
deal() {
    local name=$1 x=$2 y=$3
    for _ in $(seq 5); do
        xdotool mousemove --window "$window" "$x" "$y" click 1
        await "$tmp/$name.out" '^matgo: click title$' && break
    done
    grep -q '^matgo: click title$' "$tmp/$name.out" || fail "the click on the title was not reported"
    await "$tmp/$name.out" ' call StateFinished' || fail "the deal of $name did not finish"
    # The first rest after the deal's last report: the hand has grown back, the hints are shown.
    local after
    after=$(grep -n ' call StateFinished' "$tmp/$name.out" | head -n 1 | cut -d: -f1)
    for _ in $(seq 300); do
        tail -n +"$after" "$tmp/$name.out" | grep -q ' idle table' && return 0
        sleep 0.2
    done
    fail "the table did not come to rest after the deal of $name"
}

# 1. A phone-shaped window: the window is as asked, the title takes a click anywhere on it, and
#    the deal reports to the rules in the table's order.
start phone --seed 5 --window 540x960
read -r width height < <(xdotool getwindowgeometry "$window" |
    sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
[ "$width" = 540 ] && [ "$height" = 960 ] || fail "the window is ${width}x${height}, not 540x960"
grep -q ' layout phone$' "$tmp/phone.out" || fail "a 540x960 window did not get the phone layout"
# Widened to 1000 x 960 the canvas keeps its shape between bands of 230 points: a click on the
# band (x 200) reaches nothing, one on the canvas (x 500) the title.
xdotool windowsize "$window" 1000 960
for _ in $(seq 50); do
    xdotool getwindowgeometry "$window" | grep -q 'Geometry: 1000x960' && break
    sleep 0.1
done
xdotool mousemove --window "$window" 200 480 click 1
deal phone 500 480
[ "$(grep -c '^matgo: click' "$tmp/phone.out")" -eq 1 ] || fail "a click on the band reached the table"
order=$(grep -E ' call (NewGame|TakeBadakBonusPee|CheckChongtong|StateFinished)$' "$tmp/phone.out" |
    awk '{print $3}' | tr '\n' ' ')
[ "$order" = "NewGame TakeBadakBonusPee CheckChongtong StateFinished " ] ||
    fail "the deal reported \"$order\" instead of NewGame TakeBadakBonusPee CheckChongtong StateFinished"
stop
read -r shotWidth shotHeight colours < <(identify -format '%w %h %k\n' "$tmp/phone.png")
[ "$shotWidth" = 540 ] && [ "$shotHeight" = 960 ] ||
    fail "the screenshot is ${shotWidth}x${shotHeight}, not the 540x960 canvas"
[ "${colours:-0}" -gt 256 ] || fail "the screenshot has only ${colours:-0} colours: blank?"

# 2. The same seed again deals the same picture.
start again --seed 5 --window 540x960
deal again 270 480
stop
diff=$(compare -metric AE "$tmp/phone.png" "$tmp/again.png" null: 2>&1)
[ "$diff" = 0 ] || fail "the same seed gave pictures that differ in $diff pixels"

# 3. A tablet-shaped window gets a canvas of its own shape and the tablet layout.
start tablet --seed 5 --window 1200x1600
grep -q ' layout tablet$' "$tmp/tablet.out" || fail "a 1200x1600 window did not get the tablet layout"
deal tablet 600 800
stop
read -r tw th < <(identify -format '%w %h\n' "$tmp/tablet.png")
[ "$tw" = 1200 ] && [ "$th" = 1600 ] || fail "the tablet screenshot is ${tw}x${th}, not 1200x1600"
echo "phone and tablet deals to the user's turn, seed 5 reproduced, screenshot $colours colours"
