#!/usr/bin/env bash
# Builds the sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test;
# builds everything but the benchmarks with clang as well and runs its unit tests, so that code
# only one of the two compilers accepts cannot land.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/format.sh --check
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)"
# The clang build runs the unit tests of every layer; the scripts that drive the programs
# (under Xvfb, the simulator's, the golden games, the install) run on the sanitizer build only.
cmake --preset clang >/dev/null
cmake --build --preset clang -j"$(nproc)"
ctest --preset clang -j"$(nproc)" "$@"
# A short run of the record fuzzer (clang only; fuzz/run.sh skips itself without it). It runs
# before the test suite so that the suite's summary is the last thing printed.
fuzz/run.sh 10
ctest --preset asan --output-on-failure -j"$(nproc)" "$@"
