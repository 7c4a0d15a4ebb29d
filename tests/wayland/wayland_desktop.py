"""What the Wayland tests share: start the program in the session that
wayland_session.sh made, find its window through sway, and send keys
(wtype, a virtual keyboard) through the compositor, as a user's keyboard
reaches the window; virtual_pointer.py is the mouse."""
import json
import subprocess
import sys
import tempfile
import time

from waits import idle, wait_until

SKIP = 77
# The headless output that wayland_session.sh sets up.
OUTPUT_SIZE = (1280, 1024)


def need(*tools):
    for tool in tools:
        if subprocess.call(["sh", "-c", "command -v " + tool], stdout=subprocess.DEVNULL) != 0:
            print("SKIP: " + tool + " is not installed")
            sys.exit(SKIP)


def swaymsg(*args):
    return subprocess.run(["swaymsg", *args], check=True, stdout=subprocess.PIPE, text=True).stdout


def window_node(pid):
    """sway's node of the process's visible window, or None."""
    tree = json.loads(swaymsg("-r", "-t", "get_tree"))
    stack = [tree]
    while stack:
        node = stack.pop()
        if node.get("pid") == pid and node.get("visible"):
            return node
        stack.extend(node.get("nodes", []) + node.get("floating_nodes", []))
    return None


def window_rect(pid):
    """The (x, y, width, height) of the process's window on the output, or None."""
    node = window_node(pid)
    if node is None:
        return None
    r = node["rect"]
    return r["x"], r["y"], r["width"], r["height"]


def input_types():
    """The kinds of the seat's input devices ("keyboard", "pointer")."""
    return [device["type"] for device in json.loads(swaymsg("-r", "-t", "get_inputs"))]


def settle(seconds=0.2):
    """Paces input as a person does: what the input changes is read with
    waits.wait_for, never trusted to be there after this pause."""
    time.sleep(seconds)


class App:
    """The program under test in a window of the compositor, focused, with a
    keyboard attached: a seat without one gives the window no key focus."""

    def __init__(self, program, timeout=20):
        self._keyboard = subprocess.Popen(["wtype", "-s", "3600000"])
        wait_until(lambda inputs: "keyboard" in inputs, input_types, what="the virtual keyboard did not join the seat")
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen([program], stderr=self.errors)
        try:
            # Keys go to the window that has the keyboard's focus: the
            # window is ready for them once sway has given it the focus and
            # the program has finished starting (it sets its window icon
            # after the first frame).
            deadline = time.monotonic() + timeout
            while not (window_node(self.process.pid) or {}).get("focused"):
                assert self.process.poll() is None, "the program ended:\n" + self.stderr()
                assert time.monotonic() < deadline, "no focused window after %d s" % timeout
                time.sleep(0.05)
            idle(self.process.pid)
        except BaseException:
            self._end()
            raise

    def rect(self):
        return window_rect(self.process.pid)

    def key(self, *keys, pause=0.2):
        """Presses and releases each key in turn (xkb names: Tab, F4, Down, Return)."""
        for key in keys:
            subprocess.run(["wtype", "-k", key], check=True)
            settle(pause)

    def chord(self, modifier, key):
        """Presses `key` while holding `modifier` (ctrl, shift, alt)."""
        subprocess.run(["wtype", "-M", modifier, "-k", key, "-m", modifier], check=True)
        settle()

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read().decode("utf-8", "replace")

    def warnings(self):
        """Standard error but for what the test's own keyboard causes: sway
        1.10 first announces a virtual keyboard (wtype) with no keymap, which
        Qt 6.8 reports; a real keyboard comes with its keymap."""
        return "".join(line for line in self.stderr().splitlines(keepends=True)
                       if "unknown keymap format: 0" not in line)

    def close(self):
        """Closes the window as its close button does; returns the exit status."""
        if self.process.poll() is None:
            swaymsg("[pid=%d] kill" % self.process.pid)
        try:
            return self.process.wait(10)
        finally:
            self._end()

    def _end(self):
        """Ends whatever of the program and the keyboard still runs."""
        for process in (self.process, self._keyboard):
            if process.poll() is None:
                process.kill()
                process.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.process.poll() is None:
            try:
                self.close()
            except subprocess.TimeoutExpired:
                pass
        self._end()


def grab(app, area):
    """A screenshot (PPM) of `area`, (x, y, width, height) in window coordinates."""
    left, top, _, _ = app.rect()
    x, y, width, height = area
    return subprocess.run(["grim", "-t", "ppm", "-g", "%d,%d %dx%d" % (left + x, top + y, width, height), "-"],
                          check=True, stdout=subprocess.PIPE).stdout


def read_clipboard(mime="text/plain"):
    return subprocess.run(["wl-paste", "--no-newline", "--type", mime], check=True,
                          stdout=subprocess.PIPE, timeout=10).stdout
