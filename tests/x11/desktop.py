"""What the X11 tests share: start the program in the session that
x11_session.sh made, find its window, send keys and clicks through the X
server, and read its accessible tree over AT-SPI, as a screen reader does."""
import os
import re
import subprocess
import sys
import time

import pyatspi

from waits import idle, wait_for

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


class Started:
    """A program under test in self.process, ended when the test leaves it."""

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class App(Started):
    """The program under test in a real window, mapped and focused."""

    def __init__(self, program, env=None, timeout=20, stderr=None):
        self.process = subprocess.Popen([program], env={**os.environ, **(env or {})}, stderr=stderr)
        self.window = xdotool("search", "--sync", "--onlyvisible", "--pid", self.process.pid).split()[0]
        # No window manager runs here, so the window gets the input focus directly.
        xdotool("windowfocus", "--sync", self.window)
        self.accessible = self._find_application(timeout)
        # It sets its window icon after the first frame: ready once idle.
        idle(self.process.pid)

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
        xdotool("type", "--delay", 20, "--", text)
        settle()

    def click(self, x, y, button=1):
        """Clicks at (x, y) in window coordinates."""
        xdotool("mousemove", "--window", self.window, x, y, "click", button)
        settle()

    def click_on(self, node, button=1):
        """Clicks the middle of an accessible, as the pointer would."""
        x, y, width, height = extents(node)
        xdotool("mousemove", x + width // 2, y + height // 2, "click", button)
        settle()

    def find(self, predicate, root=None):
        """The first accessible below root (depth first) that satisfies predicate."""
        for node in walk(root or self.accessible):
            if predicate(node):
                return node
        return None

    def named(self, role, name, root=None):
        found = self.find(lambda a: role_name(a) == role and a.name == name, root)
        if found is None:
            raise AssertionError("no %s named %r" % (role, name))
        return found

    def all(self, role, root=None):
        """Every accessible of this role below root, in tree order."""
        return [a for a in walk(root or self.accessible) if role_name(a) == role]

    def focused(self):
        """The focused control. Qt 6.4 leaves a stale "focused" on a page tab
        after the focus moved on, so the last focused node in tree order wins.
        Only what shows can have the focus: the hidden page and the closed
        lists' items, most of the tree, are not read (each read is a bus
        call, and tests poll this)."""
        found = []

        def visit(node, depth):
            if node is None or depth > 40:
                return
            state = node.getState()
            if depth > 0 and not state.contains(pyatspi.STATE_SHOWING):
                return
            if state.contains(pyatspi.STATE_FOCUSED) and role_name(node) not in ("page tab list", "filler", "frame"):
                found.append(node)
            for child in node:
                visit(child, depth + 1)
        visit(self.accessible, 0)
        return found[-1] if found else None



def close_window(window):
    """Asks the window to close (WM_DELETE_WINDOW), as a window manager does
    when its close button is clicked."""
    from Xlib import X, display, protocol
    connection = display.Display()
    try:
        protocols = connection.intern_atom("WM_PROTOCOLS")
        delete = connection.intern_atom("WM_DELETE_WINDOW")
        target = connection.create_resource_object("window", int(window))
        message = protocol.event.ClientMessage(window=target, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        target.send_event(message, event_mask=X.NoEventMask)
        # A round trip: the server has handled the request before the
        # connection closes, which could otherwise drop it.
        connection.sync()
    finally:
        connection.close()


def role_name(node):
    """The role's name as AT-SPI 2.46 (Debian 12) gives it; 2.56 (Debian 13)
    calls a push button just "button"."""
    return "push button" if node.getRole() == pyatspi.ROLE_PUSH_BUTTON else node.getRoleName()


def extents(node):
    """(x, y, width, height) of an accessible in screen pixels. Qt 6.4 reports
    extents in device-independent pixels, so under QT_SCALE_FACTOR they are
    scaled to the pixels that the X server and xdotool count."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
    return tuple(round(v * scale) for v in (box.x, box.y, box.width, box.height))


def read_clipboard(target):
    """What the X clipboard's owner gives for a target ("TARGETS" lists them).
    The owner must keep running while xclip reads."""
    return subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"], check=True,
                          stdout=subprocess.PIPE, timeout=10).stdout


def has_state(accessible, state):
    return accessible.getState().contains(state)


def text(accessible):
    """The whole text of an accessible's Text interface."""
    return accessible.queryText().getText(0, -1)


_display = None


def pixel(x, y):
    """The colour of one screen pixel as 0xRRGGBB, read straight from the X
    server, fast enough to catch a short flash."""
    global _display
    from Xlib import X, display
    if _display is None:  # one connection: the server allows few clients
        _display = display.Display()
    data = _display.screen().root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
    return data[2] << 16 | data[1] << 8 | data[0]  # BGRX on a 24-bit screen


def put_clipboard(content):
    """Puts text on the clipboard as another program would (xclip keeps
    serving it until something else takes the clipboard). xclip returns
    before its background half has taken the clipboard, and until then a
    paste gets what was there before: so this returns once the clipboard
    gives the text."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=content, text=True, check=True)
    wait_for(content, lambda: read_clipboard("UTF8_STRING").decode("utf-8"), what="xclip did not take the clipboard")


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
    """Paces input as a person types: what the input changes is read with
    waits.wait_for, never trusted to be there after this pause."""
    time.sleep(seconds)


class Screen:
    """Windows of the X server as the X server sees them (python3-xlib),
    for what AT-SPI does not tell: which windows are mapped and their
    _NET_WM_WINDOW_OPACITY, which a compositing manager would apply."""

    OPAQUE = 0xFFFFFFFF

    def __init__(self):
        try:
            from Xlib import X, display
        except ImportError:
            skip("python3-xlib is not installed")
        self._viewable = X.IsViewable
        self.display = display.Display()
        self.root = self.display.screen().root
        self._opacity = self.display.intern_atom("_NET_WM_WINDOW_OPACITY")

    def popups(self):
        """Mapped override-redirect windows (menus, drop-downs, tool tips), as ids."""
        found = set()
        for window in self.root.query_tree().children:
            try:
                attributes = window.get_attributes()
            except Exception:  # gone since the query
                continue
            if attributes.map_state == self._viewable and attributes.override_redirect:
                found.add(window.id)
        return found

    def opacity(self, window_id):
        """The window's opacity from 0 to 1 (1 when the property is unset),
        or None when the window is no longer mapped."""
        window = self.display.create_resource_object("window", window_id)
        try:
            if window.get_attributes().map_state != self._viewable:
                return None
            value = window.get_full_property(self._opacity, 0)
        except Exception:
            return None
        return 1.0 if value is None else value.value[0] / self.OPAQUE


def click_async(x, y, button=1):
    """Clicks at (x, y) on the screen without waiting, so the caller can
    watch what the click starts; returns the xdotool process."""
    return subprocess.Popen(["xdotool", "mousemove", str(x), str(y), "click", str(button)])


def centre(accessible):
    """The centre of an accessible on the screen."""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2
