#!/usr/bin/env bash
# The windowed game under random resizes, clicks and keys: once the window is back at its first
# size, the memory it holds must come back to within a few MB of where it started, however many
# sizes it went through. Each size brings fonts and pictures of its own, and they must not stay.
#   soak_resize.sh PATH_TO_MATGO [ROUNDS [ALLOWED_MB]]
# Prints the resident memory at the start, at the largest and at the end. Exits 77 (skipped)
# where no X server starts or xdotool is missing.
set -uo pipefail

matgo=${1:?usage: soak_resize.sh PATH_TO_MATGO [ROUNDS [ALLOWED_MB]]}
rounds=${2:-60}
allowed_mb=${3:-8}
. "$(dirname "$0")/xvfb.sh"
need_tools Xvfb xdotool
begin_e2e 1600x1400x24
# Under the address sanitizer freed memory waits in a quarantine before it is reused, which
# would read as growth; a small one keeps the figures about the game's own memory.
export ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=4:allocator_release_to_os_interval_ms=100"

launch game --seed 1 --data-dir "$tmp/data"
read -r width height < <(xdotool getwindowgeometry "$window" |
    sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$game/status"; }
# The resident memory once it holds still: readings half a second apart that stay within 512 KB
# for two seconds (the game gives freed pages back once a size has held still for a moment).
settled_rss() {
    local last now same=0
    last=$(rss_kb)
    for _ in $(seq 80); do
        sleep 0.5
        kill -0 "$game" 2>/dev/null || fail "matgo ended"
        now=$(rss_kb)
        if [ $((now - last)) -lt 512 ] && [ $((last - now)) -lt 512 ]; then
            same=$((same + 1))
            [ "$same" -ge 4 ] && break
        else
            same=0
        fi
        last=$now
    done
    echo "$now"
}
# Resizes and waits until the window has that size.
resize() {
    xdotool windowsize --sync "$window" "$1" "$2" 2>/dev/null || xdotool windowsize "$window" "$1" "$2"
    for _ in $(seq 50); do
        xdotool getwindowgeometry "$window" | grep -q "Geometry: $1x$2" && return
        sleep 0.05
    done
    fail "the window did not take the size $1x$2"
}

# A first round of sizes, so that what every run keeps once (caches filled to their bound,
# the allocator's pools) is counted in the start.
RANDOM=7
soak() {
    local i w h keys=(a space Return Left Right Up Down 1 2 3 y n)
    for i in $(seq "$1"); do
        w=$((300 + RANDOM % 900))
        h=$((400 + RANDOM % 900))
        resize "$w" "$h"
        xdotool mousemove --window "$window" $((RANDOM % w)) $((RANDOM % h)) click 1
        xdotool key --window "$window" "${keys[RANDOM % ${#keys[@]}]}"
        kill -0 "$game" 2>/dev/null || fail "matgo ended during the soak (round $i, ${w}x$h)"
        peak=$(( $(rss_kb) > peak ? $(rss_kb) : peak ))
    done
    resize "$width" "$height"
}
peak=0
first=$(settled_rss)
soak 60
start=$(settled_rss)
soak "$rounds"
end=$(settled_rss)
echo "resident memory: $((first / 1024)) MB at the first size, $((start / 1024)) MB after 60 sizes," \
    "largest $((peak / 1024)) MB, $((end / 1024)) MB after $rounds more and back at the first size"
[ $((end - start)) -le $((allowed_mb * 1024)) ] ||
    fail "memory grew by $(((end - start) / 1024)) MB over $rounds sizes (allowed $allowed_mb MB)"

stop_game
