#!/bin/sh
# Runs a Windows program under Wine as a test runs it:
#   wine-run.sh PREFIX [--dlls DIR[:DIR...]] [--fonts DIR] [--show] PROGRAM [ARGUMENT...]
# PREFIX is the Wine configuration to use (made on first use); the DIRs,
# Linux folders, are where the program's DLLs are (Qt's, the compiler's
# runtime) and the font files of Qt's offscreen platform, which the
# window's tests use and which reads fonts from files on Windows.
# Without --show the program gets no display. None of Wine's
# messages, no offer to install Mono or Gecko, no menu entries in the home
# folder and no session bus of its own.
set -eu
export WINEPREFIX="$1"
shift
if [ "${1:-}" = --dlls ]; then
    # Wine reads WINEPATH as Windows folders; its drive Z: is the root.
    WINEPATH=Z:$(printf '%s' "$2" | sed 's|:|;Z:|g; s|/|\\|g')
    export WINEPATH
    shift 2
fi
if [ "${1:-}" = --fonts ]; then
    export WINEQT_QPA_FONTDIR="Z:$2"
    shift 2
fi
show=
if [ "${1:-}" = --show ]; then
    show=1
    shift
fi
# Wine hands a Windows program none of Qt's variables (QT_...), which a
# Linux Qt would mean for itself, but it hands WINEQT_... on as QT_...
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
unset WAYLAND_DISPLAY
[ -n "$show" ] || unset DISPLAY
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d' DBUS_SESSION_BUS_ADDRESS=disabled:
exec wine "$@"
