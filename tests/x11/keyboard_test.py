"""The whole window from a real keyboard through the X server: Tab walks the
rows from top to bottom and reaches Calculate before Clear Graph, Space,
Return and Enter press the focused button, the arrow keys change a list or
step a number or choose a chart's bar, Return in a number box only
commits, Ctrl+Tab and
Ctrl+Shift+Tab switch pages, and the link components take no focus."""
import sys

import pyatspi

from desktop import App, has_state, text, role_name

ROWS = [("combo box", "Select Video Format"), ("combo box", "Select Audio Channels"),
        ("spin button", "Set Bit Rate (Mb/Sec)"), ("spin button", "Set Time (Hours)"),
        ("push button", "Calculate"), ("push button", "Clear Graph"), ("chart", "Chart: Gb per 1 Hour")]


def focus(app):
    f = app.focused()
    return (role_name(f), f.name) if f else None


def bars(app):
    return app.all("chart")[0].description


with App(sys.argv[1]) as app:
    # Tab walks the rows of the page, from the tab strip where it starts.
    for row in ROWS:
        app.key("Tab")
        assert focus(app) == row, (focus(app), row)
    # ...and round the whole window back to the tab strip, never stopping
    # on the link label, the tagline or a brand picture.
    for _ in range(20):
        app.key("Tab")
        if focus(app) == ROWS[0]:
            break
        assert focus(app)[0] in ("page tab", "page tab list"), focus(app)
    else:
        raise AssertionError("Tab never came back to the first row")
    for link in app.all("link"):
        assert not has_state(link, pyatspi.STATE_FOCUSABLE), link.name

    # The arrow keys change a list; the format puts its rate in the box.
    formats, audio = app.all("combo box")[:2]
    bit_rate, hours = app.all("spin button")[:2]
    app.key("Down")
    assert text(formats) == "NTSC DV" and text(bit_rate) == "25", (text(formats), text(bit_rate))
    app.key("Tab", "Down")
    assert text(audio) == "4 Ch   48.0 khz 16 bits", text(audio)

    # The arrow keys step a number; Return in a box commits and nothing else.
    app.key("Tab", "Up", "Up")
    assert text(bit_rate) == "27" and bit_rate.queryValue().currentValue == 27, text(bit_rate)
    app.key("Tab")
    app.type("10")
    assert hours.queryValue().currentValue == 1  # typed, not yet committed
    app.key("Return")
    assert hours.queryValue().currentValue == 10, hours.queryValue().currentValue
    assert focus(app) == ROWS[3] and "No bars" in bars(app), (focus(app), bars(app))

    # Space, Return and keypad Enter press the focused button.
    app.key("Tab")
    for n, key in enumerate(["space", "Return", "KP_Enter"], start=1):
        app.key(key)
        assert app.wait_until(lambda: bars(app).startswith("%d bar" % n)), (key, bars(app))
    # After Clear Graph, Tab reaches the two results, then the chart, which
    # walks its bars with the arrow keys, Home and End; the chosen bar is its
    # name while it has the focus.
    stops = []
    for _ in range(4):
        app.key("Tab")
        stops.append(focus(app))
    assert [role for role, _ in stops] == ["push button", "label", "label", "chart"], stops
    assert stops[1][1] == "13.47 Gb/Hour " and stops[2][1] == "134.70 Gb for 10 Hrs", stops
    walk = []
    for key in ("Left", "Left", "Left", "Right", "End", "Home"):
        app.key(key)
        walk.append(focus(app)[1].rsplit(", ", 1)[-1])
    assert walk == ["bar 2 of 3", "bar 1 of 3", "bar 1 of 3", "bar 2 of 3", "bar 3 of 3", "bar 1 of 3"], walk
    app.key("shift+Tab", "shift+Tab", "shift+Tab", "Return")  # Clear Graph
    assert app.wait_until(lambda: "No bars" in bars(app)), bars(app)

    # Ctrl+Tab and Ctrl+Shift+Tab switch pages, from wherever the focus is.
    shown = lambda: [t.name for t in app.all("page tab") if has_state(t, pyatspi.STATE_SELECTED)]
    app.key("ctrl+Tab")
    assert shown() == ["Time/Storage"], shown()
    app.key("ctrl+shift+Tab")
    assert shown() == ["Storage/Time "], shown()
    app.key("ctrl+shift+Tab")  # round the two pages
    assert shown() == ["Time/Storage"], shown()
print("ok")
