#!/usr/bin/env bash
# Seat 0 played by the computer's rules through the real views, headless: every game reaches its
# result, no check of the table's rules fails, neither engine ignores a call, and the JSON line is
# the last one printed. With the default options no advertisement panel shows in 20 games. Without
# advertisements the games end as matgo-sim ends them for the same seed (the same summary: every
# figure of its JSON is the same); with them shown, every panel is closed
# and the rewarded ones pay. Fewer games than the 300 of a full soak, to keep the run short under
# the sanitizers: `matgo --headless --autoplay --games 300` is the full one.
set -uo pipefail
matgo=${1:?usage: autoplay.sh PATH_TO_MATGO PATH_TO_MATGO_SIM [GAMES]}
sim=${2:?usage: autoplay.sh PATH_TO_MATGO PATH_TO_MATGO_SIM [GAMES]}
games=${3:-60}
seed=11
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
# The value of "$2" in the JSON line $1.
figure() { grep -o "\"$2\":[0-9-]*" <<<"$1" | head -n 1 | cut -d: -f2; }
# Plays the games with --ads $1 and checks the summary; the JSON line goes to $last.
# "default" gives no --ads at all, as a player starts the game; $2 plays fewer games.
soak() {
    local out status ads=(--ads "$1") n=${2:-$games}
    [ "$1" = default ] && ads=()
    out=$("$matgo" --headless --autoplay --games "$n" --seed "$seed" --json "${ads[@]}" \
        --data-dir "$dir/data-$1")
    status=$?
    last=$(tail -n 1 <<<"$out")
    [ "$1" = none ] && out_none=$out
    [ "$status" -eq 0 ] || { echo "FAILED: --ads $1: matgo exited $status"; echo "$out"; failed=1; }
    for expect in "\"games\":$n," '"violations":0,' '"stalls":0,' '"ignored_calls":0}'; do
        grep -q -- "$expect" <<<"$last" ||
            { echo "FAILED: --ads $1: the last line has no $expect: $last"; failed=1; }
    done
    grep -q '^games/second' <<<"$out" || { echo "FAILED: --ads $1: no summary: $out"; failed=1; }
}

soak none
# Every figure matgo-sim prints, from the same printer: the same games give the same numbers.
sim_out=$("$sim" --games "$games" --seed "$seed" --json | tail -n 1)
for key in $(grep -o '"[a-z0-9_]*":' <<<"$sim_out" | tr -d '":'); do
    case "$key" in seconds | games_per_second | checked | seed_string) continue ;; esac
    [ "$(figure "$last" "$key")" = "$(figure "$sim_out" "$key")" ] ||
        { echo "FAILED: $key: $(figure "$last" "$key") on screen, $(figure "$sim_out" "$key") in matgo-sim"; failed=1; }
done
grep -q '^  sweeps ' <<<"$out_none" || { echo "FAILED: no special plays in the summary"; failed=1; }
[ "$(figure "$last" double_ups)" -gt 0 ] || { echo "FAILED: no double-up in $games games"; failed=1; }

# A player's game shows no advertisement: no panel opens, so none closes and none pays.
soak default 20
for key in ads_closed rewards; do
    [ "$(figure "$last" "$key")" = 0 ] ||
        { echo "FAILED: with the default options $key is $(figure "$last" "$key"): $last"; failed=1; }
done

soak show
[ "$(figure "$last" ads_closed)" -gt 0 ] || { echo "FAILED: no advertisement closed: $last"; failed=1; }
[ "$(figure "$last" rewards)" -gt 0 ] || { echo "FAILED: no reward earned: $last"; failed=1; }
exit $failed
