"""The brand pictures as a desktop shows them on a high-density screen
(registered at a scale factor of 2): sharp, not the plain pictures with every
pixel doubled."""
import os
import sys

from desktop import App, grab, need
from waits import wait_for

# Where the word mark and the five emblems are drawn, in device-independent pixels.
PICTURES = {
    "word mark": (17, 10, 136, 30),
    "camera": (24, 819, 64, 64),
    "tape": (145, 819, 64, 64),
    "disk": (316, 819, 64, 64),
    "monitor": (508, 819, 64, 64),
    "play": (661, 819, 64, 64),
}


def mixed_blocks(rows):
    """Aligned 2 x 2 blocks whose four pixels are not all one colour."""
    return sum(1 for y in range(0, len(rows) - 1, 2) for x in range(0, len(rows[0]) - 1, 2)
               if len({rows[y][x], rows[y][x + 1], rows[y + 1][x], rows[y + 1][x + 1]}) > 1)


def blurred(window):
    """The pictures that look doubled, each with how it falls short."""
    failures = []
    for name, (x, y, w, h) in PICTURES.items():
        mixed = mixed_blocks(grab(window, x * 2, y * 2, w * 2, h * 2))
        # A doubled picture has none; a picture drawn for the scale has them along every edge.
        if mixed < w * h // 20:
            failures.append("%s: only %d of %d 2x2 blocks hold more than one colour" % (name, mixed, w * h))
    return failures


def main(program):
    need("import", "convert")
    scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
    if scale != 2:
        print("SKIP: this test reads the pictures at a scale factor of 2")
        sys.exit(77)
    with App(program) as app:
        # Read until the window has painted them all; a doubled picture
        # never passes, and the last reading says which.
        wait_for([], lambda: blurred(app.window), what="pictures not drawn for the scale")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
