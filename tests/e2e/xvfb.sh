# Sourced by the end-to-end scripts: the steps they share to drive the real program under a
# virtual X server, and to follow it by its log. A script sets `matgo` (the program) and then:
#
#   need_tools TOOL...      skips the script (exit 77, ctest SKIP) unless every tool is installed
#   begin_e2e WxHxD         makes $tmp, starts a virtual X server of that size (skips where none
#                           starts), and ends the program and the server with the script
#   launch NAME ARGS...     starts "$matgo" ARGS with its output in $tmp/NAME.out ($log), sets
#                           $game, and waits until its window shows ($window)
#   count PATTERN           the lines of $log matching PATTERN
#   await_more PATTERN N [SECONDS]
#                           waits until more than N lines of $log match PATTERN (two minutes at
#                           most by default); fails (status 1) when the program ends first
#   await_after LINE PATTERN [SECONDS]
#                           the same for a line after line LINE of $log (one minute)
#   click_until X Y PATTERN WHAT
#                           clicks at window point (X, Y) until one more line of $log matches
#                           PATTERN: a click the X server lost is made again, one that arrived
#                           never is; fails the script otherwise, naming WHAT
#   click_node X Y NODE     the same until "matgo: click NODE" is logged (needs --log-clicks)
#   start_table NAME ARGS...
#                           launches NAME with the clicks and events logged, a data directory
#                           and a screenshot of its own ($tmp/data-NAME, $tmp/NAME.png), and waits
#                           until its title screen rests
#   deal_from_title WHAT [X Y]
#                           taps the title (at 270, 480 unless given) and waits until the deal
#                           has finished and the table rests again
#   rest_after PATTERN      waits until the table rests after the last line matching PATTERN
#   record_figures ARGS...  the credits, the computer's credits and the games played that
#                           "$record" (matgo-record) reads in $tmp/data, one line
#   press KEY...            types the keys into the window (xdotool key names)
#   stop_game               asks the program to quit (SIGTERM, which SDL turns into a quit) and
#                           fails the script unless it ends with status 0
#   await_end WHAT          waits for the program to end by itself, with status 0
#   skip MESSAGE, fail MESSAGE
#                           end the script as skipped, or as failed with the end of every log
#                           in $tmp; $fail_prefix (a seed, say) goes before the message
#
# The X server is started with -displayfd, so that several scripts may run side by side.

skip() {
    echo "SKIPPED: $*"
    exit 77
}

fail() {
    echo "FAILED: ${fail_prefix:-}$*"
    local f
    for f in "${tmp:-/nonexistent}"/*.out; do
        [ -f "$f" ] && tail -n 40 "$f" | sed "s|^|  $(basename "$f" .out): |"
    done
    exit 1
}

need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/install-deps.sh)"
    done
}

# The program and the X server go with the script, however it ends.
_end_e2e() {
    [ -n "${game:-}" ] && kill -9 "$game" 2>/dev/null
    if [ -n "${xvfb:-}" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    [ -n "${tmp:-}" ] && rm -rf "$tmp"
}

begin_e2e() {
    tmp=$(mktemp -d)
    xvfb=
    game=
    window=
    log=
    trap _end_e2e EXIT
    start_xvfb "$1"
    export SDL_VIDEODRIVER=x11
    # SDL loads the X11 libraries itself and unloads them at exit, after which the leak checker
    # can no longer tell their allocations from lost ones; the backend's own leaks are checked by
    # the platform tests on SDL's offscreen driver.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# start_xvfb WxHxD starts a virtual X server on a free display of its own choosing, exports
# DISPLAY and sets $xvfb to its process. It needs $tmp.
start_xvfb() {
    # Xvfb picks a free display itself and writes its number once it accepts connections.
    # -noreset: by default the server starts over when its last client leaves, and a game
    # started again at that moment (the restart steps) finds no server to open its window on.
    exec 9>"$tmp/display"
    Xvfb -displayfd 9 -screen 0 "$1" -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
    xvfb=$!
    exec 9>&-
    for _ in $(seq 100); do
        [ -s "$tmp/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$tmp/display" ] || skip "no X server could be started: $(tail -n 3 "$tmp/xvfb.log")"
    export DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"
    unset WAYLAND_DISPLAY
}

# Waits (30 seconds at most) until the program's window shows and sets $window. The window is
# created hidden and shown once its renderer stands, so a visible one is the one that stays.
find_window() {
    window=
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --pid "$game" 2>/dev/null | head -n 1)
        [ -n "$window" ] && return 0
        kill -0 "$game" 2>/dev/null || fail "matgo ($1) ended before its window appeared"
        sleep 0.2
    done
    fail "no window appeared ($1)"
}

launch() {
    local name=$1
    shift
    log="$tmp/$name.out"
    "$matgo" "$@" >"$log" 2>&1 &
    game=$!
    find_window "$name"
}

count() {
    grep -c -- "$1" "$log"
}

await_more() {
    local ticks=$((${3:-120} * 5))
    for _ in $(seq "$ticks"); do
        [ "$(count "$1")" -gt "$2" ] && return 0
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

await_after() {
    local ticks=$((${3:-60} * 5))
    for _ in $(seq "$ticks"); do
        tail -n +"$(($1 + 1))" "$log" | grep -q -- "$2" && return 0
        kill -0 "$game" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

click_until() {
    local seen
    seen=$(count "$3")
    for _ in 1 2 3; do
        xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null
        await_more "$3" "$seen" 20 && return 0
        kill -0 "$game" 2>/dev/null || break
    done
    fail "the click at ($1, $2) did not reach $4"
}

click_node() {
    click_until "$1" "$2" "^matgo: click $3\$" "\"$3\""
}

start_table() {
    local name=$1
    shift
    launch "$name" --log-clicks --log-events --frames 36000 --data-dir "$tmp/data-$name" \
        --screenshot "$tmp/$name.png" "$@"
    await_more ' idle table' 0 60 || fail "the title screen of $name never came to rest"
}

deal_from_title() {
    click_node "${2:-270}" "${3:-480}" title
    await_more ' call StateFinished' 0 60 || fail "the deal of $1 did not finish"
    await_after "$(grep -n ' call StateFinished' "$log" | head -n 1 | cut -d: -f1)" ' idle table' ||
        fail "the table did not come to rest after the deal of $1"
}

rest_after() {
    local line
    line=$(grep -n -- "$1" "$log" | tail -n 1 | cut -d: -f1)
    await_after "${line:-0}" ' idle table$' || fail "the table never rested after \"$1\""
}

record_figures() {
    "$record" --data-dir "$tmp/data" "$@" |
        sed -n 's/^credits \(-\{0,1\}[0-9]*\), computer \(-\{0,1\}[0-9]*\), games \([0-9]*\), level .*/\1 \2 \3/p'
}

press() {
    xdotool key --window "$window" "$@"
}

# Waits (30 seconds at most) for the program to end; fails unless it ended with status 0.
_await_exit() {
    for _ in $(seq 300); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "matgo did not end ($1)"
    wait "$game"
    local status=$?
    game=
    [ "$status" -eq 0 ] || fail "matgo ended with status $status ($1)"
}

stop_game() {
    kill -TERM "$game"
    _await_exit "asked to quit"
}

await_end() {
    _await_exit "$1"
}
