#!/usr/bin/env bash
# The README's speed table, measured side by side in one run: the rules kernel's and the tables'
# benchmarks, then matgo-sim on one core and with a worker per core, then the autoplay through
# the views, then the instructions a game costs (valgrind's callgrind counts them exactly, so
# they hold on a busy machine where the wall-clock figures wander):
#   bench/speed_table.sh [BUILD_DIR]        (default build/release)
# With BEFORE_BENCH, BEFORE_SIM and BEFORE_MATGO set to an older build's bench_kernel, matgo-sim
# and matgo, their rows come right after (the kernel's games and instructions too).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
# Workers for the --jobs row: the cores this run may use (JOBS), two by default on a shared machine.
cores=${JOBS:-2}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echo "$(nproc) cores seen, $cores used for --jobs, load $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/bench_kernel" \
    --benchmark_filter='BM_KernelGames$|BM_KernelGames/real_time|BM_KernelTableGames|BM_TableGames' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
    grep -E '_median' | sed -E 's/ +[0-9.]+ ns +[0-9.]+ ns +[0-9]+//'
if [ -n "${BEFORE_BENCH:-}" ]; then
    "$BEFORE_BENCH" --benchmark_filter='BM_KernelGames$' --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true 2>/dev/null |
        grep -E '_median' | sed -E 's/ +[0-9.]+ ns +[0-9.]+ ns +[0-9]+//; s/^/before: /'
fi
sim() { "$build/tools/matgo-sim" "$@" 2>/dev/null | sed -n 's/^games\/second *//p'; }
echo "matgo-sim --games 1000000 --seed 7: $(sim --games 1000000 --seed 7) games/s"
echo "matgo-sim --games $((cores * 1000000)) --seed 7 --jobs $cores: $(sim --games $((cores * 1000000)) --seed 7 --jobs "$cores") games/s"
"$build/src/matgo" --headless --autoplay --games 300 --seed 11 --ads none --data-dir "$tmp/data" |
    sed -n 's/^games\/second */matgo --headless --autoplay --games 300 --seed 11 --ads none: /p'
if [ -n "${BEFORE_SIM:-}" ]; then
    echo "before: matgo-sim --games 1000000 --seed 7: $("$BEFORE_SIM" --games 1000000 --seed 7 | sed -n 's/^games\/second *//p') games/s"
fi
if [ -n "${BEFORE_MATGO:-}" ]; then
    "$BEFORE_MATGO" --headless --autoplay --games 300 --seed 11 --ads none --data-dir "$tmp/before" |
        sed -n 's/^games\/second */before: matgo --headless --autoplay --games 300 --seed 11 --ads none: /p'
fi
if command -v valgrind >/dev/null; then
    valgrind --tool=callgrind --callgrind-out-file="$tmp/sim.out" "$build/tools/matgo-sim" --games 20000 \
        --seed 7 >/dev/null 2>&1
    # The kernel's runs simulate the branch predictor too: its mispredictions (conditional and
    # indirect) a game.
    valgrind --tool=callgrind --branch-sim=yes --callgrind-out-file="$tmp/kernel.out" \
        "$build/bench/bench_kernel" --benchmark_filter=BM_KernelGames/iterations >/dev/null 2>&1
    total() { callgrind_annotate "$1" 2>/dev/null | sed -n 's/^ *\([0-9,]*\) .*PROGRAM TOTALS.*/\1/p' | tr -d ,; }
    missed() {
        callgrind_annotate --show-percs=no "$1" 2>/dev/null | tr -d , |
            awk '/PROGRAM TOTALS/ { print $3 + ($5 == "." ? 0 : $5) }'
    }
    kernel() {
        echo "$(($(total "$1") / 100000)) instructions and $(($(missed "$1") / 100000)) mispredicted branches a game"
    }
    echo "instructions a game: matgo-sim $(($(total "$tmp/sim.out") / 20000)), the kernel's benchmark $(kernel "$tmp/kernel.out")"
    if [ -n "${BEFORE_BENCH:-}" ]; then
        valgrind --tool=callgrind --branch-sim=yes --callgrind-out-file="$tmp/before.out" \
            "$BEFORE_BENCH" --benchmark_filter=BM_KernelGames/iterations >/dev/null 2>&1
        echo "before: the kernel's benchmark $(kernel "$tmp/before.out")"
    fi
fi
