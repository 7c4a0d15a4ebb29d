"""A blind user's walk through the Storage/Time page with Orca: each step is
a key pressed and what Orca says then."""
import sys

from desktop import read_clipboard
from page_walk import fill_in
from spoken import Program

with Program(sys.argv[1]) as app:
    fill_in(app, "Storage/Time page", "Set Time (Hours)", "10")
    # The results are read where they appear, and the focus stays.
    results = "46.32 Gb/Hour , 463.20 Gb for 10 Hrs."  # Orca ends a message with a full stop
    heard = app.press("space", until=[results])
    assert heard.said(results), heard
    heard = app.press("space", until=[results])
    assert heard.said(results), heard  # the same results again
    heard = app.press("Tab", until=["Clear Graph push button."])
    assert heard.said("Clear Graph push button."), heard
    # The results are next, to hear again and copy; then the chart's bars.
    heard = app.press("Tab", until=["46.32 Gb/Hour  label."])
    assert heard.said("46.32 Gb/Hour  label."), heard
    app.press("ctrl+c")
    assert read_clipboard("UTF8_STRING") == b"46.32 Gb/Hour "
    heard = app.press("Tab", until=["463.20 Gb for 10 Hrs label."])
    assert heard.said("463.20 Gb for 10 Hrs label."), heard
    heard = app.press("Tab", until=["DVCPRO HD, 46.32, bar 2 of 2 chart."])
    assert heard.said("DVCPRO HD, 46.32, bar 2 of 2 chart."), heard
    heard = app.press("Left", until=["DVCPRO HD, 46.32, bar 1 of 2."])
    assert heard.said("DVCPRO HD, 46.32, bar 1 of 2."), heard
    heard = app.press("End", until=["DVCPRO HD, 46.32, bar 2 of 2."])
    assert heard.said("DVCPRO HD, 46.32, bar 2 of 2."), heard
    # The Menu key opens the chart's menu on its first command.
    heard = app.press("Menu", until=["Copy Image."])
    assert heard.said("Copy Image."), heard
    # Closing the menu says where the focus is again.
    heard = app.press("Escape", until=["DVCPRO HD, 46.32, bar 2 of 2 chart."])
    assert heard.said("DVCPRO HD, 46.32, bar 2 of 2 chart."), heard
    for stop in ("463.20 Gb for 10 Hrs label.", "46.32 Gb/Hour  label.", "Clear Graph push button."):
        heard = app.press("shift+Tab", until=[stop])
        assert heard.said(stop), heard
    heard = app.press("space", until=["Chart: Gb per 1 Hour, No bars."])
    assert heard.said("Chart: Gb per 1 Hour, No bars."), heard
    assert not [line for line in heard if "push button" in line], heard
print("ok")
