"""The storm under a Wayland compositor (sway, headless): keys from wtype's
virtual keyboard, the mouse from virtual_pointer.py, both through the
compositor as a user's devices are, and the results read with wl-paste.
Run inside tests/wayland/wayland_session.sh:
    storm_wayland.py PROGRAM [--seed N] [--events K] [--pace SECONDS]"""
import os
import subprocess
import sys

import storm
from virtual_pointer import HORIZONTAL, VERTICAL, VirtualPointer
from wayland_desktop import App, OUTPUT_SIZE, need

need("wtype", "wl-paste")


class Wayland(storm.Driver):
    def __init__(self, program):
        super().__init__()
        os.environ["PATH"] = self.path
        self.app = App(program)
        self.process, self.errors = self.app.process, self.app.errors
        self.mouse = VirtualPointer(OUTPUT_SIZE)
        self._origin = self.app.rect()[:2]

    def stderr(self):
        return self.app.warnings()

    def _move(self, x, y):
        self.mouse.move(self._origin[0] + x, self._origin[1] + y)

    def _click(self, button):
        self.mouse.press(button)
        self.mouse.release(button)

    def do(self, event):
        kind, *a = event
        if kind in ("click", "clicks"):
            self._move(*a[:2])
            button = "right" if kind == "click" and a[2] == 3 else "left"
            for _ in range(a[2] if kind == "clicks" else 1):
                self._click(button)
        elif kind == "drag":
            self._move(*a[:2])
            self.mouse.press()
            self._move((a[0] + a[2]) // 2, (a[1] + a[3]) // 2)
            if len(a) > 4:
                self._key(a[4])
            self._move(*a[2:4])
            self.mouse.release()
        elif kind == "wheel":
            self._move(*a[:2])
            self.mouse.wheel(a[2], HORIZONTAL if a[3] else VERTICAL)
        elif kind == "move":
            self._move(*a)
        elif kind == "key":
            self._key(a[0])
        else:
            subprocess.run(["wtype", "-d", "10", "--", a[0]], check=True)

    def _key(self, chord):
        *modifiers, key = chord.split("+")
        command = ["wtype"]
        for modifier in modifiers:
            command += ["-M", modifier]
        command += ["-k", key]
        for modifier in reversed(modifiers):
            command += ["-m", modifier]
        subprocess.run(command, check=True)

    def recover(self):
        pass  # the compositor gives the focus back when a popup closes

    def clipboard(self):
        result = subprocess.run(["wl-paste", "--no-newline"], stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, timeout=10)
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else None

    def close(self):
        self.mouse.close()
        return self.app.close()


args = storm.arguments(sys.argv[1:])
storm.run(Wayland(args.program), args)
