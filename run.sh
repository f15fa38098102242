#!/usr/bin/env bash
# Builds the release build and starts the game. Arguments go to the game (see ./run.sh --help).
# Without a display (no DISPLAY or WAYLAND_DISPLAY) it says so and plays the same scene headless
# for five seconds of game time, then prints where it wrote the picture of the last frame.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target matgo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shot="$PWD/build/release/matgo-headless.png"
  echo "run.sh: no display here (neither DISPLAY nor WAYLAND_DISPLAY is set);"
  echo "run.sh: playing the scene headless for 5 seconds of game time instead."
  build/release/src/matgo --headless --frames 300 --screenshot "$shot" "$@"
  echo "run.sh: the last frame is in $shot"
  exit 0
fi
exec build/release/src/matgo "$@"
