#!/usr/bin/env bash
# The review request on the desktop: a record of 39 games (prepared by matgo-record stands in for
# the 30 games and more the request waits for), a 40th won with the keyboard (seed 123 offers a
# chongtong, N takes it), and the next game asked for from the result: the request asks whether
# the game pleases, Y, then for a rating, Y, and the desktop is asked to open the software
# centre's page of the game (appstream://com.matgo.game). xdg-open is a stand-in in $PATH that
# notes what it was given. The record remembers the rating: the next request never comes.
set -uo pipefail
usage="usage: review_request.sh PATH_TO_MATGO PATH_TO_MATGO_RECORD"
matgo=${1:?$usage}
record=${2:?$usage}
seed=123
. "$(dirname "$0")/xvfb.sh"
fail_prefix="seed $seed: "
need_tools Xvfb xdotool
begin_e2e 1920x1080x24

mkdir -p "$tmp/data" "$tmp/bin"
read -r _ _ games0 < <(record_figures --games 39)
[ "${games0:-}" = 39 ] || fail "the record could not be prepared"
cat >"$tmp/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$tmp/opened"
SCRIPT
chmod +x "$tmp/bin/xdg-open"

PATH="$tmp/bin:$PATH" launch game --log-events --frames 200000 --seed "$seed" --data-dir "$tmp/data"
await_more ' idle table$' 0 || fail "the title never came to rest"
press Return
await_more ' event ChooseChongtong ' 0 || fail "the deal offered no chongtong"
rest_after ' event ChooseChongtong '
press n
await_more ' event Result ' 0 || fail "N did not end the game with the chongtong"
rest_after ' event Result '
# The result's affirmative button asks for the next game; the 40th game won, the request comes.
press Return
await_more ' event RequestReview' 0 || fail "no review request after the 40th game, won"
rest_after ' event RequestReview'
press y
await_more ' idle table$' "$(count ' idle table$')" 20 || fail "the first question did not rest"
press y
for _ in $(seq 100); do
    [ -s "$tmp/opened" ] && break
    sleep 0.1
done
[ -s "$tmp/opened" ] || fail "the rating opened nothing"
opened=$(cat "$tmp/opened")
[ "$opened" = "appstream://com.matgo.game" ] || fail "the rating opened \"$opened\""
stop_game
echo "the review request after 40 games opened $opened"
