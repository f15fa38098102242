#!/usr/bin/env bash
# The window on a 1920 x 1080 screen: a first start opens a landscape window of about 80% of the
# screen; an asked size too tall for the screen is shrunk onto it keeping its shape (a tablet's
# 1200 x 1600 once opened 260 points above the screen's top); F11 fills the screen and Alt+Enter
# gives the window back as it was; the next start, asked nothing, opens it where it was left; at
# the desktop's scale 2 the asked points are two pixels each.
set -uo pipefail

matgo=${1:?usage: window_state.sh PATH_TO_MATGO}
. "$(dirname "$0")/xvfb.sh"
need_tools Xvfb xdotool
begin_e2e 1920x1080x24

# The window's "X,Y WxH" as the X server has it.
geometry() {
    xdotool getwindowgeometry "$window" |
        awk '/Position/ { split($2, p, ","); pos = p[1] "," p[2] } /Geometry/ { print pos " " $2 }'
}

# Waits (ten seconds at most) until the window's geometry is $1; fails naming $2 otherwise.
await_geometry() {
    local now=
    for _ in $(seq 50); do
        now=$(geometry)
        [ "$now" = "$1" ] && return 0
        sleep 0.2
    done
    fail "$2: the window is at $now, not $1"
}

launch first --log-events --data-dir "$tmp/data"
await_more ' window ' 0 || fail "no window line in the log"
await_geometry "192,132 1536x864" "a first start"
stop_game

launch asked --log-events --window 1200x1600 --data-dir "$tmp/data"
await_more ' window ' 0 || fail "no window line in the log"
await_geometry "573,48 774x1032" "--window 1200x1600"
lines=$(count ' window ')
press F11
await_more ' window .* full$' 0 20 || fail "F11 did not fill the screen"
await_geometry "0,0 1920x1080" "full screen"
press alt+Return
await_more ' window ' "$((lines + 1))" 20 || fail "Alt+Enter did not leave full screen"
await_geometry "573,48 774x1032" "full screen left"
stop_game

launch again --log-events --data-dir "$tmp/data"
await_more ' window ' 0 || fail "no window line in the log"
await_geometry "573,48 774x1032" "the next start"
stop_game

# At the desktop's scale 2 a window's points are two pixels each.
GDK_SCALE=2 launch scaled --log-events --window 400x300 --data-dir "$tmp/data-scaled"
await_more ' window ' 0 || fail "no window line in the log"
await_geometry "560,264 800x600" "--window 400x300 at GDK_SCALE=2"
stop_game
echo "first start 1536x864; --window 1200x1600 fits as 774x1032; F11 fills and Alt+Enter restores; the next start restores; GDK_SCALE=2 doubles"
