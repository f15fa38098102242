#!/usr/bin/env bash
# Builds the record fuzzer with clang (libFuzzer with AddressSanitizer and UBSan) and runs it.
#   fuzz/run.sh [seconds] [more libFuzzer options]      (default: 60 seconds)
# New interesting inputs collect in $FUZZ_BUILD_DIR/corpus (default build/fuzz/corpus); a crash
# leaves its input as $FUZZ_BUILD_DIR/crash-* and fails the run. Without clang it does nothing.
# The build uses $FUZZ_JOBS jobs (default: every core); a build that fails shows its errors.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
[ $# -gt 0 ] && shift
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; the record fuzzer is skipped" >&2
  exit 0
fi
probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if ! echo "$probe" | clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "fuzz: clang++ has no libFuzzer runtime (libclang-rt-14-dev); the record fuzzer is skipped" >&2
  exit 0
fi
build="${FUZZ_BUILD_DIR:-build/fuzz}"
# The build says nothing while it works; when it fails, its own output says why.
mkdir -p "$build"
buildLog="$build/build.log"
if ! { cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
    cmake --build "$build" -j"${FUZZ_JOBS:-$(nproc)}"; } >"$buildLog" 2>&1; then
  tail -n 60 "$buildLog" >&2
  echo "fuzz: the record fuzzer could not be built (the whole output is in $buildLog)" >&2
  exit 1
fi
mkdir -p "$build/corpus"
log="$build/fuzz.log"
echo "fuzz: running the record fuzzer for ${seconds} s (its whole output goes to $log)"
before=$(find "$build/corpus" -type f | wc -l)
status=0
"$build/matgo_fuzz_record" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$build/" "$@" "$build/corpus" fuzz/seeds >"$log" 2>&1 || status=$?
stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -n 1; }
runs=$(stat number_of_executed_units)
rate=$(stat average_exec_per_sec)
after=$(find "$build/corpus" -type f | wc -l)
crash=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
speed=""
[ "${rate:-0}" -gt 0 ] && speed=" ($rate a second)"
echo "fuzz: ${runs:-0} runs$speed, $((after - before)) new inputs ($after in $build/corpus)"
if [ -n "$crash" ] || [ "$status" -ne 0 ]; then
  # The sanitizer's report, from its first line to its summary.
  sed -n '/^==[0-9]*==\(ERROR\|WARNING\)\|runtime error\|deadly signal/,/^SUMMARY/p' "$log" |
    head -n 60
  echo "fuzz: 1 crash (exit status $status); its input is ${crash:-not saved}"
  [ -z "$crash" ] || echo "fuzz: replay it with $build/matgo_fuzz_record $crash"
  exit "$status"
fi
echo "fuzz: no crash"
