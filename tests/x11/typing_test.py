"""Characters a number box refuses, typed or pasted through the X server:
they are dropped, a refused edit leaves the text and the selection exactly as
they were, and the box's outline flashes red for a moment."""
import sys
import time

from desktop import App, put_clipboard, extents, need, pixel, skip, text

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
    assert text(bit_rate) == "250"

    # A letter over a selection: nothing changes, not even the selection.
    app.key("ctrl+a")
    app.type("a")
    # The cue first: it lasts only a moment.
    assert app.wait_until(lambda: pixel(*edge) == REFUSED_CUE, 0.4), hex(pixel(*edge))
    assert text(bit_rate) == "250" and selection(bit_rate) == [(0, 3)], (text(bit_rate), selection(bit_rate))
    # The cue goes out by itself; typing went on all along.
    assert app.wait_until(lambda: pixel(*edge) != REFUSED_CUE, 3), hex(pixel(*edge))

    # A paste without one allowed character is refused whole, too...
    put_clipboard("abc ,.")
    app.key("ctrl+v")
    assert text(bit_rate) == "250" and selection(bit_rate) == [(0, 3)], (text(bit_rate), selection(bit_rate))
    # ...and of a mixed paste only the refused characters are dropped.
    put_clipboard("x9 y8")
    app.key("ctrl+v")
    assert text(bit_rate) == "98", text(bit_rate)

    # "17.5" becomes 175: the point is refused, and shown to be.
    time.sleep(1)
    assert pixel(*edge) != REFUSED_CUE
    app.key("ctrl+a")
    app.type("17.5")
    assert app.wait_until(lambda: pixel(*edge) == REFUSED_CUE, 0.4), hex(pixel(*edge))
    assert text(bit_rate) == "175", text(bit_rate)
    app.key("Return")
    assert bit_rate.queryValue().currentValue == 175

    # Signs are allowed; a negative number commits as the minimum.
    time.sleep(1)
    app.key("ctrl+a")
    app.type("-5")
    assert text(bit_rate) == "-5" and pixel(*edge) != REFUSED_CUE, text(bit_rate)
    app.key("Return")
    assert bit_rate.queryValue().currentValue == 1 and text(bit_rate) == "1", text(bit_rate)
print("ok")
