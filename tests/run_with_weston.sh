#!/usr/bin/env bash
# Runs one test program in a Wayland session of its own, as KDE Plasma and
# GNOME give one today: a headless weston with XWayland, XDG_SESSION_TYPE set
# to wayland, both WAYLAND_DISPLAY and DISPLAY set, and no Qt platform chosen,
# so that the program's own choice is what is tested. The screen is 1280 x 1024,
# and the program gets a D-Bus session bus of its own.
set -euo pipefail

readonly test_program=$1
shift

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
socket=wayland-zarnu-test
# No idle timeout: a long test must not find its screen faded or locked.
# weston 14 listens for XWayland's clients in the X11 socket folder but does not
# make it, as X servers do, where no X server has run since the machine started.
[ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
# Asked for screenshots, weston draws the screen (pixman) and lets its
# screenshooter take it (--debug).
debug=()
[ -z "${ZARNU_SCREENSHOTS:-}" ] || debug=(--debug --use-pixman)
weston --backend=headless-backend.so --xwayland --socket="$socket" --width=1280 \
    --height=1024 --idle-time=0 "${debug[@]}" --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!
stop() {
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    rm -rf "$runtime"
}
trap stop EXIT

# XWayland starts at the first X client; weston says which display it listens on.
display=
for _ in $(seq 1 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
        "$runtime/weston.log" 2>/dev/null || true)
    [ -n "$display" ] && [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
if [ -z "$display" ]; then
    echo "weston with XWayland did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi
export WAYLAND_DISPLAY=$socket DISPLAY=$display XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM

# Until its window manager owns the screen, windows would be placed unmanaged.
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

dbus-run-session -- "$test_program" "$@"
