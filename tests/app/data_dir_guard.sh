#!/usr/bin/env bash
# The game refuses a data directory it must not use, with a message and status 2, before it shows
# anything: one another copy holds (here flock(1) holds the lock the game takes), one whose lock
# cannot be taken (a folder in its place, a file this user may not open), and a matgo.db
# that is a symbolic link, which leaves nothing created where it points. A data directory reached
# through links (a home folder on another disk) is used where it really is, however it is named.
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

# A lock that cannot be taken: a folder in its place, and a file this user may not open (run as
# another user when this one is root, who may open anything).
dir=$tmp/no-lock
mkdir -p "$dir/matgo.db.lock"
"$matgo" --headless --frames 2 --data-dir "$dir" >/dev/null 2>"$tmp/err"
status=$?
[ "$status" -eq 2 ] || fail "a folder in the place of the lock: status $status, not 2"
grep -q "^matgo: .*$dir/matgo.db.lock" "$tmp/err" || fail "a folder in the place of the lock: not said"
rmdir "$dir/matgo.db.lock"
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
chmod 777 "$dir"
chmod 755 "$tmp"
"${as_user[@]}" "$matgo" --headless --frames 2 --data-dir "$dir" >/dev/null 2>"$tmp/err" ||
    fail "a first run as another user: status $?"
chmod 000 "$dir/matgo.db.lock"
[ "$(id -u)" -eq 0 ] && chown root "$dir/matgo.db.lock"
"${as_user[@]}" "$matgo" --headless --frames 2 --data-dir "$dir" >/dev/null 2>"$tmp/err"
status=$?
[ "$status" -eq 2 ] || fail "a lock this user may not open: status $status, not 2"
grep -q "^matgo: .*$dir/matgo.db.lock" "$tmp/err" || fail "a lock this user may not open: not said"

dir=$tmp/link
mkdir -p "$dir" "$tmp/elsewhere"
ln -s "$tmp/elsewhere/matgo.db" "$dir/matgo.db"
"$matgo" --headless --frames 2 --data-dir "$dir" >/dev/null 2>"$tmp/err"
status=$?
[ "$status" -eq 2 ] || fail "a matgo.db that is a symbolic link: status $status, not 2"
grep -q "$dir/matgo.db is a symbolic link" "$tmp/err" ||
    fail "a matgo.db that is a symbolic link: not said"
[ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "a matgo.db that is a symbolic link: not one line"
[ -z "$(ls -A "$tmp/elsewhere")" ] || fail "a symbolic link: made $(ls -A "$tmp/elsewhere")"

# The home folder, XDG_DATA_HOME, MATGO_DATA_DIR and --data-dir each through a link.
mkdir -p "$tmp/disk/home" "$tmp/disk/xdg" "$tmp/disk/own" "$tmp/disk/given"
for name in home xdg own given; do ln -s "$tmp/disk/$name" "$tmp/$name"; done
for way in HOME XDG_DATA_HOME MATGO_DATA_DIR --data-dir; do
    args=(--headless --frames 2)
    case $way in
    HOME) env=(HOME="$tmp/home") real=$tmp/disk/home/.local/share/matgo ;;
    XDG_DATA_HOME) env=(XDG_DATA_HOME="$tmp/xdg") real=$tmp/disk/xdg/matgo ;;
    MATGO_DATA_DIR) env=(MATGO_DATA_DIR="$tmp/own/matgo") real=$tmp/disk/own/matgo ;;
    --data-dir) env=() real=$tmp/disk/given/matgo args+=(--data-dir "$tmp/given/matgo") ;;
    esac
    env -u MATGO_DATA_DIR -u XDG_DATA_HOME "${env[@]}" "$matgo" "${args[@]}" >/dev/null 2>"$tmp/err"
    status=$?
    [ "$status" -eq 0 ] || fail "$way through a link: status $status"
    [ -s "$tmp/err" ] && fail "$way through a link: said something"
    [ -f "$real/matgo.db" ] || fail "$way through a link: no $real/matgo.db"
done

[ "$failed" -eq 0 ] &&
    echo "a held directory and a symbolic link refused with status 2; links to the directory followed"
exit "$failed"
