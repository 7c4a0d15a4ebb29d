"""The whole window from a real keyboard through the X server: Tab walks the
rows from top to bottom and reaches Calculate before Clear Graph, Space,
Return and Enter press the focused button, the arrow keys change a list or
step a number or choose a chart's bar, Return in a number box only
commits, Ctrl+Tab and
Ctrl+Shift+Tab switch pages, and the link components take no focus."""
import sys

import pyatspi

from desktop import App, has_state, text, role_name
from waits import wait_for, wait_until

ROWS = [("combo box", "Select Video Format"), ("combo box", "Select Audio Channels"),
        ("spin button", "Set Bit Rate (Mb/Sec)"), ("spin button", "Set Time (Hours)"),
        ("push button", "Calculate"), ("push button", "Clear Graph"), ("chart", "Chart: Gb per 1 Hour")]


def focus(app):
    f = app.focused()
    return (role_name(f), f.name) if f else None


with App(sys.argv[1]) as app:
    # Tab walks the rows of the page, from the tab strip where it starts.
    for row in ROWS:
        app.key("Tab")
        wait_for(row, lambda: focus(app))
    # ...and round the whole window back to the tab strip, never stopping
    # on the link label, the tagline or a brand picture. Each Tab moves the
    # focus, so each stop is read once the focus has left the one before.
    stop = ROWS[-1]
    for _ in range(20):
        app.key("Tab")
        stop = wait_until(lambda f, left=stop: f is not None and f != left, lambda: focus(app),
                          what="Tab did not move the focus on from %r" % (stop,))
        if stop == ROWS[0]:
            break
        assert stop[0] in ("page tab", "page tab list"), stop
    else:
        raise AssertionError("Tab never came back to the first row")
    for link in app.all("link"):
        assert not has_state(link, pyatspi.STATE_FOCUSABLE), link.name

    # The arrow keys change a list; the format puts its rate in the box.
    formats, audio = app.all("combo box")[:2]
    bit_rate, hours = app.all("spin button")[:2]
    chart = app.all("chart")[0]
    bars = lambda: chart.description
    app.key("Down")
    wait_for(("NTSC DV", "25"), lambda: (text(formats), text(bit_rate)))
    app.key("Tab", "Down")
    wait_for("4 Ch   48.0 khz 16 bits", lambda: text(audio))

    # The arrow keys step a number; Return in a box commits and nothing else.
    app.key("Tab", "Up", "Up")
    wait_for(("27", 27), lambda: (text(bit_rate), bit_rate.queryValue().currentValue))
    app.key("Tab")
    app.type("10")
    wait_for(("10", 1), lambda: (text(hours), hours.queryValue().currentValue))  # typed, not yet committed
    app.key("Return")
    wait_for(10, lambda: hours.queryValue().currentValue)
    assert focus(app) == ROWS[3] and bars() == "No bars.", (focus(app), bars())

    # Space, Return and keypad Enter press the focused button.
    app.key("Tab")
    for n, key in enumerate(["space", "Return", "KP_Enter"], start=1):
        app.key(key)
        wait_until(lambda d, n=n: d.startswith(("%d bar." if n == 1 else "%d bars.") % n), bars,
                   what="%s did not make %d bars" % (key, n))
    # After Clear Graph, Tab reaches the two results, then the chart, which
    # walks its bars with the arrow keys, Home and End; the chosen bar is its
    # name while it has the focus.
    for stop in [("push button", "Clear Graph"), ("label", "13.47 Gb/Hour "), ("label", "134.70 Gb for 10 Hrs")]:
        app.key("Tab")
        wait_for(stop, lambda: focus(app))
    app.key("Tab")
    wait_until(lambda f: f[0] == "chart", lambda: focus(app), what="Tab did not reach the chart")

    def chosen_bar():
        role, name = focus(app)
        return role, name.rsplit(", ", 1)[-1]
    for key, chosen in (("Left", "bar 2 of 3"), ("Left", "bar 1 of 3"), ("Left", "bar 1 of 3"),
                        ("Right", "bar 2 of 3"), ("End", "bar 3 of 3"), ("Home", "bar 1 of 3")):
        app.key(key)
        wait_for(("chart", chosen), chosen_bar, what="after %s the chart's chosen bar" % key)
    app.key("shift+Tab", "shift+Tab", "shift+Tab", "Return")  # Clear Graph
    wait_for("No bars.", bars)

    # Ctrl+Tab and Ctrl+Shift+Tab switch pages, from wherever the focus is.
    tabs = app.all("page tab")
    shown = lambda: [t.name for t in tabs if has_state(t, pyatspi.STATE_SELECTED)]
    app.key("ctrl+Tab")
    wait_for(["Time/Storage"], shown)
    app.key("ctrl+shift+Tab")
    wait_for(["Storage/Time "], shown)
    app.key("ctrl+shift+Tab")  # round the two pages
    wait_for(["Time/Storage"], shown)
print("ok")
