"""The window offers the desktop its icon in every size that the desktop may
show it at (_NET_WM_ICON), so that a panel or task switcher need not scale one.
At a scale factor other than 1 Qt hands over the sizes multiplied by it, so
this runs at 1."""
import sys

from desktop import App, icon_sizes, need
from waits import wait_for

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def main(program):
    need("xprop")
    with App(program) as app:
        wait_for(ICON_SIZES, lambda: icon_sizes(app.window), what="the window's icon sizes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
