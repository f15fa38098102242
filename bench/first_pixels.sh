#!/usr/bin/env bash
# Start-up on a virtual X server, side by side: how long each program takes from its start to
# its first frame on screen (the "layout" line of --log-events, printed once the first frame is
# presented) and from there to its exit after a few frames (the sound device, the workers):
#   bench/first_pixels.sh [RUNS] PROGRAM...        (default 15 runs of build/release/src/matgo)
# The runs of the programs alternate, so that the machine's load falls on all alike; the medians
# and the quartiles are printed. Run it on release builds.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=15
if [[ ${1:-} =~ ^[0-9]+$ ]]; then
  runs=$1
  shift
fi
[ $# -gt 0 ] || set -- build/release/src/matgo
command -v Xvfb >/dev/null || { echo "first_pixels: Xvfb is not installed" >&2; exit 1; }

tmp=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
exec 9>"$tmp/display"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
exec 9>&-
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "first_pixels: no X server started" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"
unset WAYLAND_DISPLAY

python3 - "$runs" "$tmp" "$@" <<'PY'
import os, statistics, subprocess, sys, time
runs, tmp, programs = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
first = {p: [] for p in programs}
total = {p: [] for p in programs}
for r in range(runs):
    for i, program in enumerate(programs):
        data = os.path.join(tmp, f"data-{i}-{r}")
        start = time.monotonic()
        game = subprocess.Popen([program, "--data-dir", data, "--log-events", "--frames", "3"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        for line in game.stdout:
            if " layout " in line:
                first[program].append(1000 * (time.monotonic() - start))
                break
        game.stdout.read()
        game.wait()
        total[program].append(1000 * (time.monotonic() - start))
def line(values):
    q = statistics.quantiles(values, n=4) if len(values) > 1 else values * 3
    return f"{statistics.median(values):6.0f} ms (quartiles {q[0]:.0f} to {q[2]:.0f})"
for program in programs:
    print(program)
    print("  first pixels  " + line(first[program]))
    print("  to the exit   " + line(total[program]))
PY
