#!/bin/sh
# --jobs shares the games out to workers in runs of fixed length, each with a seed of its own:
# the totals of a seeded run are the same whatever the number of workers, and a run shorter than
# one run of the workers is the plain run of the same seed.
sim="$1"
status=0
figures() {
    # Everything but the timings.
    "$sim" "$@" --json | tail -n 1 | sed 's/"seconds":[0-9.]*,"games_per_second":[0-9.]*,//'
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
exit $status
