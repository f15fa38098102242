#!/bin/sh
# --jobs shares the games out to workers in runs of fixed length, each with a seed of its own:
# the totals of a seeded run are the same whatever the number of workers, and a run shorter than
# one run of the workers is the plain run of the same seed. Ctrl-C stops the workers and counts
# the runs finished one after the other from the first, which the printed command replays.
sim="$1"
status=0
figures() {
    # Everything but the timings.
    "$sim" "$@" --json | tail -n 1 | sed 's/"seconds":[0-9.e+-]*,"games_per_second":[0-9.e+-]*,//'
}
one="$(figures --games 23000 --seed 3 --check --jobs 1)"
three="$(figures --games 23000 --seed 3 --check --jobs 3)"
if [ -z "$one" ] || [ "$one" != "$three" ]; then
    echo "FAIL: --jobs 1 and --jobs 3 differ:"
    echo "  $one"
    echo "  $three"
    status=1
fi
case "$one" in
    *'"games":23000,'*'"violations":0,'*) ;;
    *) echo "FAIL: the run did not play 23000 games without violations: $one"; status=1 ;;
esac
plain="$(figures --games 3000 --seed 9)"
shared="$(figures --games 3000 --seed 9 --jobs 4)"
if [ "$plain" != "$shared" ]; then
    echo "FAIL: one run of the workers is not the plain run of its seed:"
    echo "  $plain"
    echo "  $shared"
    status=1
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$sim" --games 1000000000 --seed 5 --jobs 2 >"$tmp/cut" 2>&1 &
run=$!
for _ in $(seq 100); do
    grep -q '^seed' "$tmp/cut" && break
    sleep 0.1
done
kill -INT "$run"
wait "$run"
cut=$?
if [ "$cut" -ne 130 ] || ! grep -q '^games .* played to their result' "$tmp/cut"; then
    echo "FAIL: Ctrl-C with --jobs: status $cut, not 130 with a summary: $(tail -n 3 "$tmp/cut")"
    status=1
fi
replay=$(sed -n 's/^replay  *matgo-sim //p' "$tmp/cut")
case "$replay" in
    "--games "*" --seed 5 --jobs 2")
        # shellcheck disable=SC2086
        "$sim" $replay >"$tmp/again" 2>&1
        keep='^(seconds|games/second|interrupted|replay|seed) '
        grep -vE "$keep" "$tmp/cut" >"$tmp/cut.figures"
        grep -vE "$keep" "$tmp/again" >"$tmp/again.figures"
        if ! cmp -s "$tmp/cut.figures" "$tmp/again.figures"; then
            echo "FAIL: the replay of the runs finished before Ctrl-C played other games"
            status=1
        fi
        ;;
    *) grep -q '^replay  *nothing: no run had been finished' "$tmp/cut" || {
        echo "FAIL: Ctrl-C with --jobs: no replay command: $(tail -n 3 "$tmp/cut")"
        status=1
    } ;;
esac
exit $status
