#!/usr/bin/env bash
# The processor time the game takes while its window stands still, on a virtual X server:
#   bench/idle_cpu.sh [MATGO] [GAME OPTION]...      (default build/release/src/matgo)
# It starts the game and brings it to rest: with the game's own options it taps the title and
# waits until the table is dealt and idle; with other options (--gallery) it lets the game settle
# for SETTLE seconds (default 5). Then it reads the process's user and system time (every
# thread: SDL's, the GL driver's) over SECONDS_TO_MEASURE seconds (default 10) and prints it as a
# share of one core. Run it on the release build, on an otherwise quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."
matgo=${1:-build/release/src/matgo}
[ $# -gt 0 ] && shift
seconds=${SECONDS_TO_MEASURE:-10}
settle=${SETTLE:-5}
command -v Xvfb >/dev/null || { echo "idle_cpu: Xvfb is not installed (scripts/install-deps.sh)" >&2; exit 1; }

tmp=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
exec 9>"$tmp/display"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
exec 9>&-
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "idle_cpu: no X server started" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"
unset WAYLAND_DISPLAY

if [ $# -eq 0 ]; then
  "$matgo" --data-dir "$tmp/data" --log-clicks --log-events >"$tmp/out" 2>&1 &
  game=$!
  what="the idle table after the deal"
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { cat "$tmp/out" >&2; echo "idle_cpu: no window" >&2; exit 1; }
  # One tap at a time, each given time to be reported (a second tap on the title starts the
  # deal twice).
  sleep 1
  for _ in $(seq 5); do
    xdotool mousemove --window "$window" 270 480 click 1
    for _ in $(seq 30); do
      grep -q '^matgo: click title$' "$tmp/out" && break 2
      sleep 0.1
    done
  done
  # The first rest after the deal has reported its end to the rules.
  rested() { sed -n '/ call StateFinished/,$p' "$tmp/out" | grep -q ' idle table'; }
  for _ in $(seq 300); do
    rested && break
    sleep 0.1
  done
  rested || { echo "idle_cpu: the table did not come to rest after the deal" >&2; exit 1; }
  # Away from the cards, so that no hover changes what is drawn.
  xdotool mousemove --window "$window" 5 5
  sleep 1
else
  "$matgo" --data-dir "$tmp/data" "$@" >"$tmp/out" 2>&1 &
  game=$!
  what="matgo $*"
  sleep "$settle"
fi
kill -0 "$game" 2>/dev/null || { cat "$tmp/out" >&2; echo "idle_cpu: the game ended" >&2; exit 1; }

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
start=$(ticks)
sleep "$seconds"
end=$(ticks)
awk -v t=$((end - start)) -v hz="$hz" -v s="$seconds" -v what="$what" 'BEGIN {
  printf "idle_cpu: %s: %.2f s of processor time in %d s (%.1f%% of one core)\n",
         what, t / hz, s, 100 * t / hz / s }'
