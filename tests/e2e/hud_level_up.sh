#!/usr/bin/env bash
# A level-up on the real program under a virtual X server: a record prepared with a computer
# down to its last credit, a game won with the keyboard (a digit plays a hand card, Enter answers
# every dialog but the first go-or-stop question, where S stops and wins), the result confirmed;
# then the level-up overlay, the next game dealt at the new level, the new level kept in the
# record, and the table's picture with the new stake. A third argument runs one of the two
# parts alone (badges or level-up), so that ctest may run them side by side.
# Exits 77 (skipped) where this cannot run: no Xvfb or xdotool, or no X server starts.
set -uo pipefail

usage="usage: hud_level_up.sh PATH_TO_MATGO PATH_TO_MATGO_RECORD [badges|level-up]"
matgo=${1:?$usage}
record=${2:?$usage}
part=${3:-both}
case "$part" in
badges | level-up | both) ;;
*) echo "$usage" >&2 && exit 2 ;;
esac
seed=${MATGO_SEED:-2}
. "$(dirname "$0")/xvfb.sh"
fail_prefix="seed $seed: "
need_tools Xvfb xdotool convert
begin_e2e 1280x1024x24

# Starts the game ($1: a name for its files, then its options) and clicks its title.
start() {
    local name=$1
    shift
    launch "$name" --log-events --log-clicks --frames 200000 --seed "$seed" --window 540x960 \
        --screenshot "$tmp/$name.png" "$@"
    await_more ' idle table$' 0 || fail "the title never came to rest"
    click_node 270 480 title
}
# Plays with the keys, each time the table rests, until `done` holds: S at a go-or-stop
# question, so that the first score the user reaches ends the game, else 1 and Enter.
play_until() {
    local rests asked
    rests=$(count ' idle table$')
    asked=$(count ' event SelectGoStop ')
    for _ in $(seq 400); do
        await_more ' idle table$' "$rests" || fail "the table stopped moving on its own and never rested"
        rests=$(count ' idle table$')
        "$@" && return 0
        if [ "$(count ' event SelectGoStop ')" -gt "$asked" ]; then
            asked=$(count ' event SelectGoStop ')
            press s
        else
            press 1 Return
        fi
    done
    fail "the game never came to what was awaited"
}

# 1. Some turns in, the user's pee badge stands at the last card of the pee pile: dark with the
#    count below a pee value of ten, gold above. Its place follows the table's layout of the
#    piles on a 1080 x 1920 canvas drawn at half size.
user_has_pees() {
    local last
    last=$(grep ' event ScoreChanged 0 ' "$log" | tail -n 1)
    [ -n "$last" ] && [ "$(echo "$last" | awk '{print $9}')" -ge 3 ] &&
        tail -n 1 "$log" | grep -q ' idle table$' && grep ' event TurnStarted ' "$log" |
        tail -n 1 | grep -q 'TurnStarted 0 '
}
badges() {
    start badges --data-dir "$tmp/badges"
    play_until user_has_pees
    stop_game
    read -r numPees scorePee < <(grep ' event ScoreChanged 0 ' "$log" | tail -n 1 | awk '{print $9, $10}')
    k=$((numPees - 1))
    read -r bx by < <(awk -v k="$k" 'BEGIN {
        c = 1080 * 0.09; s = c / 110; h = s * 166
        x = c * 0.5 - 540 + 736 + c * 0.2 * (k % 8) + 0.36 * c
        y = -960 + h * 3.5 - 0.2 * h * int(k / 8) + 0.38 * h
        printf "%d %d\n", (540 + x) / 2, (960 - y) / 2 }')
    # Beside the digits, on the badge's own colour.
    rgb=$(convert "$tmp/badges.png" -format '%[fx:int(255*p{'"$((bx + 11)),$by"'}.r)] %[fx:int(255*p{'"$((bx + 11)),$by"'}.g)] %[fx:int(255*p{'"$((bx + 11)),$by"'}.b)]' info:)
    read -r r g b <<<"$rgb"
    if [ "$scorePee" -gt 9 ]; then
        [ "$r" -gt 200 ] && [ "$g" -gt 160 ] && [ "$b" -lt 120 ] ||
            fail "no gold pee badge at ($bx, $by) for $numPees pees worth $scorePee: $rgb"
    else
        [ "$r" -lt 80 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ] ||
            fail "no dark pee badge at ($bx, $by) for $numPees pees worth $scorePee: $rgb"
    fi
    [ -n "${MATGO_SHOTS:-}" ] && cp "$tmp/badges.png" "$MATGO_SHOTS/badges.png"
    echo "seed $seed: a pee badge of $numPees cards worth $scorePee"
}

# 2. A record with the computer down to its last credit; a game won; the result confirmed.
level_up() {
    mkdir -p "$tmp/data"
    "$record" --data-dir "$tmp/data" --com-credits 1 >/dev/null || fail "the record could not be prepared"
    start levelup --data-dir "$tmp/data"
    play_until grep -q ' event Result ' "$log"
    result=$(grep ' event Result ' "$log" | head -n 1)
    [ "$(echo "$result" | awk '{print $5}')" = 0 ] || fail "the user did not win ($result)"
    # Confirming asks for the next game: the computer is broke, so the level goes up, and the
    # overlay deals the next game at the new level.
    press Return
    await_more ' event LevelUp 2$' 0 || fail "no level-up after the won game"
    levelUp=$(grep -n ' event LevelUp 2$' "$log" | head -n 1 | cut -d: -f1)
    await_after "$levelUp" ' call StateFinished' || fail "no game was dealt after the level-up"
    dealt=$(tail -n +"$((levelUp + 1))" "$log" | grep -n ' call StateFinished' | head -n 1 | cut -d: -f1)
    await_after "$((levelUp + dealt))" ' idle table$' || fail "the new deal never came to rest"
    stop_game
    kept=$("$record" --data-dir "$tmp/data")
    echo "$kept" | grep -q 'level 2$' || fail "the record says \"$kept\", not level 2"
    [ -n "${MATGO_SHOTS:-}" ] && cp "$tmp/levelup.png" "$MATGO_SHOTS/level-up.png"
    echo "seed $seed: won, leveled up and dealt again ($kept)"
}

[ "$part" = level-up ] || badges
[ "$part" = badges ] || level_up
