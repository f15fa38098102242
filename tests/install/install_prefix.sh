#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop finds there: both programs,
# a desktop entry and AppStream metadata that their validators accept, the icon at every size,
# the licence and its copyright file, a manual page for each program that names every option the program lists, and an installed
# game that starts (headless) and plays.
set -uo pipefail
build=${1:?usage: install_prefix.sh BUILD_DIR PACKAGE_ID}
id=${2:?usage: install_prefix.sh BUILD_DIR PACKAGE_ID}
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: no $tool (scripts/install-deps.sh)"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log"; echo "FAILED: cmake --install"; exit 1; }

for f in bin/matgo bin/matgo-sim; do [ -x "$prefix/$f" ] || fail "$f is not installed"; done
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -q '^Categories=Game;CardGame;$' "$desktop" || fail "the desktop entry is not in Game;CardGame;"
for key in 'Name\[ko\]=맞고' 'Comment=' 'Comment\[ko\]='; do
    grep -q "^$key" "$desktop" || fail "the desktop entry has no $key"
done
appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 ||
    { cat "$tmp/appstream.log"; fail "the AppStream metadata does not validate"; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the AppStream metadata does not name the licence GPL-3.0-or-later"
# A software centre shows what the metadata names: no placeholder page or picture.
grep -q 'example\.' "$metainfo" && fail "the AppStream metadata names a placeholder address"
grep -q '^License: GPL-3.0-or-later' "$prefix/share/doc/matgo/copyright" ||
    fail "no /share/doc/matgo/copyright naming GPL-3.0-or-later"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$prefix/share/doc/matgo/LICENSE" ||
    fail "the licence's text is not installed beside the copyright"

for size in 16 22 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -s "$icon" ]; then
        fail "no ${size}x${size} icon"
    elif command -v identify >/dev/null 2>&1 &&
        [ "$(identify -format '%wx%h' "$icon")" != "${size}x${size}" ]; then
        fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$icon")"
    fi
done

# A manual page that misses an option the program lists has fallen behind it.
for program in matgo matgo-sim; do
    page=$prefix/share/man/man6/$program.6
    [ -s "$page" ] || { fail "no manual page for $program"; continue; }
    text=$(sed 's/\\-/-/g' "$page")
    for option in $("$prefix/bin/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
        grep -q -- "$option" <<<"$text" || fail "the manual page of $program does not name $option"
    done
done

"$prefix/bin/matgo" --headless --frames 30 --seed 1 --data-dir "$tmp/data" \
    --screenshot "$tmp/shot.png" >"$tmp/game.log" 2>&1 ||
    { cat "$tmp/game.log"; fail "the installed game did not run headless"; }
[ -s "$tmp/shot.png" ] || fail "the installed game wrote no screenshot"
"$prefix/bin/matgo-sim" --games 20 --seed 1 >"$tmp/sim.log" 2>&1 ||
    { cat "$tmp/sim.log"; fail "the installed simulator did not run"; }
[ "$failed" -eq 0 ] && echo "installed into a prefix: programs, entry, metadata, icons and manual pages in place"
exit "$failed"
