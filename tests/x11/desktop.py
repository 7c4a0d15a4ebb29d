"""What the X11 tests share: start the program in the session that
x11_session.sh made, find its window, send keys and clicks through the X
server, and read its accessible tree over AT-SPI, as a screen reader does."""
import os
import re
import subprocess
import sys
import time

import pyatspi

SKIP = 77


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP)


def need(*tools):
    for tool in tools:
        if subprocess.call(["sh", "-c", "command -v " + tool], stdout=subprocess.DEVNULL) != 0:
            skip(tool + " is not installed")


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True,
                          stdout=subprocess.PIPE, text=True).stdout.strip()


class App:
    """The program under test in a real window, mapped and focused."""

    def __init__(self, program, env=None, timeout=20):
        self.process = subprocess.Popen([program], env={**os.environ, **(env or {})})
        self.window = xdotool("search", "--sync", "--onlyvisible", "--pid", self.process.pid).split()[0]
        # No window manager runs here, so the window gets the input focus directly.
        xdotool("windowfocus", "--sync", self.window)
        self.accessible = self._find_application(timeout)

    def _find_application(self, timeout):
        deadline = time.monotonic() + timeout
        name = os.path.basename(self.process.args[0])
        while time.monotonic() < deadline:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == name and len(app) > 0:
                    return app
            time.sleep(0.1)
        raise RuntimeError("the program never appeared on the accessibility bus")

    # Keys and clicks go through XTest (no --window): events sent to a window
    # with XSendEvent are marked synthetic, which is not what a keyboard sends.
    def key(self, *keys):
        xdotool("key", "--clearmodifiers", *keys)
        settle()

    def type(self, text):
        xdotool("type", "--delay", 20, text)
        settle()

    def click(self, x, y, button=1):
        """Clicks at (x, y) in window coordinates."""
        xdotool("mousemove", "--window", self.window, x, y, "click", button)
        settle()

    def find(self, predicate, root=None):
        """The first accessible below root (depth first) that satisfies predicate."""
        for node in walk(root or self.accessible):
            if predicate(node):
                return node
        return None

    def named(self, role, name, root=None):
        found = self.find(lambda a: a.getRoleName() == role and a.name == name, root)
        if found is None:
            raise AssertionError("no %s named %r" % (role, name))
        return found

    def focused(self):
        """The focused control. Qt 6.4 leaves a stale "focused" on a page tab
        after the focus moved on, so the last focused node in tree order wins."""
        found = [a for a in walk(self.accessible)
                 if a.getState().contains(pyatspi.STATE_FOCUSED)
                 and a.getRoleName() not in ("page tab list", "filler", "frame")]
        return found[-1] if found else None

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def icon_sizes(window):
    """The sizes of the icons that the window offers the desktop (_NET_WM_ICON)."""
    text = subprocess.run(["xprop", "-len", "100000000", "-id", str(window), "_NET_WM_ICON"],
                          check=True, stdout=subprocess.PIPE, text=True).stdout
    return [int(size) for size in re.findall(r"Icon \((\d+) x \1\)", text)]


def grab(window, x, y, width, height):
    """The window's pixels in that rectangle (device pixels), as rows of
    (r, g, b) tuples, read from the X server as a screenshot sees them."""
    raw = subprocess.run(["sh", "-c", "import -window %s png:- | convert png:- -crop %dx%d+%d+%d +repage rgb:-"
                          % (window, width, height, x, y)], check=True, stdout=subprocess.PIPE).stdout
    pixels = [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]
    return [pixels[row * width:(row + 1) * width] for row in range(height)]


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for child in node:
        yield from walk(child, depth + 1)


def settle(seconds=0.15):
    """Lets the program handle what the X server delivered."""
    time.sleep(seconds)
