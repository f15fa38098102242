#!/usr/bin/env bash
# Between two games on the real program under a virtual X server, played with the mouse. The seed
# deals the user four cards of a month, and ending the game with them wins it at once. With
# `--ads show`: a click on the result's double-up button, a click on a floor card of
# the duel, its reveal, the duel's result confirmed (and the duel dealt again after a draw), then
# the advertisement panel between games, whose close button deals the next main game; the stored
# credits follow the duel's result. With `--ads fail`: the result confirmed, and the next game
# still comes although the advertisement could not be shown. The record has played ten games, so
# that the advertisement between games comes after this one. The script follows the game by its
# event and click log; MATGO_SHOTS=DIR keeps screenshots of the steps there.
# Exits 77 (skipped) where this cannot run: no Xvfb, xdotool or ImageMagick, or no X server starts.
set -uo pipefail

usage="usage: duel_ads.sh PATH_TO_MATGO PATH_TO_MATGO_RECORD show|fail"
matgo=${1:?$usage}
record=${2:?$usage}
mode=${3:?$usage}
seed=${MATGO_SEED:-123}
. "$(dirname "$0")/xvfb.sh"
fail_prefix="--ads $mode, seed $seed: "
need_tools Xvfb xdotool import
begin_e2e 1280x1024x24

# "credits C, computer K, games G, level L" as "C K G".
mkdir -p "$tmp/data"
read -r credits0 com0 games0 < <(record_figures --games 10)
[ "${games0:-}" = 10 ] || fail "the record could not be prepared"

launch game --log-events --log-clicks --frames 200000 --seed "$seed" --window 540x960 \
    --ads "$mode" --data-dir "$tmp/data"

# Waits until the table rests after the last line matching $1 (a dialog then stands open).
shot() {
    [ -n "${MATGO_SHOTS:-}" ] && import -window "$window" "$MATGO_SHOTS/$mode-$1.png"
}

await_more ' idle table$' 0 || fail "the title never came to rest"
click_node 270 480 title

# Points on a 540 x 960 window showing the 1080 x 1920 canvas at half size: the questions'
# buttons (the negative one on the left), the duel's first floor card, the duel result's button
# and the advertisement's close button.
await_more ' event ChooseChongtong ' 0 || fail "the deal offered no chongtong"
rest_after ' event ChooseChongtong '
click_node 175 621 no
await_more ' event Result ' 0 || fail "ending with the chongtong did not end the game"
read -r _ _ _ _ winner _ <<<"$(grep ' event Result ' "$log" | head -n 1)"
[ "$winner" = 0 ] || fail "the user's chongtong did not win ($winner)"
rest_after ' event Result '
shot result

if [ "$mode" = fail ]; then
    click_node 365 636 yes
    await_more ' event AdFullScreenContentFailed gameover ' 0 ||
        fail "no advertisement failed between games"
    await_more ' event NewGame ' 1 || fail "no next game after the failed advertisement"
    await_more ' call StateFinished$' 1 || fail "the next deal did not finish"
    grep -q ' event AdFullScreenContentOpened ' "$log" && fail "an advertisement opened"
    shot next-game
else
    click_node 175 636 no
    await_more ' call DoubleUp$' 0 || fail "the double-up button started no duel"
    duels=0
    while :; do
        await_more ' call SubGame.DrawFinished$' "$duels" || fail "the duel was not dealt"
        duels=$((duels + 1))
        rest_after ' call SubGame.DrawFinished$'
        shot duel
        click_until 79 567 ' call SubGame.PickCard$' "the duel's first floor card"
        # The cover slides away by itself.
        await_more ' call SubGame.PickCardOpenFinished$' $((duels - 1)) ||
            fail "the picked card was not revealed"
        await_more ' event SubGameResult ' $((duels - 1)) || fail "the duel had no result"
        read -r _ _ _ result value _ <<<"$(grep ' event SubGameResult ' "$log" | tail -n 1)"
        rest_after ' event SubGameResult '
        shot "duel-result-$duels"
        click_node 270 575 ok
        await_more ' call SubGame.ClickResultOk$' $((duels - 1)) || fail "the duel's confirm did nothing"
        # A draw and the 4-9 hands deal the duel again.
        case "$result" in 2 | 7 | 8) ;; *) break ;; esac
    done
    await_more ' event AdFullScreenContentOpened gameover$' 0 ||
        fail "no advertisement panel between games"
    opened=$(grep -n ' event AdFullScreenContentOpened ' "$log" | cut -d: -f1)
    # The countdown ends, and the panel's close button shows.
    await_after "$opened" ' idle table$' || fail "the advertisement's countdown never ended"
    shot ad-panel
    tail -n +"$opened" "$log" | grep -q ' event NewGame ' &&
        fail "a game was dealt while the advertisement showed"
    click_node 270 690 close
    await_more ' event AdFullScreenContentClosed gameover$' 0 || fail "the panel did not close"
    await_more ' event NewGame ' 1 || fail "closing the advertisement dealt no game"
    await_more ' call StateFinished$' 1 || fail "the next deal did not finish"
    shot next-game
fi
stop_game

read -r credits1 com1 games1 < <(record_figures)
[ "$games1" -eq 11 ] || fail "the record counts $games1 games played, not 11"
if [ "$mode" = fail ]; then
    [ "$credits1" -gt "$credits0" ] || fail "the won game paid nothing ($credits0 -> $credits1)"
    echo "--ads fail: won, confirmed; the advertisement failed and the next game was dealt"
    exit 0
fi
# The game's payout went back as the stake: what stays is what the duel paid.
[ $((credits1 - credits0)) -eq "$value" ] ||
    fail "the credits went from $credits0 to $credits1, not up by the duel's $value"
[ $((com0 - com1)) -eq "$value" ] ||
    fail "the computer's credits went from $com0 to $com1, not down by $value"
echo "--ads show: won, $duels duel(s), the last one's result $result paying $value; the panel closed and dealt the next game"
