"""No click is lost after a choice from a list under a real Wayland
compositor: the format list is opened and a row chosen with the mouse, and
a moment later the bit rate's increase arrow, which the open list covered,
is clicked. The box must then hold the chosen format's bit rate plus one,
however soon the second click comes."""
import subprocess
import sys

from virtual_pointer import VirtualPointer
from waits import wait_for, wait_until
from wayland_desktop import App, OUTPUT_SIZE, grab, need, read_clipboard, settle

need("wtype", "wl-paste", "wl-copy")
program, storagecalc = sys.argv[1:3]

# Window coordinates: the format list's box, its first row when open (each
# row 19 pixels below the last) and the increase arrow of the bit rate.
FORMAT_LIST = (300, 168)
FIRST_ROW = 190
ROW_HEIGHT = 19
INCREASE = (262, 250)
# Where the open list's lower rows lie over nothing that changes by itself
# (the bit rate's caret blinks above them).
UNDER_THE_LIST = (290, FIRST_ROW + 6 * ROW_HEIGHT, 40, 20)
DELAYS = (0.05, 0.1, 0.15)
ROWS = (1, 3, 4, 5)  # each differs from the one before, so each is a change

rates = {}
for line in subprocess.run([storagecalc, "formats"], check=True, stdout=subprocess.PIPE, text=True).stdout.splitlines():
    index, rate, _, _ = line.split("\t")
    rates[int(index)] = rate

lost = []
with App(program) as app, VirtualPointer(OUTPUT_SIZE) as mouse:
    left, top, _, _ = app.rect()
    for delay in DELAYS:
        for row in ROWS:
            subprocess.run(["wl-copy", "--clear"], check=True)
            closed = grab(app, UNDER_THE_LIST)
            mouse.click(left + FORMAT_LIST[0], top + FORMAT_LIST[1])
            wait_until(lambda now: now != closed, lambda: grab(app, UNDER_THE_LIST), what="the list did not open")
            mouse.click(left + FORMAT_LIST[0], top + FIRST_ROW + row * ROW_HEIGHT)
            settle(delay)
            mouse.click(left + INCREASE[0], top + INCREASE[1])
            settle(0.3)
            # The arrow's click leaves the focus in the bit rate's box.
            app.chord("ctrl", "a")
            app.chord("ctrl", "c")
            wanted = str(int(rates[row]) + 1)
            try:
                held = wait_for(wanted, lambda: read_clipboard().decode(), timeout=10)
            except AssertionError as failure:
                held = "(nothing copied)" if failure.last is None else failure.last
            print("%3d ms after choosing row %d: %s" % (delay * 1000, row, held))
            if held != wanted:
                lost.append((delay, row, held))
    status = app.close()
assert not lost, "clicks lost (delay, row, box): %r" % lost
assert status == 0, status
print("OK")
