# Sourced by the end-to-end scripts. start_xvfb WxHxD starts a virtual X server on a free display
# of its own choosing (so scripts may run side by side), exports DISPLAY and sets $xvfb to its
# process for the script's cleanup. It needs $tmp and the script's skip().
start_xvfb() {
    # Xvfb picks a free display itself and writes its number once it accepts connections.
    exec 9>"$tmp/display"
    Xvfb -displayfd 9 -screen 0 "$1" -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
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
