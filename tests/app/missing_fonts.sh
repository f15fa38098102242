#!/usr/bin/env bash
# The real program on a desktop without the game's Korean faces, headless: with another face
# that has Hangul it draws the texts in that one and says so once; with no face that has Hangul
# it says once that the texts cannot be shown. Either way it runs on and exits 0.
set -uo pipefail
matgo=${1:?usage: missing_fonts.sh PATH_TO_MATGO}
latin=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
other=/usr/share/fonts/truetype/nanum/NanumMyeongjo.ttf
for f in "$latin" "$other"; do
  [ -r "$f" ] || { echo "SKIPPED: $f is not installed"; exit 77; }
done
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A fontconfig of its own that knows only the fonts put in one folder.
desktop() {
  local name=$1 font=$2
  mkdir -p "$tmp/$name/fonts" "$tmp/$name/cache"
  ln -s "$font" "$tmp/$name/fonts/"
  cat >"$tmp/$name/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$tmp/$name/fonts</dir><cachedir>$tmp/$name/cache</cachedir></fontconfig>
CONF
}
run() {
  local name=$1
  env -u DISPLAY -u WAYLAND_DISPLAY FONTCONFIG_FILE="$tmp/$name/fonts.conf" \
      "$matgo" --headless --frames 120 --seed 3 --window 270x480 --data-dir "$tmp/$name/data" \
      --screenshot "$tmp/$name.png" >"$tmp/$name.out" 2>&1
  local status=$?
  [ "$status" -eq 0 ] || { echo "FAILED: $name: exit status $status"; cat "$tmp/$name.out"; exit 1; }
}
once() {
  local name=$1 words=$2 n
  n=$(grep -c -F -- "$words" "$tmp/$name.out")
  [ "$n" -eq 1 ] || { echo "FAILED: $name: \"$words\" said $n times"; cat "$tmp/$name.out"; exit 1; }
}

desktop latin "$latin"
run latin
once latin "matgo: no font with Korean letters is installed; the texts cannot be shown"

desktop other "$other"
run other
once other "matgo: NanumGothic is not installed; the texts are drawn in NanumMyeongjo"
if grep -q "no font with Korean letters" "$tmp/other.out"; then
  echo "FAILED: other: a face with Hangul was there"; cat "$tmp/other.out"; exit 1
fi
echo "without the game's faces: told once, and NanumMyeongjo stands in where it is installed"
