#!/usr/bin/env bash
# Configures the build tree again and fails if that touched any file the compiler or the install
# step reads (generated headers and sources, the desktop entry, metadata and manual pages): a
# touched one rebuilds everything that depends on it although nothing changed.
set -uo pipefail
source=${1:?usage: reconfigure.sh SOURCE_DIR BUILD_DIR}
build=${2:?usage: reconfigure.sh SOURCE_DIR BUILD_DIR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
generated() {
    find "$build" -path "$build/_deps" -prune -o -path '*/CMakeFiles' -prune -o -type f \
        \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' -o -name '*.desktop' \
        -o -name '*.xml' -o -name '*.6' \) -printf '%p %T@\n' | sort
}
generated >"$tmp/before"
[ -s "$tmp/before" ] || { echo "FAILED: no generated file found under $build"; exit 1; }
cmake -S "$source" -B "$build" >"$tmp/configure.log" 2>&1 ||
    { cat "$tmp/configure.log"; echo "FAILED: the configure did not run"; exit 1; }
generated >"$tmp/after"
if ! diff -q "$tmp/before" "$tmp/after" >/dev/null; then
    echo "FAILED: configuring again rewrote files with nothing changed:"
    diff "$tmp/before" "$tmp/after" | sed -n 's/^> \([^ ]*\) .*/  \1/p'
    exit 1
fi
echo "configuring again touched none of the $(wc -l <"$tmp/before") generated files"
