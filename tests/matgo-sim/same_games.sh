#!/bin/sh
# --check changes no game: without it matgo-sim plays on the rules kernel and the meter alone
# (the game context with its lists off for the searching levels), with it through the game
# context, its lists kept and compared; the figures of a seeded run are the same either way, for
# the computer's rules and for the searching levels.
sim="$1"
status=0
figures() {
    # Everything but the timings (a short run prints its seconds as 9.7e-05) and what only
    # --check reports.
    "$sim" "$@" --json | tail -n 1 |
        sed 's/"seconds":[0-9.e+-]*,"games_per_second":[0-9.e+-]*,"violations":[0-9]*,"checked":[a-z]*,//'
}
for levels in "" "--opponent strong" "--seat0 strong"; do
    # shellcheck disable=SC2086
    plain="$(figures --games 30 --seed 11 $levels)"
    # shellcheck disable=SC2086
    checked="$(figures --games 30 --seed 11 $levels --check)"
    if [ -z "$plain" ] || [ "$plain" != "$checked" ]; then
        echo "FAIL: --check changed the games ($levels):"
        echo "  $plain"
        echo "  $checked"
        status=1
    fi
done
exit $status
