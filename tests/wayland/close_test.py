"""Closing the window through the compositor, as a user's click on the
title bar's close button does, ends the program every time, with status 0
and nothing on standard error, under a real Wayland compositor."""
import subprocess
import sys
import tempfile
import time

from waits import idle
from wayland_desktop import swaymsg, window_rect

CLOSES = int(sys.argv[2]) if len(sys.argv) > 2 else 50

hangs = 0
failures = []
with tempfile.TemporaryFile() as errors:
    for n in range(CLOSES):
        program = subprocess.Popen([sys.argv[1]], stderr=errors)
        deadline = time.monotonic() + 20
        while window_rect(program.pid) is None:
            assert time.monotonic() < deadline, "no window after 20 s"
            time.sleep(0.05)
        idle(program.pid)  # shown and started, as a user finds it
        swaymsg("[pid=%d] kill" % program.pid)
        try:
            status = program.wait(10)
        except subprocess.TimeoutExpired:
            hangs += 1
            program.kill()
            program.wait()
            continue
        if status != 0:
            failures.append(status)
    errors.seek(0)
    stderr = errors.read().decode("utf-8", "replace")

print("%d closes: %d left running, %d with a status other than 0" % (CLOSES, hangs, len(failures)))
assert hangs == 0, "%d of %d closes left the program running" % (hangs, CLOSES)
assert not failures, failures
assert stderr == "", "standard error:\n" + stderr
print("OK")
