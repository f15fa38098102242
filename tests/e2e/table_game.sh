#!/usr/bin/env bash
# A whole game on the real program under a virtual X server, played with the keyboard as a
# desktop player would: a digit plays a hand card in the user's turn, Enter answers whatever a
# dialog asks, until the result dialog's Enter deals the next game. While the result dialog is
# open a click on a hand card plays nothing. The script follows the game by its event log.
# Exits 77 (skipped) where this cannot run: no Xvfb or xdotool, or no X server starts.
set -uo pipefail

matgo=${1:?usage: table_game.sh PATH_TO_MATGO}
skip() { echo "SKIPPED: $*"; exit 77; }
fail() {
    echo "FAILED: $*"
    [ -f "$tmp/out" ] && tail -n 40 "$tmp/out" | sed 's/^/  matgo: /'
    exit 1
}
for tool in Xvfb xdotool; do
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
start_xvfb 1280x1024x24
export SDL_VIDEODRIVER=x11
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

"$matgo" --log-events --frames 200000 --seed 11 --window 540x960 --data-dir "$tmp/data" \
    >"$tmp/out" 2>&1 &
game=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || fail "matgo ended before its window appeared"
    sleep 0.2
done
[ -n "$window" ] || fail "no window appeared"

count() { grep -c -- "$1" "$tmp/out"; }
# Waits until the log has more than $2 lines matching $1 (about two minutes at most).
await_more() {
    for _ in $(seq 600); do
        [ "$(count "$1")" -gt "$2" ] && return 0
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}
await_more ' idle table$' 0 || fail "the title never came to rest"
xdotool mousemove --window "$window" 270 480 click 1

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
        mark=$(wc -l <"$tmp/out")
        xdotool mousemove --window "$window" 38 902 click 1
        xdotool key --window "$window" Return
        await_more ' call StateFinished$' 1 || fail "the result dialog did not deal the next game"
        dealt=$(grep -n ' event NewGame ' "$tmp/out" | sed -n 2p | cut -d: -f1)
        sed -n "$((mark + 1)),${dealt}p" "$tmp/out" | grep -q ' call PickCard$' &&
            fail "a click under the result dialog played a card"
        break
    fi
    xdotool key --window "$window" 1 Return
done
[ "$results" -ge 1 ] || fail "no game reached its result"
turns=$(count ' call TurnFinished$')
kill -TERM "$game"
wait "$game"
status=$?
game=
[ "$status" -eq 0 ] || fail "matgo exited with status $status"
echo "a whole game played with the keyboard in $turns turns, the next one dealt"
