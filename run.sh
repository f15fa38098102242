#!/usr/bin/env bash
# Builds the release build and starts the game. Arguments go to the game (see ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target matgo
exec build/release/src/matgo "$@"
