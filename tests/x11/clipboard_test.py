"""Results leave the program through the real X clipboard: the chart's
right-click menu copies its bars as text and its picture as PNG, a result
capsule's menu copies the result text, and so do the keyboard's Ctrl+C, Menu
key and Shift+F10; xclip reads them as another program would, while the
program keeps the selection."""
import struct
import sys

from desktop import App, read_clipboard, extents, need, role_name
from waits import wait_for, wait_until

need("xclip")

with App(sys.argv[1]) as app:
    calculate = app.named("push button", "Calculate")
    for _ in range(2):
        app.click_on(calculate)
    chart = app.named("chart", "Chart: Gb per 1 Hour")

    # The menu opens with nothing chosen: Down reaches its first command.
    # Each copy differs from the one before, so a wait for it ends on it.
    app.click_on(chart, button=3)
    app.key("Down", "Down", "Return")
    wait_for("Format\tGb per 1 Hour\nCUSTOM\t0.45\nCUSTOM\t0.45\n",
             lambda: read_clipboard("UTF8_STRING").decode("utf-8"), what="the chart's bars were not copied")
    targets = read_clipboard("TARGETS").decode().split()
    assert "text/plain" in targets or "UTF8_STRING" in targets, targets

    app.click_on(chart, button=3)
    app.key("Down", "Return")
    wait_until(lambda targets: "image/png" in targets, lambda: read_clipboard("TARGETS").decode().split(),
               what="the chart's picture was not copied")
    png = read_clipboard("image/png")
    assert png[:8] == b"\x89PNG\r\n\x1a\n", png[:8]
    width, height = struct.unpack(">II", png[16:24])
    _, _, chart_width, chart_height = extents(chart)
    assert (width, height) == (chart_width, chart_height), (width, height, chart_width, chart_height)
    print("chart picture %d x %d" % (width, height))

    rate = app.find(lambda a: role_name(a) == "label" and a.name.endswith(" Gb/Hour "))
    assert rate is not None, "no result label"
    app.click_on(rate, button=3)
    app.key("Down", "Return")
    wait_for(rate.name, lambda: read_clipboard("UTF8_STRING").decode("utf-8"), what="the result was not copied")

    # From the keyboard: Tab reaches the results after Clear Graph, Ctrl+C
    # copies the focused one; the Menu key and Shift+F10 open a menu whose
    # first command Return takes.
    app.click_on(calculate)
    app.key("Tab", "Tab")
    wait_for("0.45 Gb/Hour ", lambda: app.focused().name)
    app.key("Tab", "ctrl+c")
    wait_for(b"0.45 Gb for 1 Hrs", lambda: read_clipboard("UTF8_STRING"))
    app.key("shift+Tab", "Menu", "Return")
    wait_for(b"0.45 Gb/Hour ", lambda: read_clipboard("UTF8_STRING"))
    app.key("Tab", "Tab", "shift+F10", "Down", "Return")  # the chart: Copy Data
    wait_for(b"Format\tGb per 1 Hour\n" + b"CUSTOM\t0.45\n" * 3, lambda: read_clipboard("UTF8_STRING"))
print("OK")
