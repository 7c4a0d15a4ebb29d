"""The window under Wayland looks exactly as under X11: the program is
started on both, in the sessions that wayland_session.sh and, inside it,
x11_session.sh made, and every pixel of the two windows is compared."""
import os
import subprocess
import sys
import time

from waits import wait_until
from wayland_desktop import App, grab, need

need("xdotool", "import", "convert")
program = sys.argv[1]


def pixels(ppm):
    """The RGB bytes of a PPM picture, whichever way its header is written."""
    return subprocess.run(["convert", "ppm:-", "-depth", "8", "rgb:-"], input=ppm, check=True,
                          stdout=subprocess.PIPE).stdout


def x11_window(process, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                               stdout=subprocess.PIPE, text=True).stdout.split()
        if found:
            return found[0]
        assert process.poll() is None, "the program ended under X11"
        time.sleep(0.05)
    raise AssertionError("no X11 window after %d s" % timeout)


x11 = dict(os.environ, QT_QPA_PLATFORM="xcb")
del x11["WAYLAND_DISPLAY"]
process = subprocess.Popen([program], env=x11)
try:
    window = x11_window(process)
    with App(program) as app:
        _, _, width, height = app.rect()
        # Both windows run side by side and are read until both have painted
        # the same: a window still drawing its first frames differs for a
        # moment; one that looks different keeps differing.
        def both():
            under_x11 = subprocess.run(["import", "-window", window, "ppm:-"], env=x11, check=True,
                                       stdout=subprocess.PIPE).stdout
            return under_x11, grab(app, (0, 0, width, height))
        try:
            wait_until(lambda shots: pixels(shots[0]) == pixels(shots[1]), both, timeout=30)
        except AssertionError:
            for name, picture in zip(("x11", "wayland"), both()):
                subprocess.run(["convert", "ppm:-", "/tmp/render_%s_%d.png" % (name, os.getpid())], input=picture)
            raise AssertionError("the windows differ; see /tmp/render_*_%d.png" % os.getpid()) from None
        status = app.close()
finally:
    process.kill()
    process.wait()
assert status == 0, status
print("OK: %d x %d pixels alike" % (width, height))
