#!/usr/bin/env bash
# Paints docs/table.png, the README's picture of the table in play: the HUD's scene test lays a
# seeded game out as it stands some turns in and draws it headless at the phone size (540 x 960).
# Usage: scripts/readme-table.sh [PRESET]   (default asan; the build must exist)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-asan}
cmake --build --preset "$preset" --target matgo_views_tests -j4 >/dev/null
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
MATGO_SHOTS="$shots" "build/$preset/tests/matgo_views_tests" \
    --gtest_filter='HudScene.AGameInPlayShowsItsBadgesWarningsAlarmsAndMoney' >/dev/null
cp "$shots/hud-midgame.png" docs/table.png
echo "docs/table.png written"
