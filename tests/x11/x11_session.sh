#!/usr/bin/env bash
# Runs one command inside a private desktop session as a user meets the
# program: a fresh Xvfb X server, a private D-Bus session bus with the
# accessibility bus (AT-SPI) that screen readers read, and a runtime folder of
# its own. Everything is torn down afterwards.
#   x11_session.sh [--scale F] [--size WxH] [--screen-reader] COMMAND ARGS...
# The command sees DISPLAY, DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR and
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. With --screen-reader accessibility is
# left off: the screen reader that the command starts switches it on, as on
# a user's desktop, and the program must follow. When a tool the session needs is missing
# the script exits 77, which CTest reports as skipped (SKIP_RETURN_CODE).
set -euo pipefail

SKIP=77
size=1280x1024
screen_reader=
while [ $# -gt 0 ]; do
    case "$1" in
        --size) size=$2; shift 2 ;;
        --scale) export QT_SCALE_FACTOR=$2; shift 2 ;;
        --screen-reader) screen_reader=1; shift ;;
        *) break ;;
    esac
done

for tool in Xvfb dbus-launch xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit $SKIP; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed" >&2; exit $SKIP; }

work=$(mktemp -d)
xvfb_pid=
dbus_pid=
cleanup() {
    [ -n "$dbus_pid" ] && kill "$dbus_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display number, so parallel tests never collide.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
eval "$(dbus-launch --sh-syntax)"
dbus_pid=$DBUS_SESSION_BUS_PID
if [ -z "$screen_reader" ]; then
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # Screen readers switch the toolkit's accessibility on through this setting.
    dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1 || true
fi

set +e
"$@"
status=$?
set -e
# The accessibility bus launcher belongs to this session; end it with it.
pkill -f "at-spi-bus-launcher.*" -P "$dbus_pid" 2>/dev/null || true
exit $status
