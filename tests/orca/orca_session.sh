#!/usr/bin/env bash
# Runs one command beside a real screen reader, inside the desktop session
# that `x11_session.sh --screen-reader` made: a window manager (openbox), a
# speech server whose one voice writes each utterance to a file instead of a
# sound card, and Orca with settings of its own and a debug log. Orca switches
# the accessibility bus on itself, as it does for a user.
#   x11_session.sh --screen-reader orca_session.sh COMMAND ARGS...
# The command sees ORCA_DEBUG_FILE: its "SPEECH OUTPUT: '...'" lines are what
# Orca speaks. When a tool is missing the script exits 77 (skipped).
# Orca refuses to start while another Orca of the same user runs, on any
# display, so sessions of this script take turns through a lock file.
set -euo pipefail

SKIP=77
skip() { echo "SKIP: $1" >&2; exit $SKIP; }
for tool in openbox orca speech-dispatcher; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
generic_module=/usr/lib/speech-dispatcher-modules/sd_generic
[ -x "$generic_module" ] || skip "speech-dispatcher has no $generic_module"
[ -n "${XDG_RUNTIME_DIR:-}" ] || { echo "run inside x11_session.sh --screen-reader" >&2; exit 1; }

# Sessions of other test runs (another build folder, another checkout) wait
# for each other here; the lock goes with this script's end.
exec 9>"${TMPDIR:-/tmp}/velmora-orca-session-$(id -u).lock"
flock -w 900 9 || { echo "Another Orca test session held the lock for 15 minutes" >&2; exit 1; }

work=$(mktemp -d)
pids=()
running() {
    local pid
    for pid in "$@"; do
        kill -0 "$pid" 2>/dev/null && return 0
    done
    return 1
}
cleanup() {
    local pid
    # Quiet: the shell would report Orca's end by SIGKILL.
    exec 2>/dev/null
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    # Orca handles the signal only when its next event comes, which may be
    # never: it gets a moment, then is ended.
    for _ in $(seq 20); do
        running "${pids[@]}" || break
        sleep 0.1
    done
    for pid in "${pids[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    # Reaped here, so the next session finds no Orca left, and quietly.
    wait "${pids[@]}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Desktop programs keep their settings and caches in the session, not in the
# user's home.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data"

# A window manager gives the program's window the focus as a desktop does,
# and Orca reads the active window.
openbox --sm-disable >"$work/openbox.log" 2>&1 9>&- &
pids+=($!)

# The voice: each utterance appended to a file, audio to ALSA's null device
# (the speech server will not start without a sound output it can open).
said="$work/said.txt"
mkdir -p "$work/speech/modules"
cat >"$work/speech/speechd.conf" <<EOF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogDir "$work"
EOF
cat >"$work/speech/modules/file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$said"
AddVoice "en" "male1" "default"
GenericLanguage "en" "en" "utf-8"
EOF
# The server's socket is in XDG_RUNTIME_DIR, where Orca looks for it.
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speech" >"$work/speech.log" 2>&1 9>&- &
pids+=($!)

# An Orca that holds no lock (the user's own, a session without this lock)
# is waited for too, a while.
for _ in $(seq 300); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 1
done
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "Another Orca runs for this user, so Orca would refuse to start:" >&2
    pgrep -a -u "$(id -u)" -x orca >&2
    exit 1
fi
export ORCA_DEBUG_FILE="$work/orca.debug"
mkdir "$work/orca"
# Orca runs the customizations in its settings folder at start. Its log is
# read while it runs, so each line is written at once, not in blocks.
cat >"$work/orca/orca-customizations.py" <<EOF
from orca import debug
debug.debugFile.reconfigure(line_buffering=True)
EOF
# Orca runs in a session of its own, as a desktop starts it, not in the
# one whose work may keep the processors busy (the kernel shares the time
# out by session). The program under test gives Orca 100 ms to claim a key
# before taking it as its own (Qt's rule): a starved Orca would let its
# review keys on the keypad move the window's lists.
setsid orca --debug-file="$ORCA_DEBUG_FILE" -u "$work/orca" >"$work/orca.log" 2>&1 9>&- &
orca_pid=$!
pids+=("$orca_pid")
# Orca is ready when it has said that it is on.
for _ in $(seq 200); do
    grep -q "SPEECH OUTPUT" "$ORCA_DEBUG_FILE" 2>/dev/null && break
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q "SPEECH OUTPUT" "$ORCA_DEBUG_FILE" 2>/dev/null; then
    echo "Orca did not start speaking:" >&2
    tail -n 20 "$work/orca.log" "$work/speech.log" "$work/speech-dispatcher.log" >&2 || true
    exit 1
fi

# Where allowed (as root), Orca, and the accessibility registry that relays
# each key to it, are also put ahead of other work: under a sanitizer build
# and two compile jobs, Orca in its own session still missed Qt's 100 ms.
for pid in "$orca_pid" $(pgrep -u "$(id -u)" -x at-spi2-registr); do
    echo -10 2>/dev/null >"/proc/$pid/autogroup" || true
    renice -n -10 -p "$pid" >/dev/null 2>&1 || true
done

set +e
"$@" 9>&-
status=$?
set -e
if [ "$status" -ne 0 ] && [ "$status" -ne $SKIP ]; then
    echo "The voice said:" >&2
    tail -n 40 "$said" >&2 || true
fi
exit $status
