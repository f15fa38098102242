#!/usr/bin/env bash
# The real program without a display: it plays the demo on the virtual clock, stops after the
# frames asked for and writes the last frame as a PNG picture that is not blank.
set -uo pipefail
matgo=${1:?usage: headless_screenshot.sh PATH_TO_MATGO}
command -v identify >/dev/null 2>&1 || { echo "SKIPPED: ImageMagick is not installed"; exit 77; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY "$matgo" --headless --frames 240 --seed 3 --window 270x480 \
    --data-dir "$tmp/data" --screenshot "$tmp/shot.png" >"$tmp/out" 2>&1
status=$?
[ "$status" -eq 0 ] || { echo "FAILED: exit status $status"; cat "$tmp/out"; exit 1; }
read -r w h colours < <(identify -format '%w %h %k\n' "$tmp/shot.png")
[ "$w" = 270 ] && [ "$h" = 480 ] || { echo "FAILED: the picture is ${w}x${h}, not 270x480"; exit 1; }
[ "${colours:-0}" -gt 64 ] || { echo "FAILED: only ${colours:-0} colours: blank?"; exit 1; }

# An unwritable screenshot path is a failure, said so, not a crash.
"$matgo" --headless --frames 2 --data-dir "$tmp/data" --screenshot /nonexistent-dir/shot.png >"$tmp/out" 2>&1
status=$?
[ "$status" -eq 1 ] || { echo "FAILED: an unwritable screenshot gave status $status"; exit 1; }
echo "screenshot ${w}x${h} with $colours colours"
