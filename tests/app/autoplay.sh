#!/usr/bin/env bash
# Seat 0 played by the computer's rules through the real views, headless: every game reaches its
# result, no check of the table's rules fails, the engine ignores no call, and the JSON line is
# the last one printed. Fewer games than the 300 of a full soak, to keep the run short under
# the sanitizers: `matgo --headless --autoplay --games 300` is the full one.
set -uo pipefail
matgo=${1:?usage: autoplay.sh PATH_TO_MATGO}
games=${2:-60}
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
out=$("$matgo" --headless --autoplay --games "$games" --seed 11 --json --ads none --data-dir "$dir/data")
status=$?
last=$(tail -n 1 <<<"$out")
failed=0
expect() {
    if ! grep -q -- "$1" <<<"$last"; then
        echo "FAILED: the last line has no $1: $last"
        failed=1
    fi
}
[ "$status" -eq 0 ] || { echo "FAILED: matgo exited $status"; echo "$out"; failed=1; }
expect "\"games\":$games,"
expect '"violations":0,'
expect '"stalls":0,'
expect '"ignored_calls":0}'
grep -q '^games/second' <<<"$out" || { echo "FAILED: no summary: $out"; failed=1; }
exit $failed
