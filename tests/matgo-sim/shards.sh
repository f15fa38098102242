#!/usr/bin/env bash
# A seeded run in parts: four parts played apart and merged give the summary of the run played
# by one process (the same totals, line by line and in the JSON), whatever the workers; parts
# of another run, a part twice, a part missing or cut short are refused with a message.
set -uo pipefail
sim=${1:?usage: shards.sh PATH_TO_MATGO_SIM}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}
# The figures: everything but the timings and the lines that say how the work was shared.
figures() {
    grep -vE '^(seconds|games/second|workers|parts|shard) ' "$1" |
        sed -E 's/"seconds":[0-9.e-]*,"games_per_second":[0-9.e-]*,//'
}
games=45000
for k in 1 2 3 4; do
    jobs=$([ "$k" = 3 ] && echo "--jobs 2")
    # shellcheck disable=SC2086
    "$sim" --games $games --seed 5 --shard "$k/4" $jobs --json >"$tmp/part$k" ||
        fail "part $k: status $?"
done
"$sim" --games $games --seed 5 --json --jobs 1 >"$tmp/whole" || fail "the whole run: status $?"
"$sim" --merge "$tmp"/part4 "$tmp"/part2 "$tmp"/part1 "$tmp"/part3 --json >"$tmp/merged" ||
    fail "--merge: status $?"
cmp -s <(figures "$tmp/merged") <(figures "$tmp/whole") ||
    fail "the merged parts differ: $(diff <(figures "$tmp/merged") <(figures "$tmp/whole") | head -n 6)"
grep -q '"games":45000,' "$tmp/merged" || fail "the merged JSON has not all the games"

refused() {
    local what=$1
    shift
    if "$sim" --merge "$@" >"$tmp/out" 2>"$tmp/err"; then
        fail "$what: merged"
    elif [ "$?" -ne 2 ] || ! grep -q '^matgo-sim: --merge' "$tmp/err"; then
        fail "$what: no message: $(cat "$tmp/err")"
    fi
}
refused "a part missing" "$tmp"/part1 "$tmp"/part2 "$tmp"/part3
refused "a part twice" "$tmp"/part1 "$tmp"/part1 "$tmp"/part2 "$tmp"/part3 "$tmp"/part4
"$sim" --games $games --seed 6 --shard 4/4 --json >"$tmp/other"
refused "a part of another seed" "$tmp"/part1 "$tmp"/part2 "$tmp"/part3 "$tmp"/other
refused "a summary without its part" "$tmp"/part1 "$tmp"/part2 "$tmp"/part3 "$tmp"/whole
head -n 5 "$tmp/part4" >"$tmp/cut"
refused "an output without its JSON line" "$tmp"/part1 "$tmp"/part2 "$tmp"/part3 "$tmp"/cut
"$sim" --games 10 --shard 1/2 >/dev/null 2>&1 && fail "--shard without --seed played"
"$sim" --merge "$tmp"/part1 --games 5 >/dev/null 2>&1 && fail "--merge with --games played"

[ "$failed" -eq 0 ] && echo "4 parts merged equal the whole run"
exit "$failed"
