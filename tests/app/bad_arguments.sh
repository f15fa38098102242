#!/usr/bin/env bash
# Every bad argument is refused with a message naming it and exit status 2; --help and
# --version answer and exit 0.
set -uo pipefail
matgo=${1:?usage: bad_arguments.sh PATH_TO_MATGO}
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
failed=0

refuse() {
    local expect=$1
    shift
    local out status
    out=$("$matgo" "$@" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 2 ]; then
        echo "FAILED: matgo $* exited $status, not 2"
        failed=1
    elif ! grep -q -- "$expect" <<<"$out"; then
        echo "FAILED: matgo $*: the message does not mention \"$expect\": $out"
        failed=1
    fi
}

refuse '--bogus' --bogus
refuse '--frames' --frames
refuse '--frames' --frames 0
refuse '--frames' --frames -3
refuse '--frames' --frames 12x
refuse '--seed' --seed banana
refuse '--seed' --seed 99999999999999999999999
refuse '--window' --window 540
refuse '--window' --window 0x960
refuse '--window' --window 540x960x2
refuse '--screenshot' --screenshot
refuse '--screenshot needs a file name' --headless --screenshot --frames 1
refuse 'ending in .png' --headless --screenshot shot.jpg
refuse '--seed is given twice' --headless --seed 1 --seed 2
refuse '--headless' --headless=yes
refuse 'stray' --headless stray
refuse '--replay' --replay 0
refuse '--replay' --replay last
file=$(mktemp)
refuse '--data-dir' --headless --frames 1 --data-dir "$file"
refuse '--data-dir' --headless --frames 1 --data-dir "$file/below"
rm -f "$file"
# A forgotten value never turns the next option into a directory or a file.
scratch=$(mktemp -d)
matgo=$(realpath "$matgo")
cd "$scratch"
refuse '--data-dir needs a directory' --data-dir --headless --frames 1
cd - >/dev/null
[ -z "$(ls -A "$scratch")" ] || { echo "FAILED: a forgotten value left $(ls -A "$scratch")"; failed=1; }
rm -rf "$scratch"

"$matgo" --help | grep -q -- '--screenshot' || { echo "FAILED: --help lists no options"; failed=1; }
"$matgo" --version | grep -q '^matgo v' || { echo "FAILED: --version prints no version"; failed=1; }
[ "$failed" -eq 0 ] && echo "all refused as they should be"
exit "$failed"
