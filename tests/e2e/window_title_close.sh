#!/usr/bin/env bash
# The window as other programs see it: its title in every X property that holds one (the legacy
# WM_NAME and WM_ICON_NAME too), its icon, no complaints of the sound library on a machine without
# a sound card, and closing it from outside ends the game cleanly with status 0, both when asked
# as a window manager asks (WM_DELETE_WINDOW) and when the window is destroyed under it.
# Exits 77 (skipped) where this cannot run: no Xvfb, xdotool or xprop, or no X server starts.
set -uo pipefail

matgo=${1:?usage: window_title_close.sh PATH_TO_MATGO PATH_TO_CLOSE_WINDOW}
close_window=${2:?usage: window_title_close.sh PATH_TO_MATGO PATH_TO_CLOSE_WINDOW}
. "$(dirname "$0")/xvfb.sh"
need_tools Xvfb xdotool xprop
begin_e2e 1280x1024x24
# SDL chooses its video driver itself here, as on a player's desktop.
unset SDL_VIDEODRIVER
# The property values are read back as UTF-8 whatever the test's own locale.
export LC_ALL=C.UTF-8

# Starts the game and sets $window once its window is shown.
start() {
    launch game --frames 36000 --data-dir "$tmp/data" "$@"
    # The names and the icon are set once the renderer stands, the icon last.
    for _ in $(seq 100); do
        # (grep reads the whole answer: quitting early would break xprop's pipe)
        [ "$(xprop -id "$window" _NET_WM_ICON | grep -c 'Icon (')" -gt 0 ] && return 0
        sleep 0.1
    done
}

# Waits for the game to end by itself; fails unless it ends with status 0 and without an X error.
ends_cleanly() {
    await_end "its window $1"
    grep -q '^X Error' "$log" && fail "an X error was reported when the window was $1"
}

start --screenshot "$tmp/shot.png"
for property in WM_NAME _NET_WM_NAME WM_ICON_NAME _NET_WM_ICON_NAME; do
    value=$(xprop -id "$window" "$property")
    grep -q '= "맞고"$' <<<"$value" || fail "the window's $property is not \"맞고\": $value"
done
[ "$(xprop -id "$window" _NET_WM_ICON | grep -c 'Icon (')" -gt 0 ] || fail "the window has no icon"
grep -q '^ALSA lib' "$log" && fail "the sound library printed lines of its own"
"$close_window" "$window" || fail "could not ask the window to close"
ends_cleanly "asked to close"
grep -q 'screenshot written' "$log" || fail "no last frame was written when the window closed"

start
xdotool windowclose "$window"
ends_cleanly "destroyed by another program"
echo "the title is right in every property; closed or destroyed, the game ends with status 0"
