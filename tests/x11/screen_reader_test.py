"""What a screen reader reads over AT-SPI: every input named after its row
label, a list's current item and its items, a number box's value, limits and
step, the selected page, the results and the chart's bars."""
import sys

import pyatspi

from desktop import App, has_state, text, role_name

FORMAT_17_5 = "XDCAM 1080 VBR 17.5 (1440x1080, 17.5 Mbit/s VBR)"
AUDIO = ["2 Ch   48.0 khz 16 bits", "4 Ch   48.0 khz 16 bits", "8 Ch   48.0 khz 16 bits",
         "12 Ch 48.0 khz 16 bits", "16 Ch 48.0 khz 16 bits"]


def value(spin):
    v = spin.queryValue()
    return v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement


def selected_pages(app):
    return [tab.name for tab in app.all("page tab") if has_state(tab, pyatspi.STATE_SELECTED)]


with App(sys.argv[1]) as app:
    # The window is announced as a window, by its title.
    window = app.accessible[0]
    assert (role_name(window), window.name) == ("frame", "Velmora Video Storage Calculator"), \
        (role_name(window), window.name)
    # Both pages, in tree order: Storage/Time first.
    combos = app.all("combo box")
    assert [c.name for c in combos] == ["Select Video Format", "Select Audio Channels"] * 2, \
        [c.name for c in combos]
    assert [text(c) for c in combos] == ["CUSTOM", AUDIO[0]] * 2, [text(c) for c in combos]
    formats = [item.name for item in combos[0][0]]
    assert len(formats) == 18 and formats[:2] == ["CUSTOM", "NTSC DV"], formats
    assert [item.name for item in combos[1][0]] == AUDIO

    spins = app.all("spin button")
    assert [s.name for s in spins] == ["Set Bit Rate (Mb/Sec)", "Set Time (Hours)",
                                       "Set Bit Rate (Mb/Sec)", "Set Storage (TB)"], [s.name for s in spins]
    for spin, maximum in zip(spins, [5000, 2000, 5000, 2000]):
        assert value(spin) == (1, 1, maximum, 1), (spin.name, value(spin))
        assert text(spin) == "1", text(spin)

    # The stored value keeps its fraction where the box shows it rounded.
    app.key("Tab")  # the first row: the format list
    app.key(*["Down"] * formats.index(FORMAT_17_5))
    assert text(combos[0]) == FORMAT_17_5, text(combos[0])
    chosen = [item.name for item in combos[0][0] if has_state(item, pyatspi.STATE_SELECTED)]
    assert chosen == [FORMAT_17_5], chosen
    assert not [item for item in combos[0][0] if has_state(item, pyatspi.STATE_FOCUSED)]  # the list is closed
    assert value(spins[0])[0] == 17.5 and text(spins[0]) == "18", (value(spins[0]), text(spins[0]))

    # A value set over AT-SPI is clamped and shown as any value set by code.
    spins[1].queryValue().currentValue = 9999
    assert app.wait_until(lambda: text(spins[1]) == "2000"), text(spins[1])
    assert value(spins[1])[0] == 2000

    # The results and the chart can be read once Calculate is pressed.
    chart = app.all("chart")[0]
    assert "No bars" in chart.description, chart.description
    calculate = app.named("push button", "Calculate")
    calculate.queryAction().doAction(0)
    results = app.wait_until(lambda: sorted(l.name for l in app.all("label") if l.name.endswith(("Hour ", "Hrs"))))
    assert results == ["15750.00 Gb for 2000 Hrs", "7.88 Gb/Hour "], results
    assert "1 bar" in chart.description and "XDCAM 1080 VBR 17.5" in chart.description \
        and "7.875" in chart.description, chart.description

    # The current page is the selected tab, for either page.
    assert selected_pages(app) == ["Storage/Time "], selected_pages(app)
    app.key("ctrl+Tab")
    assert selected_pages(app) == ["Time/Storage"], selected_pages(app)
    app.key("ctrl+shift+Tab")
    assert selected_pages(app) == ["Storage/Time "], selected_pages(app)
print("ok")
