#!/usr/bin/env bash
# The real program in a window on a virtual X server, around the game: Escape asks whether to
# leave, Escape again takes the question back, "Yes" ends the program with status 0; the menu's
# sound switch is stored and still stored after a restart; the account signs in to its folder,
# saves the progress there, loads a copy that another computer left in it, plays on from it at
# once, and the next start plays on from that copy too.
# Exits 77 (skipped) where this cannot run: no Xvfb, xdotool, sqlite3 or openssl, or no X server.
set -uo pipefail

matgo=${1:?usage: menu_exit_cloud.sh PATH_TO_MATGO PATH_TO_GENERATED_MgRecordKey.h}
keyHeader=${2:?usage: menu_exit_cloud.sh PATH_TO_MATGO PATH_TO_GENERATED_MgRecordKey.h}
. "$(dirname "$0")/xvfb.sh"
need_tools Xvfb xdotool sqlite3 openssl od
begin_e2e 1280x1024x24
export MATGO_CLOUD_DIR="$tmp/cloud"
data="$tmp/data"

# The record cipher: AES-128-CBC, key and IV the key string's bytes padded with zeros to 16. The
# key is the build's, read from its generated header so that it shows on no command line.
key=$(sed -n 's/.*Key = "\(.*\)";.*/\1/p' "$keyHeader")
[ -n "$key" ] || fail "no record key in $keyHeader"
hexkey=$(printf '%s' "$key" | head -c 16 | od -An -tx1 | tr -d ' \n')
while [ ${#hexkey} -lt 32 ]; do hexkey="${hexkey}0"; done
decrypt() { openssl enc -d -aes-128-cbc -K "$hexkey" -iv "$hexkey" -base64 -A 2>/dev/null; }
encrypt() { openssl enc -aes-128-cbc -K "$hexkey" -iv "$hexkey" -base64 -A; }
stored() { sqlite3 "$data/matgo.db" "SELECT value FROM kv WHERE key = '$1'" | decrypt; }

# The next rest of the table after what was just done.
rests=0
settle() {
    rests=$((rests + 1))
    await_more ' idle table' "$((rests - 1))" 60 || fail "the table did not come to rest ($1)"
}
# Starts the game ($1: a name for its log) on the shared data directory and waits for its
# title to rest.
start() {
    rests=1
    launch "$1" --log-clicks --log-events --frames 36000 --data-dir "$data" --window 540x960
    await_more ' idle table' 0 60 || fail "the title screen of $1 never came to rest"
}
# A click at canvas point ($2, $3) of the 1080 x 1920 canvas (y up), which must reach node $1.
click() {
    click_node $(($2 / 2)) $(((1920 - $3) / 2)) "$1"
}

# 1. Escape asks, Escape again takes the question back, and "Yes" ends the game with status 0.
#    The third question can only open if the second Escape closed the one before.
start exit
press Escape
settle "the exit question opening"
click no 350 808
settle "the exit question closing"
press Escape
settle "the exit question opening again"
press Escape
settle "the exit question closing again"
press Escape
settle "the third exit question"
click yes 730 808
await_end "the exit question's yes"

# 2. The sound switch of the menu is stored at once and still stored after a restart.
start sound
click menuButton 971 1836
settle "the menu opening"
click sfx1 822 1328
settle "the sound switch"
stored Option | grep -q '"sfx":false' || fail "the stored options do not say the sound is off"
press Escape
settle "the menu closing"
press Escape
settle "the exit question"
press y
await_end "the Y key"
start sound-again
stored Option | grep -q '"sfx":false' || fail "the sound is on again after a restart"
press Escape
settle "the exit question"
press Return
await_end "the Enter key"

# 3. Signed in, the progress is saved into the cloud folder; a copy another computer left there
#    (4200 credits) is read, asked about, kept, played on at once, and the next start plays on
#    from it.
start cloud
click menuButton 971 1836
settle "the menu opening"
click account 335 578
await_more '^matgo: cloud: sign-in Success$' 0 60 || fail "the account did not sign in"
click save 335 428
await_more '^matgo: cloud: write Success$' 0 60 || fail "the progress was not saved to the cloud"
decrypt <"$MATGO_CLOUD_DIR/matgoRecord" | grep -q '"credits":1000' ||
    fail "the cloud copy is not the progress: $(decrypt <"$MATGO_CLOUD_DIR/matgoRecord")"
printf '%s' '{"level":3,"comCredits":90000,"credits":4200,"signedIn":1}' | encrypt \
    >"$MATGO_CLOUD_DIR/matgoRecord"
click load 745 428
await_more '^matgo: cloud: read Success$' 0 60 || fail "the cloud copy was not read"
settle "the load question"
stored Meter | grep -q '"credits":1000' || fail "the copy was taken before the question"
click yes 730 808
settle "the load-complete dialog"
stored Meter | grep -q '"credits":4200' || fail "the loaded copy was not kept: $(stored Meter)"
grep -q 'call ProgressReplaced' "$log" || fail "the table did not go on from the loaded copy"
click ok 540 808
settle "the table after the load"
# The game goes on from the copy at once: the program keeps running until asked to leave.
press Escape
settle "the exit question"
press y
await_end "the game after the load"
start cloud-again
stored Meter | grep -q '"credits":4200' || fail "the next start lost the loaded copy"
grep -q '^matgo: cloud: sign-in Success$' "$log" || fail "the next start did not sign in again"
press Escape
settle "the exit question"
press y
await_end "the last start"
echo "PASSED"
