#!/usr/bin/env bash
# The real program without a display: it plays the demo on the virtual clock, stops after the
# frames asked for and writes the last frame as a PNG picture that is not blank, whole: beside the
# target first, then put in its place. A target that is no regular file is refused before the run.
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
leftover=$(find "$tmp" -maxdepth 1 -name '.shot.png.*')
[ -z "$leftover" ] || { echo "FAILED: left beside the picture: $leftover"; exit 1; }

# A pipe would hang the game as it ends; a folder cannot be replaced. Both are refused at once.
mkfifo "$tmp/pipe.png"
mkdir "$tmp/folder.png"
for target in pipe.png folder.png; do
    timeout 60 "$matgo" --headless --frames 2 --data-dir "$tmp/data" --screenshot "$tmp/$target" \
        >"$tmp/out" 2>&1
    status=$?
    [ "$status" -eq 2 ] || { echo "FAILED: --screenshot $target gave status $status"; exit 1; }
    grep -q "^matgo: --screenshot: $tmp/$target is not a regular file" "$tmp/out" ||
        { echo "FAILED: --screenshot $target: not said"; cat "$tmp/out"; exit 1; }
done
echo "screenshot ${w}x${h} with $colours colours"
