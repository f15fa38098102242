#!/usr/bin/env bash
# Builds the sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/format.sh --check
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)"
# A short run of the record fuzzer (clang only; fuzz/run.sh skips itself without it). It runs
# before the test suite so that the suite's summary is the last thing printed.
fuzz/run.sh 10
ctest --preset asan --output-on-failure -j"$(nproc)" "$@"
