"""Lists under a real Wayland compositor, whose Qt plugin fades no window:
a list closes at once, so what lies beneath it shows (and takes the next
click) in the first frame after a choice, with no picture of the list left
over it; and a session with lists, menus, calculations, a tooltip, panning
and zooming prints nothing on standard error."""
import sys

from virtual_pointer import VirtualPointer
from waits import steady, wait_until
from wayland_desktop import App, OUTPUT_SIZE, grab, need, settle

need("wtype", "grim")

# The format list's text, and under its open list the audio list and the
# bit rate's box.
CHOSEN = (154, 155, 200, 26)
BENEATH = (160, 200, 100, 60)
# Calculate, the chart and a spot on a bar once the chart is full.
CALCULATE = (90, 308)
CHART = (2, 381, 757, 429)
ON_A_BAR = (400, 600)


def changes(app, area, action, what):
    """Fails unless `area` comes to look different after `action`."""
    before = grab(app, area)
    action()
    wait_until(lambda now: now != before, lambda: grab(app, area), what=what)


with App(sys.argv[1]) as app:
    app.key("Tab")  # to the format list
    for choice in range(3):
        # What the box shows once it has painted its focus and last choice:
        # the next change there is the choice.
        before = steady(lambda: grab(app, CHOSEN), 0.5)
        steady(lambda: grab(app, BENEATH), 0.5)
        app.key("F4")
        app.key("Down", pause=0.1)
        app.key("Return", pause=0)
        # The first frame that shows the choice shows what lies beneath the
        # list, however long the program took to get there.
        wait_until(lambda now: now != before, lambda: grab(app, CHOSEN), interval=0,
                   what="choice %d was not taken" % (choice + 1))
        soon = grab(app, BENEATH)
        settle(0.3)
        assert soon == grab(app, BENEATH), "after choice %d the list still covered the window" % (choice + 1)
    # The rest of a short session: the audio list, the number box's own
    # menu from the Menu key, a calculation.
    app.key("Tab", "F4", "Escape", "Tab", "Menu", "Escape", "Tab", "Tab", "Return")
    # And with the mouse: more bars than fit, a bar's tooltip, a pan with
    # the wheel, a zoom dragged and dragged back, the chart's menu.
    with VirtualPointer(OUTPUT_SIZE) as mouse:
        left, top, _, _ = app.rect()
        for _ in range(40):
            mouse.click(left + CALCULATE[0], top + CALCULATE[1])
        # The chart with its forty bars, before the pointer rests on one.
        steady(lambda: grab(app, CHART), 0.5)
        bar = (left + ON_A_BAR[0], top + ON_A_BAR[1])
        mouse.move(*bar)
        settle(0.1)  # the bar's hover drawn; its tooltip follows later
        changes(app, (ON_A_BAR[0], ON_A_BAR[1] + 26, 30, 10), lambda: None, "no tooltip")
        changes(app, CHART, lambda: mouse.wheel(-3), "the wheel did not pan")
        mouse.press()
        mouse.move(bar[0] + 150, bar[1] + 60)
        changes(app, CHART, mouse.release, "the drag did not zoom")
        mouse.press()
        mouse.move(bar[0] - 150, bar[1] - 60)
        changes(app, CHART, mouse.release, "the drag back did not undo the zoom")
        mouse.click(*bar, button="right")
        settle(0.3)
        app.key("Escape")
    status = app.close()
    stderr = app.warnings()
assert status == 0, status
assert stderr == "", "standard error:\n" + stderr
print("OK")
