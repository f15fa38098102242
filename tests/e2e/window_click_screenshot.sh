#!/usr/bin/env bash
# The real program in a window on a virtual X server: the window opens, a click with xdotool lands
# on the button under it, and the last frame is written as a PNG picture that is not blank.
# Exits 77 (skipped) where this cannot run: no Xvfb, xdotool or ImageMagick, or no X server starts.
set -uo pipefail

matgo=${1:?usage: window_click_screenshot.sh PATH_TO_MATGO}
skip() { echo "SKIPPED: $*"; exit 77; }
fail() {
    echo "FAILED: $*"
    [ -f "$tmp/out" ] && sed 's/^/  matgo: /' "$tmp/out"
    exit 1
}

for tool in Xvfb xdotool identify; do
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

# Xvfb picks a free display itself and writes its number once it accepts connections.
exec 9>"$tmp/display"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
exec 9>&-
for _ in $(seq 100); do
    [ -s "$tmp/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
done
[ -s "$tmp/display" ] || skip "no X server could be started: $(tail -n 3 "$tmp/xvfb.log")"
export DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11
# SDL loads the X11 libraries itself and unloads them at exit, after which the leak checker can no
# longer tell their allocations from lost ones; the backend's own leaks are checked by the platform
# tests on SDL's offscreen driver.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Runs until told to quit; --frames only guards against a test that goes wrong.
"$matgo" --log-clicks --frames 3600 --seed 1 --data-dir "$tmp/data" \
    --screenshot "$tmp/shot.png" >"$tmp/out" 2>&1 &
game=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || fail "matgo ended before its window appeared"
    sleep 0.2
done
[ -n "$window" ] || fail "no window appeared"
read -r width height < <(xdotool getwindowgeometry "$window" |
    sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
[ "$width" = 540 ] && [ "$height" = 960 ] || fail "the window is ${width}x${height}, not 540x960"

clicks() { grep -c '^matgo: click again$' "$tmp/out"; }
# Waits until the count of reported clicks is above $1 and has stayed the same for half a second
# (clicks still queued are counted too); false when none came within about 15 seconds.
settled_above() {
    local last=-1 same=0 now
    for _ in $(seq 60); do
        now=$(clicks)
        if [ "$now" -gt "$1" ] && [ "$now" -eq "$last" ]; then
            same=$((same + 1))
            [ "$same" -ge 2 ] && return 0
        else
            same=0
        fi
        last=$now
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.25
    done
    return 1
}

# The demo's "again" button sits at canvas (540, 95), y up on a 1080 x 1920 canvas: in the
# 540 x 960 window that is (270, 912). Clicks wait in the queue while the first frame is made,
# but the demo's dialog covers the table for a moment in every round, so click again a few times
# until one is reported. A click on the button restarts the round, so the dialog keeps away for
# the rest of the test.
clicked=
for _ in $(seq 5); do
    xdotool mousemove --window "$window" 270 912 click 1
    if settled_above 0; then
        clicked=yes
        break
    fi
done
[ -n "$clicked" ] || fail "the click on the button was not reported"

# Widened to 1000 x 960, the window keeps the 9:16 canvas between bands of 230 points: the button
# now spans x 410 to 590. A click at x 350 would hit it if the canvas were stretched instead, so
# of the two clicks that follow, on x 350 and on x 500, exactly one must be reported.
xdotool windowsize "$window" 1000 960
for _ in $(seq 50); do
    xdotool getwindowgeometry "$window" | grep -q 'Geometry: 1000x960' && break
    sleep 0.1
done
xdotool getwindowgeometry "$window" | grep -q 'Geometry: 1000x960' || fail "the window did not resize"
before=$(clicks)
xdotool mousemove --window "$window" 350 912 click 1
xdotool mousemove --window "$window" 500 912 click 1
settled_above "$before" || fail "the click on the button of the widened window was not reported"
[ "$(clicks)" -eq $((before + 1)) ] || fail "a click on the band beside the canvas reached the button"

# SDL turns SIGTERM into a request to quit: the program ends its frame and writes the screenshot.
kill -TERM "$game"
for _ in $(seq 300); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "matgo did not quit when asked"
wait "$game"
status=$?
game=
[ "$status" -eq 0 ] || fail "matgo exited with status $status"
[ -s "$tmp/shot.png" ] || fail "no screenshot was written"

# The screenshot is the canvas without the bands.
read -r shotWidth shotHeight colours < <(identify -format '%w %h %k\n' "$tmp/shot.png")
[ "$shotWidth" = 540 ] && [ "$shotHeight" = 960 ] ||
    fail "the screenshot is ${shotWidth}x${shotHeight}, not the 540x960 canvas"
[ "${colours:-0}" -gt 64 ] || fail "the screenshot has only ${colours:-0} colours: blank?"
echo "window ${width}x${height} and widened, clicks reported, screenshot ${shotWidth}x${shotHeight} with $colours colours"
