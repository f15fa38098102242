#!/usr/bin/env bash
# The language row of the menu on the real program under a virtual X server. Started on a
# Korean desktop, a game is dealt, the menu opened and English clicked: the table reads in
# English at once, the very picture a game started in English shows, and the choice is kept in
# the store. Started again on the Korean desktop, the game comes up in English (its window is
# called Matgo); the Korean chip then takes it back to Korean, for this run and the next.
# The script follows the game by its event and click log.
# Exits 77 (skipped) where this cannot run: no Xvfb, xdotool or sqlite3, or no X server starts.
set -uo pipefail

matgo=${1:?usage: language.sh PATH_TO_MATGO}
seed=${MATGO_SEED:-7}
. "$(dirname "$0")/xvfb.sh"
fail_prefix="seed $seed: "
need_tools Xvfb xdotool sqlite3 cmp
begin_e2e 1280x1024x24

kept() { sqlite3 "$tmp/data-$1/matgo.db" "SELECT value FROM kv WHERE key = 'Language'"; }
# A click at canvas point ($2, $3) of the 1080 x 1920 canvas (y up), which must reach node $1.
click() {
    click_node $(($2 / 2)) $(((1920 - $3) / 2)) "$1"
}
settle() {
    local line
    line=$(grep -n "^matgo: click $1\$" "$log" | tail -n 1 | cut -d: -f1)
    await_after "${line:-0}" ' idle table$' || fail "the table did not rest after $1"
}
title() { xdotool getwindowname "$window"; }

# A game started in English, dealt and pictured as it rests: what the switched game must show.
LANGUAGE=en start_table built --seed "$seed" --window 540x960
[ "$(title)" = "Matgo" ] || fail "the English game's window is called \"$(title)\""
deal_from_title built
stop_game

# The Korean desktop's game, switched to English from the menu after the deal.
LANGUAGE=ko start_table switched --seed "$seed" --window 540x960
[ "$(title)" = "맞고" ] || fail "the Korean game's window is called \"$(title)\""
deal_from_title switched
click menuButton 971 1836
settle menuButton
click language1 822 1478
await_more '^[0-9.]* language en$' 0 10 || fail "the game did not say it reads in English"
settle language1
[ "$(kept switched)" = "en" ] || fail "the store keeps \"$(kept switched)\", not en"
[ "$(title)" = "Matgo" ] || fail "the switched game's window is called \"$(title)\", not Matgo"
rests=$(count ' idle table$')
press Escape
await_more ' idle table$' "$rests" || fail "the menu did not close"
stop_game
cmp -s "$tmp/built.png" "$tmp/switched.png" ||
    fail "the table switched to English does not show what the English table shows"

# Started again on the Korean desktop, the kept English wins; Korean clicked, Korean is kept.
cp -r "$tmp/data-switched" "$tmp/data-again"
LANGUAGE=ko start_table again --seed "$seed" --window 540x960
[ "$(title)" = "Matgo" ] || fail "after a restart the window is called \"$(title)\", not Matgo"
click menuButton 971 1836
settle menuButton
click language0 606 1478
await_more '^[0-9.]* language ko$' 0 10 || fail "the game did not say it reads in Korean"
settle language0
[ "$(kept again)" = "ko" ] || fail "the store keeps \"$(kept again)\", not ko"
[ "$(title)" = "맞고" ] || fail "the game switched back is called \"$(title)\", not 맞고"
stop_game
echo "seed $seed: switched to English at once (the same picture as the English game), kept after a restart, and back to Korean"
