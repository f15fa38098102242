#!/usr/bin/env bash
# Builds the release build and starts the game. Arguments go to the game (see ./run.sh --help).
# Where no window can be shown (no DISPLAY or WAYLAND_DISPLAY, an X display that does not answer,
# or a Wayland display alone whose compositor is not there) it says so and plays the same scene
# headless for five seconds of game time, then prints where it wrote the picture of the last
# frame.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target matgo
game=build/release/src/matgo

# Options that open no window (or choose headless themselves) go straight to the game.
for arg in "$@"; do
  case "$arg" in
    --help | -h | --version | --headless | --help=* | --version=* | --headless=*)
      exec "$game" "$@" ;;
  esac
done

why=""
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  why="no display here (neither DISPLAY nor WAYLAND_DISPLAY is set)"
elif [ -z "${WAYLAND_DISPLAY:-}" ] && command -v xdpyinfo >/dev/null 2>&1 &&
  ! xdpyinfo >/dev/null 2>&1; then
  why="the display \"$DISPLAY\" cannot be reached (no X server answers there)"
elif [ -z "${DISPLAY:-}" ]; then
  # A Wayland display alone: its compositor's socket, the name itself when that is a path.
  case "$WAYLAND_DISPLAY" in
    /*) socket="$WAYLAND_DISPLAY" ;;
    *) socket="${XDG_RUNTIME_DIR:+$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY}" ;;
  esac
  if [ -z "$socket" ]; then
    why="the Wayland display \"$WAYLAND_DISPLAY\" cannot be reached (XDG_RUNTIME_DIR, where its socket would be, is not set)"
  elif [ ! -S "$socket" ]; then
    why="the Wayland display \"$WAYLAND_DISPLAY\" cannot be reached (no compositor answers at $socket)"
  fi
fi
if [ -n "$why" ]; then
  # The player's own --frames or --screenshot stand; the defaults fill in the others.
  extra=(--headless)
  shot=""
  case " $* " in *" --frames"*) ;; *) extra+=(--frames 300) ;; esac
  case " $* " in
    *" --screenshot"*) ;;
    *) shot="$PWD/build/release/matgo-headless.png" && extra+=(--screenshot "$shot") ;;
  esac
  echo "run.sh: $why;"
  echo "run.sh: playing the scene headless instead."
  "$game" "${extra[@]}" "$@"
  [ -z "$shot" ] || echo "run.sh: the last frame is in $shot"
  exit 0
fi
exec "$game" "$@"
