"""Characters a number box refuses, typed or pasted through the X server:
they are dropped, a refused edit leaves the text and the selection exactly as
they were, and the box's outline flashes red for a moment."""
import sys

from desktop import App, put_clipboard, extents, need, pixel, skip, text
from waits import stays, wait_for, wait_until

REFUSED_CUE = 0xF50A0B

need("xclip")
try:
    import Xlib  # noqa: F401 (pixel() reads the screen through it)
except ImportError:
    skip("python3-xlib is not installed")


def selection(field):
    t = field.queryText()
    return [tuple(t.getSelection(i)) for i in range(t.getNSelections())]


with App(sys.argv[1]) as app:
    bit_rate = app.all("spin button")[0]
    x, y, w, h = extents(bit_rate.parent)  # the whole box around the field
    edge = (x, y + h // 2)
    app.click_on(bit_rate)
    assert pixel(*edge) != REFUSED_CUE

    app.key("ctrl+a")
    app.type("250")
    wait_for("250", lambda: text(bit_rate))

    # A letter over a selection: nothing changes, not even the selection.
    # The cue lasts only a moment, so its pixel is polled as fast as it can
    # be read, from the key on.
    app.key("ctrl+a")
    wait_for([(0, 3)], lambda: selection(bit_rate))
    app.type("a")
    wait_for(REFUSED_CUE, lambda: pixel(*edge), interval=0.005, what="no refused cue after a letter")
    assert text(bit_rate) == "250" and selection(bit_rate) == [(0, 3)], (text(bit_rate), selection(bit_rate))
    # The cue goes out by itself; typing went on all along.
    wait_until(lambda colour: colour != REFUSED_CUE, lambda: pixel(*edge), what="the cue stayed lit")

    # A paste without one allowed character is refused whole, too...
    put_clipboard("abc ,.")
    app.key("ctrl+v")
    wait_for(REFUSED_CUE, lambda: pixel(*edge), interval=0.005, what="no refused cue after a refused paste")
    assert text(bit_rate) == "250" and selection(bit_rate) == [(0, 3)], (text(bit_rate), selection(bit_rate))
    # ...and of a mixed paste only the refused characters are dropped.
    put_clipboard("x9 y8")
    app.key("ctrl+v")
    wait_for("98", lambda: text(bit_rate))

    # "17.5" becomes 175: the point is refused, and shown to be.
    wait_until(lambda colour: colour != REFUSED_CUE, lambda: pixel(*edge), what="the cue stayed lit")
    app.key("ctrl+a")
    app.type("17.5")
    wait_for(REFUSED_CUE, lambda: pixel(*edge), interval=0.005, what="no refused cue after a point")
    wait_for("175", lambda: text(bit_rate))
    app.key("Return")
    wait_for(175, lambda: bit_rate.queryValue().currentValue)

    # Signs are allowed: no cue lights while they are typed; a negative
    # number commits as the minimum.
    wait_until(lambda colour: colour != REFUSED_CUE, lambda: pixel(*edge), what="the cue stayed lit")
    app.key("ctrl+a")
    app.type("-5")
    wait_for("-5", lambda: text(bit_rate))
    stays(True, lambda: pixel(*edge) != REFUSED_CUE, 0.3, what="a sign lit the refused cue")
    app.key("Return")
    wait_for((1, "1"), lambda: (bit_rate.queryValue().currentValue, text(bit_rate)))
print("ok")
