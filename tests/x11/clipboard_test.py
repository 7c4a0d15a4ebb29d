"""Results leave the program through the real X clipboard: the chart's
right-click menu copies its bars as text and its picture as PNG, a result
capsule's menu copies the result text, and so do the keyboard's Ctrl+C, Menu
key and Shift+F10; xclip reads them as another program would, while the
program keeps the selection."""
import struct
import sys

from desktop import App, read_clipboard, extents, need, settle, role_name

need("xclip")

with App(sys.argv[1]) as app:
    calculate = app.named("push button", "Calculate")
    for _ in range(2):
        app.click_on(calculate)
    chart = app.named("chart", "Chart: Gb per 1 Hour")

    # The menu opens with nothing chosen: Down reaches its first command.
    app.click_on(chart, button=3)
    app.key("Down", "Down", "Return")
    targets = read_clipboard("TARGETS").decode().split()
    assert "text/plain" in targets or "UTF8_STRING" in targets, targets
    text = read_clipboard("UTF8_STRING").decode("utf-8")
    assert text == "Format\tGb per 1 Hour\nCUSTOM\t0.45\nCUSTOM\t0.45\n", repr(text)

    app.click_on(chart, button=3)
    app.key("Down", "Return")
    targets = read_clipboard("TARGETS").decode().split()
    assert "image/png" in targets, targets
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
    copied = read_clipboard("UTF8_STRING").decode("utf-8")
    assert copied == rate.name, (copied, rate.name)
    settle()

    # From the keyboard: Tab reaches the results after Clear Graph, Ctrl+C
    # copies the focused one; the Menu key and Shift+F10 open a menu whose
    # first command Return takes.
    app.click_on(calculate)
    app.key("Tab", "Tab")
    assert app.focused().name == "0.45 Gb/Hour ", app.focused().name
    app.key("Tab", "ctrl+c")
    assert read_clipboard("UTF8_STRING") == b"0.45 Gb for 1 Hrs"
    app.key("shift+Tab", "Menu", "Return")
    assert read_clipboard("UTF8_STRING") == b"0.45 Gb/Hour "
    app.key("Tab", "Tab", "shift+F10", "Down", "Return")  # the chart: Copy Data
    assert read_clipboard("UTF8_STRING").startswith(b"Format\tGb per 1 Hour\n")
print("OK")
