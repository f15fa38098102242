#!/usr/bin/env bash
# A whole game with the keyboard alone, on the landscape table of a 1920 x 1080 screen with the
# default options: Return starts it from the title, the deal offers a chongtong that N takes
# (the game is won at once), the result's double-up is chosen with the left arrow and Return,
# the duel's first floor card with 1, the duel's result confirmed with Return, and the next
# deal follows, with no advertisement panel on the way.
set -uo pipefail
usage="usage: keyboard_game.sh PATH_TO_MATGO PATH_TO_MATGO_RECORD"
matgo=${1:?$usage}
record=${2:?$usage}
seed=${MATGO_SEED:-123}
. "$(dirname "$0")/xvfb.sh"
fail_prefix="seed $seed: "
need_tools Xvfb xdotool
begin_e2e 1920x1080x24

mkdir -p "$tmp/data"
read -r _ _ games0 < <(record_figures --games 10)
[ "${games0:-}" = 10 ] || fail "the record could not be prepared"
launch game --log-events --frames 200000 --seed "$seed" --data-dir "$tmp/data"
await_more ' layout landscape$' 0 || fail "a landscape window did not get the landscape table"
await_more ' idle table$' 0 || fail "the title never came to rest"
press Return
await_more ' call NewGame$' 0 || fail "Return on the title dealt no game"
await_more ' event ChooseChongtong ' 0 || fail "the deal offered no chongtong"
rest_after ' event ChooseChongtong '
press n
await_more ' event Result ' 0 || fail "N did not end the game with the chongtong"
rest_after ' event Result '
press Left Return
await_more ' call DoubleUp$' 0 || fail "Left and Return started no duel"
duels=0
while :; do
    await_more ' call SubGame.DrawFinished$' "$duels" || fail "the duel was not dealt"
    duels=$((duels + 1))
    rest_after ' call SubGame.DrawFinished$'
    press 1
    await_more ' call SubGame.PickCard$' $((duels - 1)) 20 || fail "1 picked no floor card"
    await_more ' event SubGameResult ' $((duels - 1)) || fail "the duel had no result"
    read -r _ _ _ result _ <<<"$(grep ' event SubGameResult ' "$log" | tail -n 1)"
    rest_after ' event SubGameResult '
    press Return
    await_more ' call SubGame.ClickResultOk$' $((duels - 1)) || fail "Return did not confirm"
    # A draw and the 4-9 hands deal the duel again.
    case "$result" in 2 | 7 | 8) ;; *) break ;; esac
done
await_more ' event NewGame ' 1 || fail "no next game after the duel"
await_more ' call StateFinished$' 1 || fail "the next deal did not finish"
grep -q ' event AdFullScreenContentOpened ' "$log" && fail "an advertisement panel showed"
stop_game
echo "with the keys alone: the title, a chongtong won, $duels duel(s) and the next deal, no advertisement"
