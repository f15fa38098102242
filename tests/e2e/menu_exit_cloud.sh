#!/usr/bin/env bash
# The real program in a window on a virtual X server, around the game: Escape asks whether to
# leave, Escape again takes the question back, "Yes" ends the program with status 0; the menu's
# sound switch is stored and still stored after a restart; the account signs in to its folder,
# saves the progress there, loads a copy that another computer left in it, and the next start
# plays on from that copy.
# Exits 77 (skipped) where this cannot run: no Xvfb, xdotool, sqlite3 or openssl, or no X server.
set -uo pipefail

matgo=${1:?usage: menu_exit_cloud.sh PATH_TO_MATGO PATH_TO_GENERATED_MgRecordKey.h}
keyHeader=${2:?usage: menu_exit_cloud.sh PATH_TO_MATGO PATH_TO_GENERATED_MgRecordKey.h}
skip() { echo "SKIPPED: $*"; exit 77; }
fail() {
    echo "FAILED: $*"
    for f in "$tmp"/*.out; do [ -f "$f" ] && sed "s|^|  $(basename "$f"): |" "$f" | tail -n 40; done
    exit 1
}

for tool in Xvfb xdotool sqlite3 openssl od; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/install-deps.sh)"
done

tmp=$(mktemp -d)
xvfb=
game=
cleanup() {
    [ -n "$game" ] && kill -9 "$game" 2>/dev/null
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT

. "$(dirname "$0")/xvfb.sh"
start_xvfb 1280x1024x24
export SDL_VIDEODRIVER=x11
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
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

# Waits (about 60 seconds at most) until the log $1 holds at least $3 lines matching $2 (1 when
# not given).
await() {
    local want=${3:-1}
    for _ in $(seq 300); do
        [ "$(grep -c -- "$2" "$1")" -ge "$want" ] && return 0
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}
# The next rest of the table after what was just done.
rests=0
settle() {
    rests=$((rests + 1))
    await "$out" ' idle table' "$rests" || fail "the table did not come to rest ($1)"
}

window=
out=
start() {
    out="$tmp/$1.out"
    rests=1
    "$matgo" --log-clicks --log-events --frames 36000 --data-dir "$data" --window 540x960 \
        >"$out" 2>&1 &
    game=$!
    window=
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        kill -0 "$game" 2>/dev/null || fail "matgo ($1) ended before its window appeared"
        sleep 0.2
    done
    [ -n "$window" ] || fail "no window appeared ($1)"
    await "$out" ' idle table' || fail "the title screen of $1 never came to rest"
}
# Waits for the program to end by itself, with status 0.
ended() {
    for _ in $(seq 100); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "matgo did not end ($1)"
    wait "$game"
    local status=$?
    game=
    [ "$status" -eq 0 ] || fail "matgo ended with status $status ($1)"
}
press() { xdotool key --window "$window" "$1"; }
# Waits (about 10 seconds at most) until the log $1 holds at least $3 lines matching $2.
awaitShort() {
    for _ in $(seq 50); do
        [ "$(grep -c -- "$2" "$1")" -ge "$3" ] && return 0
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}
# A click at canvas point ($2, $3) of the 1080 x 1920 canvas (y up), which must reach node $1.
# A click the X server lost (a busy machine, a focus change) is made again; one that arrived is
# never repeated, since it is counted in the log first.
click() {
    local x=$(($2 / 2)) y=$(((1920 - $3) / 2)) before
    before=$(grep -c "^matgo: click $1\$" "$out")
    for _ in 1 2 3; do
        xdotool mousemove --window "$window" "$x" "$y" click 1
        awaitShort "$out" "^matgo: click $1\$" $((before + 1)) && return 0
    done
    fail "the click at $2,$3 did not reach $1"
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
ended "the exit question's yes"

# 2. The sound switch of the menu is stored at once and still stored after a restart.
start sound
click menuButton 971 1836
settle "the menu opening"
click sfx1 822 1490
settle "the sound switch"
stored Option | grep -q '"sfx":false' || fail "the stored options do not say the sound is off"
press Escape
settle "the menu closing"
press Escape
settle "the exit question"
press y
ended "the Y key"
start sound-again
stored Option | grep -q '"sfx":false' || fail "the sound is on again after a restart"
press Escape
settle "the exit question"
press Return
ended "the Enter key"

# 3. Signed in, the progress is saved into the cloud folder; a copy another computer left there
#    (4200 credits) is loaded, kept, and the next start plays on from it.
start cloud
click menuButton 971 1836
settle "the menu opening"
click account 335 900
await "$out" '^matgo: cloud: sign-in Success$' || fail "the account did not sign in"
click save 335 750
await "$out" '^matgo: cloud: write Success$' || fail "the progress was not saved to the cloud"
decrypt <"$MATGO_CLOUD_DIR/matgoRecord" | grep -q '"credits":1000' ||
    fail "the cloud copy is not the progress: $(decrypt <"$MATGO_CLOUD_DIR/matgoRecord")"
printf '%s' '{"level":3,"comCredits":90000,"credits":4200,"signedIn":1}' | encrypt \
    >"$MATGO_CLOUD_DIR/matgoRecord"
click load 745 750
settle "the load question"
click yes 730 808
await "$out" '^matgo: cloud: read Success$' || fail "the cloud copy was not read"
settle "the load-complete dialog"
stored Meter | grep -q '"credits":4200' || fail "the loaded copy was not kept: $(stored Meter)"
click ok 540 808
ended "the load-complete dialog"
start cloud-again
stored Meter | grep -q '"credits":4200' || fail "the next start lost the loaded copy"
grep -q '^matgo: cloud: sign-in Success$' "$out" || fail "the next start did not sign in again"
press Escape
settle "the exit question"
press y
ended "the last start"
echo "PASSED"
