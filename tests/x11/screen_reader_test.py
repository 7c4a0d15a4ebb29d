"""What a screen reader reads over AT-SPI: every input named after its row
label, a list's current item and its items, a number box's value, limits and
step, the selected page, the results and the chart's bars."""
import sys

import pyatspi

from desktop import App, has_state, text, role_name
from waits import wait_for, wait_until

FORMAT_17_5 = "XDCAM 1080 VBR 17.5 (1440x1080, 17.5 Mbit/s VBR)"
AUDIO = ["2 Ch   48.0 khz 16 bits", "4 Ch   48.0 khz 16 bits", "8 Ch   48.0 khz 16 bits",
         "12 Ch 48.0 khz 16 bits", "16 Ch 48.0 khz 16 bits"]


def value(spin):
    v = spin.queryValue()
    return v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement


def selected_pages(tabs):
    return [tab.name for tab in tabs if has_state(tab, pyatspi.STATE_SELECTED)]


with App(sys.argv[1]) as app:
    # The window is announced as a window, by its title.
    window = app.accessible[0]
    assert (role_name(window), window.name) == ("frame", "Velmora Video Storage Calculator"), \
        (role_name(window), window.name)
    # Both pages, in tree order: Storage/Time first. The bus may not have
    # been told of the hidden page's controls yet.
    wait_for(["Select Video Format", "Select Audio Channels"] * 2,
             lambda: [c.name for c in app.all("combo box")])
    combos = app.all("combo box")
    assert [text(c) for c in combos] == ["CUSTOM", AUDIO[0]] * 2, [text(c) for c in combos]
    formats = [item.name for item in combos[0][0]]
    assert len(formats) == 18 and formats[:2] == ["CUSTOM", "NTSC DV"], formats
    assert [item.name for item in combos[1][0]] == AUDIO

    wait_for(["Set Bit Rate (Mb/Sec)", "Set Time (Hours)", "Set Bit Rate (Mb/Sec)", "Set Storage (TB)"],
             lambda: [s.name for s in app.all("spin button")])
    spins = app.all("spin button")
    for spin, maximum in zip(spins, [5000, 2000, 5000, 2000]):
        assert value(spin) == (1, 1, maximum, 1), (spin.name, value(spin))
        assert text(spin) == "1", text(spin)

    # The stored value keeps its fraction where the box shows it rounded.
    app.key("Tab")  # the first row: the format list
    app.key(*["Down"] * formats.index(FORMAT_17_5))
    wait_for(FORMAT_17_5, lambda: text(combos[0]))
    wait_for([FORMAT_17_5], lambda: [item.name for item in combos[0][0] if has_state(item, pyatspi.STATE_SELECTED)])
    assert not [item for item in combos[0][0] if has_state(item, pyatspi.STATE_FOCUSED)]  # the list is closed
    wait_for((17.5, "18"), lambda: (value(spins[0])[0], text(spins[0])))

    # A value set over AT-SPI is clamped and shown as any value set by code.
    spins[1].queryValue().currentValue = 9999
    wait_for(("2000", 2000), lambda: (text(spins[1]), value(spins[1])[0]))

    # The results and the chart can be read once Calculate is pressed.
    chart = app.all("chart")[0]
    assert "No bars" in chart.description, chart.description
    calculate = app.named("push button", "Calculate")
    calculate.queryAction().doAction(0)
    # The two results appear one after the other: both are waited for.
    wait_for(["15750.00 Gb for 2000 Hrs", "7.88 Gb/Hour "],
             lambda: sorted(l.name for l in app.all("label") if l.name.endswith(("Hour ", "Hrs"))))
    wait_until(lambda d: d.startswith("1 bar.") and "XDCAM 1080 VBR 17.5" in d and "7.875" in d,
               lambda: chart.description, what="the chart does not describe its bar")

    # The current page is the selected tab, for either page.
    tabs = app.all("page tab")
    assert selected_pages(tabs) == ["Storage/Time "], selected_pages(tabs)
    app.key("ctrl+Tab")
    wait_for(["Time/Storage"], lambda: selected_pages(tabs))
    app.key("ctrl+shift+Tab")
    wait_for(["Storage/Time "], lambda: selected_pages(tabs))
print("ok")
