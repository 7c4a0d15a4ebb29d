"""The Windows program's own window under Wine, on a private X server, as a
keyboard user meets it: the worked examples typed and pressed through the X
server give exactly the texts of the Linux window, read back through the
clipboard, which Wine shares with X; the window at 100, 150 and 200 % has
the design size times the scale; and its picture, beside the Linux
window's in the same state, has every rectangle in place in the same
colours (the fonts differ: Wine offers Tahoma, Linux DejaVu Sans).

    window_test.py WINE_RUN DLL_DIRS WINDOWS_PROGRAM LINUX_PROGRAM"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile

from waits import wait_for, wait_until
from wine_session import end_wine, settle, start_x_server

wine_run, dll_dirs, windows_program, linux_program = sys.argv[1:5]
TITLE = "Velmora Video Storage Calculator"
DESIGN = (761, 890)
WORK = tempfile.mkdtemp(prefix="velmora-wine-")


def run(*args, **kwargs):
    return subprocess.run([*map(str, args)], check=True, stdout=subprocess.PIPE, **kwargs).stdout


def xdotool(*args):
    return run("xdotool", *args, text=True).strip()


def wine_env():
    return {**os.environ, "WINEPREFIX": os.path.join(WORK, "wine")}


def make_wine_prefix():
    """A Wine configuration of the test's own, with Wine's Tahoma among its
    Windows fonts: Qt for Windows lists only those, and without it falls
    back to a serif face where Windows would give its interface font."""
    prefix = wine_env()["WINEPREFIX"]
    run(wine_run, prefix, "wineboot", "-i")
    fonts = os.path.join(prefix, "drive_c", "windows", "Fonts")
    for font in glob.glob("/usr/share/wine/fonts/tahoma*.ttf"):
        shutil.copy(font, fonts)


def set_scale(percent):
    run(wine_run, wine_env()["WINEPREFIX"], "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
        "/t", "REG_DWORD", "/d", str(96 * percent // 100), "/f")
    # The setting is read when Wine's server starts again.
    settle(wine_env())


def read_clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.decode("utf-8")


def window_size(window):
    geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    return int(geometry["WIDTH"]), int(geometry["HEIGHT"])


class Window:
    """One program's window, found by its title, with the keyboard's focus."""

    def __init__(self, command):
        self.process = subprocess.Popen(command, env=wine_env())
        self.id = wait_until(bool, lambda: xdotool("search", "--onlyvisible", "--name", "^%s$" % TITLE),
                             timeout=120, what="the window did not show").split()[0]
        # No window manager: the window is given the focus directly.
        xdotool("windowfocus", "--sync", self.id)

    def key(self, *keys):
        xdotool("key", "--clearmodifiers", "--delay", 60, *keys)

    def copy_focused(self, expected):
        """Copies the focused result with Ctrl+C and reads it back."""
        self.key("ctrl+c")
        return wait_for(expected, read_clipboard)

    def picture(self, name):
        path = os.path.join(WORK, name + ".png")
        run("import", "-window", self.id, path)
        return path

    def close(self):
        """Closes the window as a Windows user does (Alt+F4); the program ends with 0."""
        self.key("alt+F4")
        assert self.process.wait(60) == 0, "the program ended with %s" % self.process.returncode


# The rows of a page from the keyboard, from the tab strip, where the focus
# is at start: Tab walks the rows, the arrows choose DVCPRO HD (the sixth
# format) and 4 channels, 10 goes into the hours or terabytes, and Space
# presses Calculate; two more Tabs reach the first result.
ROWS = ["Tab", *["Down"] * 5, "Tab", "Down", "Tab", "Tab", "1", "0", "Tab", "space", "Tab", "Tab"]


def storage_time(window):
    """The Storage/Time worked example: DVCPRO HD, 4 Ch, 10 hours."""
    window.key(*ROWS)
    window.copy_focused("46.32 Gb/Hour ")
    window.key("Tab")
    window.copy_focused("463.20 Gb for 10 Hrs")


def time_storage(window):
    """The Time/Storage worked example, DVCPRO HD, 4 Ch, 10 TB, in a window
    just started: Ctrl+Tab shows the page and leaves the focus on the strip.
    (Later, the focus would have left the page that hides for the first
    control of the other.)"""
    window.key("ctrl+Tab", *ROWS)
    window.copy_focused("221.07 Hrs ")


def compare(windows_picture, linux_picture):
    """Compares the two windows cell by cell (8 x 8 pixels): a cell whose
    most common colour differs holds a rectangle out of place or of another
    colour; text alone, drawn in another font, changes few."""
    cells = {}
    for name, path in (("windows", windows_picture), ("linux", linux_picture)):
        raw = run("convert", path, "-depth", "8", "rgb:-")
        width, height = map(int, run("identify", "-format", "%w %h", path, text=True).split())
        cells[name] = (width, height, raw)
    (w1, h1, a), (w2, h2, b) = cells["windows"], cells["linux"]
    assert (w1, h1) == (w2, h2), "Windows window %dx%d, Linux %dx%d" % (w1, h1, w2, h2)
    differing_pixels = sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])

    def dominant(raw, x0, y0):
        counts = {}
        for y in range(y0, min(y0 + 8, h1)):
            row = y * w1 * 3
            for x in range(x0, min(x0 + 8, w1)):
                pixel = raw[row + 3 * x:row + 3 * x + 3]
                counts[pixel] = counts.get(pixel, 0) + 1
        return max(counts.items(), key=lambda item: (item[1], item[0]))[0]

    total = differing_cells = 0
    for y in range(0, h1, 8):
        for x in range(0, w1, 8):
            total += 1
            if dominant(a, x, y) != dominant(b, x, y):
                differing_cells += 1
    print("pictures %dx%d: %.2f %% of pixels and %.2f %% of 8x8 cells differ"
          % (w1, h1, 100.0 * differing_pixels / (w1 * h1), 100.0 * differing_cells / total))
    return differing_cells / total


x_server = start_x_server()
try:
    make_wine_prefix()
    windows_command = [wine_run, wine_env()["WINEPREFIX"], "--dlls", dll_dirs, "--show", windows_program]
    for percent in (100, 150, 200):
        set_scale(percent)
        expected = tuple(round(side * percent / 100) for side in DESIGN)
        for example in (storage_time, time_storage):
            window = Window(windows_command)
            wait_for(expected, lambda: window_size(window.id), what="the window at %d %%" % percent)
            example(window)
            if percent == 100 and example is storage_time:
                windows_picture = window.picture("windows")
            window.close()
        print("%d %%: window %dx%d, worked examples exact" % (percent, *expected))

    linux = Window([linux_program])
    storage_time(linux)
    linux_picture = linux.picture("linux")
    # The reference only: with no window manager here, nothing closes a Linux window.
    linux.process.terminate()
    linux.process.wait(30)
    assert compare(windows_picture, linux_picture) < 0.05, "the windows differ beyond their fonts"
finally:
    end_wine(wine_env())
    x_server.terminate()
    x_server.wait()
    keep = os.environ.get("VELMORA_KEEP_PICTURES")
    if keep:
        for path in glob.glob(os.path.join(WORK, "*.png")):
            shutil.copy(path, keep)
    shutil.rmtree(WORK, ignore_errors=True)
print("OK")
