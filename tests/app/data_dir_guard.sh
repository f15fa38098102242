#!/usr/bin/env bash
# The game refuses a data directory it must not use, with a message and status 2, before it shows
# anything: one another copy holds (here flock(1) holds the lock the game takes), and a matgo.db
# that is a symbolic link, which leaves nothing created where it points.
set -uo pipefail

matgo=${1:?usage: data_dir_guard.sh PATH_TO_MATGO}
command -v flock >/dev/null 2>&1 || { echo "SKIPPED: flock is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAILED: $*"
    sed 's/^/  matgo: /' "$tmp/err"
    failed=1
}

dir=$tmp/held
mkdir "$dir"
touch "$dir/matgo.db.lock"
flock "$dir/matgo.db.lock" "$matgo" --headless --frames 2 --data-dir "$dir" >/dev/null 2>"$tmp/err"
status=$?
[ "$status" -eq 2 ] || fail "a directory another copy holds: status $status, not 2"
grep -q "^matgo: another copy of matgo or matgo-sim is using the saved data in $dir" "$tmp/err" ||
    fail "a directory another copy holds: not said"
[ -e "$dir/matgo.db" ] && fail "a directory another copy holds: matgo.db was touched"

"$matgo" --headless --frames 2 --data-dir "$dir" >/dev/null 2>"$tmp/err"
status=$?
[ "$status" -eq 0 ] || fail "the same directory, free again: status $status"

dir=$tmp/link
mkdir -p "$dir" "$tmp/elsewhere"
ln -s "$tmp/elsewhere/matgo.db" "$dir/matgo.db"
"$matgo" --headless --frames 2 --data-dir "$dir" >/dev/null 2>"$tmp/err"
status=$?
[ "$status" -eq 2 ] || fail "a matgo.db that is a symbolic link: status $status, not 2"
grep -q 'is a symbolic link' "$tmp/err" || fail "a matgo.db that is a symbolic link: not said"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "a matgo.db that is a symbolic link: not one line"
[ -z "$(ls -A "$tmp/elsewhere")" ] || fail "a symbolic link: made $(ls -A "$tmp/elsewhere")"

[ "$failed" -eq 0 ] && echo "a held directory and a symbolic link refused with status 2"
exit "$failed"
