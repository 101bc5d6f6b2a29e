#!/usr/bin/env bash
# Runs one test program on a real X server of its own (Xvfb) with a window
# manager (openbox), for the behaviours that the offscreen platform does not
# have: window activation, focus after a message box, access keys, placement.
# The screen is 1280 x 1024 unless ZARNU_TEST_SCREEN gives another (1366x768).
# The program gets a D-Bus session bus of its own too, so that what it meets
# there does not depend on the machine (see the end).
set -euo pipefail

readonly test_program=$1
shift

# Xvfb picks a free display itself and writes its number to the descriptor.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 "${ZARNU_TEST_SCREEN:-1280x1024}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 10 display_number <&"$display_fd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display_number"

openbox_log=$(mktemp)
openbox_pid=
trap 'kill $openbox_pid "$xvfb_pid" 2>/dev/null || true; rm -f "$openbox_log"' EXIT

# Starts openbox and waits until it manages the screen, so that windows are
# managed from the first: until it lists what it supports, window activation
# among it, which xdotool asks before it activates a window. A loaded machine
# may take seconds. An openbox that exits or never gets there is started
# again, up to three times: in Debian 13 one once never took the screen, for a
# reason its discarded output kept; now a failure shows what it said.
wm_ready() { xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW'; }
for _ in 1 2 3; do
    openbox --sm-disable >"$openbox_log" 2>&1 &
    openbox_pid=$!
    for _ in $(seq 1 300); do
        if wm_ready || ! kill -0 "$openbox_pid" 2>/dev/null; then break; fi
        sleep 0.1
    done
    wm_ready && break
    kill "$openbox_pid" 2>/dev/null || true
done
if ! wm_ready; then
    echo "openbox did not take the screen (Xvfb" \
         "$(kill -0 "$xvfb_pid" 2>/dev/null && echo running || echo gone)); openbox said:" >&2
    cat "$openbox_log" >&2
    exit 1
fi

export QT_QPA_PLATFORM=xcb
# Under X11 Qt's accessibility bridge connects to the session bus at start-up.
# Without one it autolaunches a bus daemon for the display where dbus-x11 is
# installed (left running afterwards) and goes without where it is not; with
# the machine's own bus it meets whatever runs there. A private bus, gone when
# the program ends, makes every machine the same.
dbus-run-session -- "$test_program" "$@"
