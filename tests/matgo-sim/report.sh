#!/usr/bin/env bash
# What matgo-sim tells its user: the seed first and at once, a progress line only on a terminal,
# a summary that says what each figure counts, a seed in the JSON that survives a JSON reader,
# --version, and after Ctrl-C the summary so far with a command that replays exactly those games.
set -uo pipefail

sim=${1:?usage: report.sh PATH_TO_MATGO_SIM}
tmp=$(mktemp -d)
run=
cleanup() {
    [ -n "$run" ] && kill "$run" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}
figures() { grep -vE '^(seconds|games/second|interrupted|replay|seed) ' "$1"; }

"$sim" --version | grep -q '^matgo-sim v[0-9]' || fail "--version prints no version"

# Not a terminal: the summary on stdout, nothing at all on stderr.
"$sim" --games 30 --seed 14923104325183220717 --json >"$tmp/out" 2>"$tmp/err" ||
    fail "a plain run: status $?"
[ "$(head -n 1 "$tmp/out")" = "seed            14923104325183220717" ] ||
    fail "the first line is not the seed: $(head -n 1 "$tmp/out")"
[ -s "$tmp/err" ] && fail "a run into a pipe wrote to stderr: $(head -c 200 "$tmp/err")"
grep -q '"seed":14923104325183220717,"seed_string":"14923104325183220717"' "$tmp/out" ||
    fail "the JSON seed is not also a string"
grep -q '^  ads .*advertisements asked for' "$tmp/out" || fail "\"ads\" is not explained"
grep -q '^level reached .* credits, the computer .* credits$' "$tmp/out" ||
    fail "the credits have no unit"
# Every figure of the special plays says what it counts.
awk '/^special plays/ { on = 1; next } on && /^  / && NF < 4 { print; bad = 1 } END { exit bad }' \
    "$tmp/out" || fail "a figure without its explanation"

# On a terminal: a progress line on stderr, cleared at the end.
if command -v script >/dev/null 2>&1; then
    # Long enough to outlast the first redraw (a quarter of a second) even on the kernel alone.
    script -qefc "'$sim' --games 200000 --seed 1 >/dev/null" /dev/null >"$tmp/tty" 2>&1
    grep -q 'of 200000 games, [0-9]* games/s, [0-9].* left' "$tmp/tty" ||
        fail "no progress line on a terminal: $(tr '\r' '\n' <"$tmp/tty" | head -c 300)"
fi

# Ctrl-C: the summary so far, the replay command, status 130; the replay plays the same games.
"$sim" --games 1000000000 --seed 9 --check >"$tmp/cut" 2>&1 &
run=$!
for _ in $(seq 100); do
    grep -q '^seed' "$tmp/cut" && break
    sleep 0.1
done
kill -INT "$run"
wait "$run"
status=$?
run=
[ "$status" -eq 130 ] || fail "Ctrl-C: status $status, not 130"
replay=$(sed -n 's/^replay  *//p' "$tmp/cut")
case "$replay" in
    "matgo-sim --games "*" --seed 9 --check") ;;
    *) fail "Ctrl-C: no replay command: $(tail -n 3 "$tmp/cut")" ;;
esac
grep -q '^games  .* played to their result' "$tmp/cut" || fail "Ctrl-C: no summary"
# shellcheck disable=SC2086
"$sim" ${replay#matgo-sim } >"$tmp/again" 2>&1 || fail "the replay: status $?"
figures "$tmp/cut" >"$tmp/cut.figures"
figures "$tmp/again" >"$tmp/again.figures"
cmp -s "$tmp/cut.figures" "$tmp/again.figures" ||
    fail "the replay played other games: $(diff "$tmp/cut.figures" "$tmp/again.figures" | head -n 6)"

[ "$failed" -eq 0 ] && echo "seed first, progress on a terminal only, Ctrl-C replayable (${replay})"
exit "$failed"
