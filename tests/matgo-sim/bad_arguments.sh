#!/bin/sh
# Every bad command line is refused with a message and exit status 2, before any game is played.
sim="$1"
status=0
file="$(mktemp)"
trap 'rm -f "$file"' EXIT
check() {
    out="$("$sim" "$@" 2>&1)"
    code=$?
    if [ "$code" -ne 2 ]; then
        echo "FAIL: matgo-sim $* exited with $code, not 2"
        status=1
    elif ! printf '%s\n' "$out" | grep -q '^matgo-sim: '; then
        echo "FAIL: matgo-sim $* gave no message: $out"
        status=1
    fi
}
check
check --games
check --games 0
check --games -3
check --games ten
check --games 10 --seed
check --games 10 --seed 1x
check --games 10 --bogus
check --games 10 --data-dir
check --games 10 --data-dir "$file"
check --games 10 --data-dir "$file/below"
check --games 10 --seed 1 --seed 2
check --games 10 --jobs 0
check --games 10 --jobs 2 --data-dir "$(dirname "$file")"
# A forgotten value never turns the next option into a directory.
scratch="$(mktemp -d)"
(cd "$scratch" && "$sim" --games 1 --data-dir --json >/dev/null 2>&1)
if [ -n "$(ls -A "$scratch")" ]; then
    echo "FAIL: matgo-sim --data-dir --json made $(ls -A "$scratch")"
    status=1
fi
rm -rf "$scratch"
exit $status
