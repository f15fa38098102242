#!/usr/bin/env bash
# The captured-card details in the real program on a virtual X server: in the user's first turn
# a click on the computer's captured piles opens them over the table, Escape closes them again,
# and the table is then as it was.
# Exits 77 (skipped) where this cannot run: no Xvfb, xdotool or ImageMagick, or no X server starts.
set -uo pipefail

matgo=${1:?usage: hud_details.sh PATH_TO_MATGO}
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

# Waits for the table to come to rest after line $2 of the log of $1.
rest_after() {
    local after=$2
    for _ in $(seq 300); do
        tail -n +"$((after + 1))" "$tmp/$1.out" | grep -q ' idle table' && return 0
        sleep 0.2
    done
    return 1
}

# A click on the computer's captured piles (where they lie in a 540 x 960 window), and the rest
# of the table after it.
open_details() {
    xdotool mousemove --window "$window" 130 113 click 1
    await "$tmp/$1.out" '^matgo: click gets$' || fail "the click on the piles was not reported"
    rest_after "$1" "$(grep -n '^matgo: click gets$' "$tmp/$1.out" | cut -d: -f1)" ||
        fail "the table did not come to rest with the details open"
}

# 1. The deal alone, for comparison.
start plain --seed 5 --window 540x960
deal plain 270 480
stop

# 2. A click on the piles in the user's turn opens the details: the picture changes.
start opened --seed 5 --window 540x960
deal opened 270 480
open_details opened
stop
diff=$(compare -metric AE "$tmp/plain.png" "$tmp/opened.png" null: 2>&1)
[ "$diff" != 0 ] || fail "a click on the captured piles showed nothing"

# 3. Escape closes them: the table looks as it did before the click.
start closed --seed 5 --window 540x960
deal closed 270 480
open_details closed
before=$(wc -l <"$tmp/closed.out")
xdotool key --window "$window" Escape
rest_after closed "$before" || fail "the table did not come to rest after Escape"
stop
diff=$(compare -metric AE "$tmp/plain.png" "$tmp/closed.png" null: 2>&1)
[ "$diff" = 0 ] || fail "after Escape the table differs from before the click in $diff pixels"
echo "the details open on a click on the piles and close on Escape"
