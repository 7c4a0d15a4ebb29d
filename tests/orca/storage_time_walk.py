"""A blind user's walk through the Storage/Time page with Orca: each step is
a key pressed and what Orca says then."""
import sys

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
    heard = app.press("space", until=["Chart: Gb per 1 Hour, No bars."])
    assert heard.said("Chart: Gb per 1 Hour, No bars."), heard
    assert not [line for line in heard if "push button" in line], heard
print("ok")
