"""Results leave the program through the Wayland clipboard, read by
wl-paste as another program would: the chart's right-click menu copies its
bars as text and its picture as PNG, the very picture on the screen; a result
capsule's menu copies the result's text."""
import subprocess
import sys

from virtual_pointer import VirtualPointer
from waits import wait_for, wait_until
from wayland_desktop import App, OUTPUT_SIZE, grab, need, read_clipboard, settle

need("wtype", "wl-paste", "grim", "convert")

# Window coordinates of Calculate, the first result capsule and the chart.
CALCULATE = (90, 308)
RATE_RESULT = (134, 355)
CHART = (2, 381, 757, 429)
CHART_EMPTY_SPOT = (600, 560)  # right of the bars, where no tooltip shows


def to_ppm(picture):
    return subprocess.run(["convert", "-", "ppm:-"], input=picture, check=True, stdout=subprocess.PIPE).stdout


def choose_from_menu(app, mouse, spot, downs):
    """Opens the right-click menu at `spot` and takes its `downs`-th command."""
    left, top, _, _ = app.rect()
    mouse.click(left + spot[0], top + spot[1], button="right")
    settle(0.4)
    app.key(*["Down"] * downs, "Return")
    settle(0.3)


with App(sys.argv[1]) as app, VirtualPointer(OUTPUT_SIZE) as mouse:
    left, top, _, _ = app.rect()
    # A hand brings the pointer over the button before it presses; each press
    # is seen on the chart before the next.
    mouse.move(left + CALCULATE[0], top + CALCULATE[1])
    settle(0.3)
    for _ in range(2):
        chart = grab(app, CHART)
        mouse.click(left + CALCULATE[0], top + CALCULATE[1])
        wait_until(lambda now: now != chart, lambda: grab(app, CHART), what="Calculate added no bar")
        settle(0.3)

    # Each copy differs from the one before, so a wait for it ends on it.
    choose_from_menu(app, mouse, CHART_EMPTY_SPOT, 2)
    wait_for("Format\tGb per 1 Hour\nCUSTOM\t0.45\nCUSTOM\t0.45\n", lambda: read_clipboard().decode("utf-8"),
             what="the chart's bars were not copied")

    choose_from_menu(app, mouse, CHART_EMPTY_SPOT, 1)
    png = wait_until(lambda png: png[:8] == b"\x89PNG\r\n\x1a\n", lambda: read_clipboard("image/png"),
                     what="the chart's picture was not copied")
    mouse.move(1, 1)  # off the window: nothing hovered, no tooltip
    # The chart repaints without the menu and the hover: then it is the picture.
    wait_for(to_ppm(png), lambda: grab(app, CHART), what="the copied picture differs from the chart on the screen")

    choose_from_menu(app, mouse, RATE_RESULT, 1)
    wait_for("0.45 Gb/Hour ", lambda: read_clipboard().decode("utf-8"), what="the result was not copied")
    status = app.close()
assert status == 0, status
print("OK")
