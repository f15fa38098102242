#!/usr/bin/env bash
# A whole game on the real program under a virtual X server, played with the mouse: a click on
# the first hand card in the user's turn, a click on a card in the choice between two floor
# cards, go at the first go-or-stop question and stop at the next, a click on the affirmative
# button of any other question, the result confirmed with a click and the next game dealt.
# While a dialog is open a click on a hand card plays nothing. Afterwards the record in the data
# directory counts one more game played, and the credits moved by what stopping was to win.
# The script follows the game by its event and click log.
# Exits 77 (skipped) where this cannot run: no Xvfb or xdotool, or no X server starts.
set -uo pipefail

matgo=${1:?usage: table_mouse.sh PATH_TO_MATGO PATH_TO_MATGO_RECORD}
record=${2:?usage: table_mouse.sh PATH_TO_MATGO PATH_TO_MATGO_RECORD}
seed=${MATGO_SEED:-164}
. "$(dirname "$0")/xvfb.sh"
fail_prefix="seed $seed: "
need_tools Xvfb xdotool
begin_e2e 1280x1024x24

# "credits C, computer K, games G, level L" as "C K G".
mkdir -p "$tmp/data"
read -r credits0 com0 games0 < <(record_figures)
[ -n "${games0:-}" ] || fail "the record could not be read"

launch game --log-events --log-clicks --frames 200000 --seed "$seed" --window 540x960 \
    --data-dir "$tmp/data"

# Clicks at window point ($1, $2) and waits for the click on node $3 to be reported; with $4,
# a click at ($4, $2) follows where the first one is not reported within a few seconds.
click() {
    local clicks
    if [ -z "${4:-}" ]; then
        click_node "$1" "$2" "$3"
        return
    fi
    clicks=$(count "^matgo: click $3\$")
    xdotool mousemove --window "$window" "$1" "$2" click 1
    await_more "^matgo: click $3\$" "$clicks" 5 && return 0
    click_node "$4" "$2" "$3"
}
# Answers an open dialog with a click at ($2, $3) on its button $4, after a click on the first
# hand card's place: the backdrop takes that one, and nothing is played before the answer.
answer_after_click_under() {
    local mark end
    mark=$(wc -l <"$log")
    xdotool mousemove --window "$window" 38 902 click 1
    click "$2" "$3" "$4" "${5:-}"
    end=$(grep -n "^matgo: click $4\$" "$log" | tail -n 1 | cut -d: -f1)
    sed -n "$((mark + 1)),${end}p" "$log" | grep -q ' call PickCard$' &&
        fail "a click under the $1 played a card"
    blocked=$((blocked + 1))
}

await_more ' idle table$' 0 || fail "the title never came to rest"
click_node 270 480 title

# Points on a 540 x 960 window showing the 1080 x 1920 canvas at half size, from the table's
# hand slots and the dialogs' layouts: the first hand card, the two floor cards of the choice,
# the buttons of the go-or-stop question, of the questions with cards and of the result.
questions=' event \(TurnStarted\|SelectCard\|SelectGoStop\|SelectMung2Pee\|ChooseWave\|ChooseChongtong\|DialogJackpot\|Bankruptcy\|Result\) '
answered=0
picks=0
selects=0
goStops=0
blocked=0
expect=
rests=$(count ' idle table$')
for _ in $(seq 400); do
    await_more ' idle table$' "$rests" || fail "the table stopped moving on its own and never rested"
    rests=$(count ' idle table$')
    last=$(grep -n -- "$questions" "$log" | tail -n 1)
    line=${last%%:*}
    if [ -z "$last" ] || [ "$line" -le "$answered" ]; then continue; fi
    answered=$line
    read -r _ _ name arg1 arg2 _ <<<"${last#*:}"
    case "$name" in
    TurnStarted)
        [ "$arg1" = 0 ] || continue
        n=$(count ' call PickCard$')
        click_node 38 902 '.*'
        await_more ' call PickCard$' "$n" || fail "a click on the first hand card played nothing"
        picks=$((picks + 1))
        ;;
    SelectCard)
        if [ "$selects" -eq 0 ]; then
            answer_after_click_under "choice of floor cards" 199 510 left
        else
            click 199 510 left
        fi
        selects=$((selects + 1))
        ;;
    SelectGoStop)
        expect=$arg2
        if [ "$goStops" -eq 0 ]; then
            answer_after_click_under "go-or-stop question" 365 556 yes
        else
            click 175 556 no
        fi
        goStops=$((goStops + 1))
        ;;
    SelectMung2Pee | ChooseWave | ChooseChongtong) click 365 621 yes ;;
    DialogJackpot) click 365 556 yes ;;
    Bankruptcy) click 372 556 yes ;;
    Result)
        winner=$arg2
        deals=$(count ' call StateFinished$')
        # Confirm stands beside the double-up button when a duel is offered, alone in the
        # middle otherwise.
        answer_after_click_under "result dialog" 365 636 yes 270
        await_more ' event NewGame ' 1 || fail "the result dialog did not deal the next game"
        await_more ' call StateFinished$' "$deals" || fail "the next deal did not finish"
        break
        ;;
    esac
done
[ -n "${winner:-}" ] || fail "no game reached its result"
[ "$selects" -ge 1 ] || fail "no choice between two floor cards came up"
[ "$goStops" -ge 2 ] || fail "no second go-or-stop question came up ($goStops)"
stop_game

read -r credits1 com1 games1 < <(record_figures)
[ "$games1" -eq $((games0 + 1)) ] || fail "the record counts $games1 games played, not $((games0 + 1))"
[ "$winner" = 0 ] || fail "the user stopped and did not win"
[ $((credits1 - credits0)) -eq "$expect" ] ||
    fail "the credits went from $credits0 to $credits1, not up by $expect"
[ $((com0 - com1)) -eq "$expect" ] ||
    fail "the computer's credits went from $com0 to $com1, not down by $expect"
echo "seed $seed: $picks cards, $selects choices, $goStops go-or-stop answers and $blocked clicks under dialogs by mouse; won $expect, the next game dealt"
