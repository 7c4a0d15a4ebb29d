"""The slim bar under a chart's bar labels is a scroll bar for the bars: with
more bars than fit, dragging its thumb through the X server pans the chart,
a click on its track pages, and neither starts a zoom; a drag over the plot
does zoom, and one to the left goes back."""
import sys

from desktop import App, extents, grab, xdotool
from waits import wait_for, wait_until

THUMB = (0xCB, 0x08, 0x09)  # the theme's scroll bar red


def thumb(app, chart):
    """The thumb's left and right edge and its row, in screen pixels."""
    x, y, width, height = extents(chart)
    rows = grab(app.window, *window_offset(app, x, y), width, height)
    found = [(column, row) for row, line in enumerate(rows) for column, colour in enumerate(line)
             if colour == THUMB]
    assert found, "no scroll thumb drawn"
    columns = [c for c, _ in found]
    rows_hit = sorted({r for _, r in found})
    return x + min(columns), x + max(columns), y + rows_hit[len(rows_hit) // 2]


def window_offset(app, x, y):
    """Screen (x, y) in the coordinates of the program's window."""
    fields = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", app.window).split())
    return x - int(fields["X"]), y - int(fields["Y"])


with App(sys.argv[1]) as app:
    calculate = app.named("push button", "Calculate")
    app.click_on(calculate)
    # Return presses the focused button: eighty bars, more than fit.
    xdotool("key", "--clearmodifiers", "--repeat", 79, "--delay", 5, "Return")
    chart = app.named("chart", "Chart: Gb per 1 Hour")
    in_view = wait_until(lambda d: d.startswith("80 bars."), lambda: chart.description,
                         what="no 80 bars after 80 presses")

    # The thumb is drawn once the chart has painted its eighty bars: where
    # it rests at the newest end two reads apart.
    left, right, row = wait_until(lambda t: t == thumb(app, chart), lambda: thumb(app, chart),
                                  what="the thumb did not come to rest")
    chart_x = extents(chart)[0]
    width = right - left + 1
    print("thumb %d..%d on row %d" % (left, right, row))

    # Drag the thumb to the track's left end: the oldest bars come into view.
    xdotool("mousemove", (left + right) // 2, row, "mousedown", 1)
    xdotool("mousemove", chart_x + 2, row + 30)  # straying off the bar still drags
    xdotool("mousemove", chart_x + 1, row + 30, "mouseup", 1)
    # At the track's left end the thumb goes no further.
    new_left, new_right, _ = wait_until(lambda t: t[0] < left and t == thumb(app, chart), lambda: thumb(app, chart),
                                        what="the drag did not move the thumb left from %d" % left)
    assert new_right - new_left + 1 == width, (width, new_left, new_right)
    assert chart.description == in_view, "the drag zoomed: " + chart.description

    # A click on the track right of the thumb pages towards the newest.
    xdotool("mousemove", new_right + 20, row, "click", 1)
    paged_left, _, _ = wait_until(lambda t: t[0] > new_left, lambda: thumb(app, chart),
                                  what="the click on the track did not page from %d" % new_left)
    assert chart.description == in_view, "the click zoomed: " + chart.description
    print("thumb dragged from %d to %d, paged to %d" % (left, new_left, paged_left))

    # A drag over the plot zooms into fewer bars; one to the left goes back.
    x, y, width, height = extents(chart)
    xdotool("mousemove", x + width // 2, y + height // 4, "mousedown", 1)
    xdotool("mousemove", x + width // 2 + 100, y + height // 2, "mouseup", 1)
    zoomed = wait_until(lambda d: d != in_view,
                        lambda: chart.description, what="the drag over the plot did not zoom")
    print("zoomed: " + zoomed.split(" The last")[0])
    xdotool("mousemove", x + width // 2 + 100, y + height // 2, "mousedown", 1)
    xdotool("mousemove", x + width // 2, y + height // 4, "mouseup", 1)
    wait_for(in_view, lambda: chart.description, what="the drag to the left did not go back")
print("OK")
