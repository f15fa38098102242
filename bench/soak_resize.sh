#!/usr/bin/env bash
# The long soak of the windowed game: many random resizes, clicks and keys on the release build,
# printing the resident memory at the first size, after a warm-up, at the largest and at the end.
#   bench/soak_resize.sh [ROUNDS]     (default 300; needs Xvfb and xdotool)
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/release/src/matgo ] || { cmake --preset release && cmake --build --preset release --target matgo -j4; }
exec tests/e2e/soak_resize.sh build/release/src/matgo "${1:-300}" 10
