#!/usr/bin/env bash
# Figures at the top of their range. Credits that leave no room above them for the game's payments
# (the user at 2^63-1, the computer at 0) are refused by matgo-record as the game refuses them as it
# loads; a record at the top of what the game loads plays checked games without a violation; and
# `--autoplay --games N` from a record whose games counter is at its top plays its N games and ends.
set -uo pipefail

matgo=${1:?usage: top_of_range.sh PATH_TO_MATGO PATH_TO_MATGO_SIM PATH_TO_MATGO_RECORD}
sim=${2:?usage: top_of_range.sh PATH_TO_MATGO PATH_TO_MATGO_SIM PATH_TO_MATGO_RECORD}
record=${3:?usage: top_of_range.sh PATH_TO_MATGO PATH_TO_MATGO_SIM PATH_TO_MATGO_RECORD}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    sed 's/^/  stderr: /' "$tmp/err"
    failed=1
}

dir=$tmp/rich
mkdir "$dir"
"$record" --data-dir "$dir" --credits 9223372036854775807 --com-credits 0 >/dev/null 2>"$tmp/err"
status=$?
[ "$status" -eq 2 ] || fail "credits of 2^63-1: status $status, not 2"
[ "$("$record" --data-dir "$dir" 2>"$tmp/err")" = "credits 1000, computer 1000, games 0, level 1" ] ||
    fail "the refused figures were kept"
"$record" --data-dir "$dir" --credits 999999999999999000 --com-credits 1000 >/dev/null 2>"$tmp/err" ||
    fail "the top of what the game loads was refused"
"$sim" --games 300 --seed 1 --check --data-dir "$dir" >"$tmp/out" 2>"$tmp/err"
status=$?
[ "$status" -eq 0 ] || fail "300 checked games from the top of the range: status $status"
grep -q '^violations *0 ' "$tmp/out" || fail "300 checked games from the top of the range: $(grep '^violations' "$tmp/out")"

dir=$tmp/career
mkdir "$dir"
"$record" --data-dir "$dir" --games 2147483647 >/dev/null 2>"$tmp/err" ||
    fail "a record of 2147483647 games could not be prepared"
# A run that never ends is cut off, well inside the test's own time.
timeout 150 "$matgo" --headless --autoplay --games 3 --seed 1 --json --data-dir "$dir" \
    >"$tmp/out" 2>"$tmp/err"
status=$?
[ "$status" -eq 0 ] || fail "--autoplay --games 3 after 2147483647 games: status $status"
grep -q '"games":3,' "$tmp/out" || fail "--autoplay --games 3 after 2147483647 games: not 3 games"

[ "$failed" -eq 0 ] && echo "credits without room refused; the top of both ranges plays and ends"
exit "$failed"
