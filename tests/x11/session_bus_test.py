"""Started where no session bus can be found (xinit, ssh -X, a kiosk), the
program starts no process of its own (no dbus-launch, no dbus-daemon left
behind) and says nothing about it on standard error."""
import os
import signal
import subprocess
import sys
import tempfile
import time

from desktop import need, xdotool
from waits import idle

need("strace")

environment = dict(os.environ)
environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
with tempfile.TemporaryDirectory() as work:
    environment["XDG_RUNTIME_DIR"] = work  # no bus socket in it
    trace = os.path.join(work, "trace")
    errors = os.path.join(work, "errors")
    with open(errors, "wb") as err:
        program = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=execve", "-o", trace,
                                    sys.argv[1]], env=environment, stderr=err)
        # The window shows, and the program settles as a user finds it.
        # A second and a half at the least; on a busy machine, until it has
        # finished starting.
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "Storage Calculator").split()[0]
        pid = int(xdotool("getwindowpid", window))
        time.sleep(1.5)
        idle(pid)
        os.kill(pid, signal.SIGTERM)
        try:
            program.wait(20)  # strace ends when every traced process has
            lingering = False
        except subprocess.TimeoutExpired:
            lingering = True
            program.kill()
            program.wait()
    with open(trace) as f:
        started = [line.strip() for line in f if "execve(" in line]
    with open(errors, encoding="utf-8", errors="replace") as f:
        stderr = f.read()

print("programs started:\n  " + "\n  ".join(started))
assert not lingering, "a process that the program started outlived it"
assert len(started) == 1 and sys.argv[1] in started[0], started
assert stderr == "", "standard error:\n" + stderr
print("OK")
