"""A blind user's walk through the Storage/Time page with Orca: each step is
a key pressed and what Orca says then."""
import sys

from desktop import read_clipboard
from page_walk import fill_in
from spoken import Program
from waits import wait_for

with Program(sys.argv[1]) as app:
    fill_in(app, "Set Time (Hours)", "10")
    # The results are read where they appear, and the focus stays.
    results = "46.32 Gb/Hour , 463.20 Gb for 10 Hrs."  # Orca ends a message with a full stop
    app.hear("space", said=[results])
    app.hear("space", said=[results])  # the same results again
    app.hear("Tab", said=["Clear Graph", "button"])
    # The results are next, to hear again and copy; then the chart's bars.
    app.hear("Tab", said=["46.32 Gb/Hour "])
    app.press("ctrl+c")
    wait_for(b"46.32 Gb/Hour ", lambda: read_clipboard("UTF8_STRING"), what="the focused result was not copied")
    app.hear("Tab", said=["463.20 Gb for 10 Hrs"])
    app.hear("Tab", said=["DVCPRO HD, 46.32, bar 2 of 2"])
    app.hear("Left", said=["DVCPRO HD, 46.32, bar 1 of 2."])
    app.hear("End", said=["DVCPRO HD, 46.32, bar 2 of 2."])
    # The Menu key opens the chart's menu on its first command; closing the
    # menu says where the focus is again.
    app.hear("Menu", said=["Copy Image."])
    app.hear("Escape", said=["DVCPRO HD, 46.32, bar 2 of 2"])
    for stop in (["463.20 Gb for 10 Hrs"], ["46.32 Gb/Hour "], ["Clear Graph", "button"]):
        app.hear("shift+Tab", said=stop)
    heard = app.hear("space", said=["Chart: Gb per 1 Hour, No bars."])
    assert not heard.said("button"), heard
print("ok")
