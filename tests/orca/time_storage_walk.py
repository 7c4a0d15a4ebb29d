"""A blind user's walk through the Time/Storage page with Orca, the page
that is built in the background after the first frame: its switch, its
result, and flat review reading it."""
import sys

from page_walk import CURRENT_LINE, NEXT_LINE, fill_in
from spoken import Program

with Program(sys.argv[1]) as app:
    # Flat review reads the window while the page is still hidden.
    app.hear(CURRENT_LINE, said=["Storage/Time  Time/Storage"])
    app.hear("ctrl+Tab", said=["Time/Storage page tab."])
    fill_in(app, "Time/Storage page", "Set Storage (TB)", "10")
    app.hear("space", said=["221.07 Hrs "])
    # Flat review finds the page's rows, the new result among them.
    app.hear(CURRENT_LINE, said=["Calculate Clear Graph"])
    app.hear(NEXT_LINE, said=["221.07 Hrs "])
    # A switch from inside a page names the page the focus lands in.
    app.hear("ctrl+shift+Tab", said=["Storage/Time page panel."])
    app.hear("ctrl+Tab", said=["Time/Storage page panel.", "Calculate push button."])
print("ok")
