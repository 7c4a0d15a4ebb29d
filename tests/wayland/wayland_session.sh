#!/usr/bin/env bash
# Runs one command inside a private Wayland session: sway's headless backend
# as the compositor, with a runtime folder of its own, torn down afterwards.
#   wayland_session.sh [--csd] COMMAND ARGS...
# --csd leaves the windows' title bars to the program, as GNOME and weston
# do, instead of drawing none.
# The command sees WAYLAND_DISPLAY (the socket's full path), SWAYSOCK for
# swaymsg, its own XDG_RUNTIME_DIR and QT_QPA_PLATFORM=wayland; DISPLAY is
# unset, as in a Wayland desktop session. When a tool is missing the script
# exits 77, which CTest reports as skipped.
set -euo pipefail

SKIP=77
borders="border none"
if [ "${1:-}" = --csd ]; then
    borders="border csd"
    shift
fi
for tool in sway swaymsg setpriv; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit $SKIP; }
done
# Qt's Wayland platform plugin (qt6-wayland).
qt_plugins=$(/usr/bin/python3 -c 'import glob; print("\n".join(glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so")))')
[ -n "$qt_plugins" ] || { echo "SKIP: Qt's Wayland platform plugin (qt6-wayland) is not installed" >&2; exit $SKIP; }

work=$(mktemp -d)
chmod 755 "$work" # the compositor may run as another user
sway_pid=
cleanup() {
    [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# sway refuses to run as root; it runs as nobody then, in a folder of its own.
mkdir -m 755 "$work/sway"
mkdir -m 700 "$work/runtime"
printf 'output HEADLESS-1 resolution 1280x1024\nfor_window [app_id=".*"] floating enable, %s\n' "$borders" \
    >"$work/sway/config"
as_compositor=()
if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$work/sway"
    as_compositor=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    # sway keeps its buffers and keyboard maps in POSIX shared memory, which
    # that user must be able to create: a chroot whose /dev is a plain bind
    # mount of the host's has no /dev/shm of its own. Then the compositor
    # gets one, in a mount namespace that it alone sees.
    if ! "${as_compositor[@]}" test -w /dev/shm; then
        as_compositor=(unshare --mount --propagation unchanged
                       sh -c 'mount --make-rprivate /dev && mount -t tmpfs -o mode=1777 tmpfs /dev/shm && exec "$@"'
                       sh "${as_compositor[@]}")
    fi
fi
chmod 700 "$work/sway"
chmod 644 "$work/sway/config"
"${as_compositor[@]}" env -i HOME="$work/sway" XDG_RUNTIME_DIR="$work/sway" PATH=/usr/bin:/bin \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway/config" >"$work/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 100); do
    [ -S "$work/sway/wayland-1" ] && ls "$work"/sway/sway-ipc.*.sock >/dev/null 2>&1 && break
    sleep 0.05
done
[ -S "$work/sway/wayland-1" ] || { cat "$work/sway.log" >&2; echo "sway did not start" >&2; exit 1; }

export WAYLAND_DISPLAY="$work/sway/wayland-1"
SWAYSOCK=$(ls "$work"/sway/sway-ipc.*.sock)
export SWAYSOCK
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_SESSION_TYPE=wayland
export QT_QPA_PLATFORM=wayland
unset DISPLAY
# Qt's Wayland plugin (6.4 and 6.8 alike) leaves objects of its connection
# at exit, which LeakSanitizer reports of any Qt program, a bare window too;
# the program's own memory is checked under LeakSanitizer by the other tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

set +e
"$@"
status=$?
set -e
exit $status
