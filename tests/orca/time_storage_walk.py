"""A blind user's walk through the Time/Storage page with Orca, the page
hidden at start: its switch, its result, and flat review reading it."""
import sys

from page_walk import CURRENT_LINE, NEXT_LINE, fill_in
from spoken import ORCA_MAJOR, Program

with Program(sys.argv[1]) as app:
    # Flat review reads the window while the page is still hidden.
    app.hear(CURRENT_LINE, said=["Storage/Time  Time/Storage"])
    app.hear("ctrl+Tab", said=["Time/Storage page tab."])
    fill_in(app, "Set Storage (TB)", "10")
    app.hear("space", said=["221.07 Hrs "])
    # Flat review finds the page's rows, the new result among them.
    app.hear(CURRENT_LINE, said=["Calculate Clear Graph"])
    app.hear(NEXT_LINE, said=["221.07 Hrs "])
    # A switch from inside a page lands on the page's control; Orca 43 names
    # the page on the way, Orca 48 does not speak a panel it enters.
    page = ORCA_MAJOR < 48
    app.hear("ctrl+shift+Tab", said=["Storage/Time page panel."] * page + ["Select Video Format combo box", "CUSTOM"])
    app.hear("ctrl+Tab", said=["Time/Storage page panel."] * page + ["Calculate", "button"])
print("ok")
