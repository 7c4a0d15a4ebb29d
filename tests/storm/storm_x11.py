"""The storm through a real X server: xdotool's keys and clicks go in by
XTest, as a keyboard's and a mouse's do, and the results come back through
the X clipboard (xclip). Run inside tests/x11/x11_session.sh, with its
--scale too (the storm then clicks the same places, scaled):
    storm_x11.py PROGRAM [--seed N] [--events K] [--pace SECONDS]"""
import os
import subprocess
import sys

import storm
from desktop import App, close_window, need, xdotool

need("xclip")
# The X server's wheel buttons: up, down, then left, right.
WHEEL = {False: (4, 5), True: (6, 7)}
# Events that one xdotool run sends: starting a process for each event would
# take longer than the program takes to handle it. A fault then shows after
# the batch that holds its event, so the event count printed is a batch's end.
BATCH = 10
SCALE = float(os.environ.get("QT_SCALE_FACTOR", "1"))
KEYSYMS = {"-": "minus", "+": "plus", ".": "period", ",": "comma", " ": "space"}


def _press(button):
    return ["mousedown", button, "mouseup", button]


class X11(storm.Driver):
    def __init__(self, program):
        super().__init__()
        self.app = App(program, env={"PATH": self.path}, stderr=self.errors)
        self.process = self.app.process
        fields = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", self.app.window).split())
        self._origin = int(fields["X"]), int(fields["Y"])
        self._pending, self._events = [], 0

    def _at(self, x, y):
        # The storm's points are the window's own; the X server counts device pixels.
        return ["mousemove", self._origin[0] + round(x * SCALE), self._origin[1] + round(y * SCALE)]

    def do(self, event):
        kind, *a = event
        # mousedown and mouseup, not click: xdotool's click waits 100 ms after.
        if kind == "click":
            command = self._at(*a[:2]) + _press(a[2])
        elif kind == "clicks":
            command = self._at(*a[:2]) + (_press(1) + ["sleep", 0.015]) * a[2]
        elif kind == "drag":
            middle = ((a[0] + a[2]) // 2, (a[1] + a[3]) // 2)
            keys = ["key", "--clearmodifiers", a[4]] if len(a) > 4 else []
            command = (self._at(*a[:2]) + ["mousedown", 1] + self._at(*middle) + keys + self._at(*a[2:4])
                       + ["mouseup", 1])
        elif kind == "wheel":
            command = self._at(*a[:2]) + _press(WHEEL[a[3]][a[2] > 0]) * abs(a[2])
        elif kind == "move":
            command = self._at(*a)
        elif kind == "key":
            command = ["key", "--clearmodifiers", a[0]]
        else:  # typed as keys: xdotool's type would take every later word as text
            command = ["key", "--delay", 10] + [KEYSYMS.get(c, c) for c in a[0]]
        self._pending += command
        self._events += 1
        if self._events % BATCH == 0:
            self.flush()

    def pause(self, seconds):
        self._pending += ["sleep", seconds]

    def flush(self):
        if self._pending:
            xdotool(*self._pending)
            self._pending = []

    def recover(self):
        self.flush()
        # No window manager gives the focus back here once a popup had it.
        xdotool("windowfocus", "--sync", self.app.window)

    def clipboard(self):
        self.flush()
        result = subprocess.run(["xclip", "-selection", "clipboard", "-o"], stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, timeout=10)
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None

    def close(self):
        close_window(self.app.window)
        return self.process.wait(20)


args = storm.arguments(sys.argv[1:])
storm.run(X11(args.program), args)
