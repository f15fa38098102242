#!/usr/bin/env bash
# Makes the Debian package with cpack and checks it without touching the system: its contents,
# its fields and dependencies, and the game unpacked from it starting headless.
set -uo pipefail
build=${1:?usage: debian_package.sh BUILD_DIR PACKAGE_ID}
id=${2:?usage: debian_package.sh BUILD_DIR PACKAGE_ID}
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: no $tool (scripts/install-deps.sh)"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

(cd "$tmp" && cpack --config "$build/CPackConfig.cmake" -B "$tmp/out") >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; echo "FAILED: cpack"; exit 1; }
deb=$(find "$tmp/out" -maxdepth 1 -name 'matgo_*.deb' | head -n 1)
[ -n "$deb" ] || { cat "$tmp/cpack.log"; echo "FAILED: cpack made no .deb"; exit 1; }

dpkg-deb --contents "$deb" >"$tmp/contents"
for f in usr/bin/matgo usr/bin/matgo-sim "usr/share/applications/$id.desktop" \
    "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/48x48/apps/$id.png" \
    usr/share/man/man6/matgo.6 usr/share/doc/matgo/copyright; do
    grep -q " \./$f\$" "$tmp/contents" || fail "the package does not hold /$f"
done
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libsdl2 fonts-nanum fonts-noto-cjk espeak-ng-data; do
    grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
done
[ "$(dpkg-deb --field "$deb" Section)" = games ] || fail "the package is not in the games section"

dpkg-deb --extract "$deb" "$tmp/root"
"$tmp/root/usr/bin/matgo" --headless --frames 10 --data-dir "$tmp/data" >"$tmp/game.log" 2>&1 ||
    { cat "$tmp/game.log"; fail "the packaged game did not run headless"; }
[ "$failed" -eq 0 ] && echo "package $(basename "$deb"): contents, fields and the game inside it are right"
exit "$failed"
