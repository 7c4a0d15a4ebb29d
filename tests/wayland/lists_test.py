"""Lists under a real Wayland compositor, whose Qt plugin fades no window:
a list closes at once, so what lies beneath it shows (and takes the next
click) in the first frame after a choice, with no picture of the list left
over it; and a session with lists, a menu and a calculation prints nothing
on standard error."""
import subprocess
import sys
import time

from wayland_desktop import App, need, settle

need("wtype", "grim")

# The format list's text, and under its open list the audio list and the
# bit rate's box.
CHOSEN = (154, 155, 200, 26)
BENEATH = (160, 200, 100, 60)


def grab(app, area):
    left, top, _, _ = app.rect()
    x, y, width, height = area
    return subprocess.run(["grim", "-t", "ppm", "-g", "%d,%d %dx%d" % (left + x, top + y, width, height), "-"],
                          check=True, stdout=subprocess.PIPE).stdout


with App(sys.argv[1]) as app:
    app.key("Tab")  # to the format list
    for choice in range(3):
        before = grab(app, CHOSEN)
        app.key("F4")
        app.key("Down", pause=0.1)
        app.key("Return", pause=0)
        # The first frame that shows the choice shows what lies beneath the
        # list, however long the program took to get there.
        deadline = time.monotonic() + 5
        while grab(app, CHOSEN) == before:
            assert time.monotonic() < deadline, "choice %d was not taken" % (choice + 1)
        soon = grab(app, BENEATH)
        settle(0.3)
        assert soon == grab(app, BENEATH), "after choice %d the list still covered the window" % (choice + 1)
    # The rest of a short session: the audio list, the number box's own
    # menu from the Menu key, a calculation.
    app.key("Tab", "F4", "Escape", "Tab", "Menu", "Escape", "Tab", "Tab", "Return")
    status = app.close()
    # sway 1.10 first announces the test's virtual keyboard (wtype) with no
    # keymap, which Qt 6.8 reports; a real keyboard comes with its keymap.
    stderr = "".join(line for line in app.stderr().splitlines(keepends=True)
                     if "unknown keymap format: 0" not in line)
assert status == 0, status
assert stderr == "", "standard error:\n" + stderr
print("OK")
