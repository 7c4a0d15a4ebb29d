"""A blind user's walk through the Time/Storage page with Orca, the page
that is built in the background after the first frame: its switch, its
result, and flat review reading it."""
import sys

from page_walk import fill_in
from spoken import Program

# Orca's flat review on the desktop layout: the keypad's 8 reads the current
# line, 9 the next one (with Num Lock off, as xdotool types these names).
CURRENT_LINE, NEXT_LINE = "KP_Up", "KP_Prior"

with Program(sys.argv[1]) as app:
    # Flat review reads the window while the page is still hidden.
    heard = app.press(CURRENT_LINE, until=["Storage/Time  Time/Storage"])
    assert heard.said("Storage/Time  Time/Storage"), heard
    heard = app.press("ctrl+Tab", until=["Time/Storage page tab."])
    assert heard.said("Time/Storage page tab."), heard
    fill_in(app, "Time/Storage page", "Set Storage (TB)", "10")
    heard = app.press("space", until=["221.07 Hrs "])
    assert heard.said("221.07 Hrs "), heard
    # Flat review finds the page's rows, the new result among them.
    heard = app.press(CURRENT_LINE, until=["Calculate Clear Graph"])
    assert heard.said("Calculate Clear Graph"), heard
    heard = app.press(NEXT_LINE, until=["221.07 Hrs "])
    assert heard.said("221.07 Hrs "), heard
    # A switch from inside a page names the page the focus lands in.
    heard = app.press("ctrl+shift+Tab", until=["Storage/Time page panel."])
    assert heard.said("Storage/Time page panel."), heard
    heard = app.press("ctrl+Tab", until=["Time/Storage page panel."])
    assert heard.said("Time/Storage page panel.", "Calculate push button."), heard
print("ok")
