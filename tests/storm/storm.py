"""A storm of random but legal user input for the real window, the same
under X11 and Wayland: a seeded stream of clicks, drags, wheel turns, keys
and typing inside the window, then the worked example entered from the
keyboard and its results read back through the clipboard. Each display has
a driver that turns the events into its own input (xdotool, or wtype and the
virtual pointer); the stream depends on the seed alone, so a failing run is
replayed with the seed and event count it prints:
    --seed N --events K [--pace SECONDS]
"""
import argparse
import collections
import os
import random
import sys
import tempfile
import time

from waits import wait_for

# Window coordinates of the Storage/Time page at the window's design size.
# The header (brand, link, tagline) above TOP and the brand pictures below
# BOTTOM open a web browser: the storm never clicks there.
TOP, BOTTOM = 100, 808
LEFT, RIGHT = 1, 759
TABS = [(190, 124), (570, 124)]
FORMATS, CHANNELS = (450, 168), (450, 209)
BIT_RATE_ARROWS = [(167, 250), (262, 250)]
HOURS_ARROWS = [(458, 250), (549, 250)]
NUMBER_FIELDS = [(214, 250), (502, 250)]
CALCULATE, CLEAR = (90, 308), (258, 308)
RESULTS = [(134, 355), (390, 355)]
# The bars and the slim scroll bar under their labels once more bars are
# made than fit and the legend below has grown to its full height.
PLOT = (66, 400, 740, 650)  # left, top, right, bottom
SCROLL_BAR = (66, 664, 729, 669)
HOTSPOTS = (TABS + [FORMATS, CHANNELS] + BIT_RATE_ARROWS + HOURS_ARROWS + NUMBER_FIELDS
            + [CALCULATE, CLEAR] + RESULTS)

KEYS = ["Tab", "shift+Tab", "Left", "Right", "Up", "Down", "Home", "End", "Prior", "Next",
        "Menu", "shift+F10", "Escape", "Return", "KP_Enter", "space", "F4", "BackSpace",
        "Delete", "ctrl+Tab", "ctrl+shift+Tab", "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+z", "alt+Down"]
TYPED = "0123456789" * 3 + "abcxyz-+., "

WORKED_EXAMPLE = ("46.32 Gb/Hour ", "463.20 Gb for 10 Hrs")
# A copy reaches the clipboard a moment after its key.
COPY_TIMEOUT = 5


def _point(rng, area):
    left, top, right, bottom = area
    return rng.randint(left, right), rng.randint(top, bottom)


def _anywhere(rng):
    return _point(rng, (LEFT, TOP, RIGHT, BOTTOM))


def _near(rng, spot, reach=6):
    return spot[0] + rng.randint(-reach, reach), spot[1] + rng.randint(-reach, reach)


def events(rng, count):
    """The storm: `count` events as tuples for a driver's do(). Before it,
    bars enough for the chart's scroll bar to show."""
    yield ("clicks",) + CALCULATE + (60,)
    made = 1
    while made < count:
        made += 1
        roll = rng.random()
        if roll < 0.20:
            yield ("click",) + _near(rng, rng.choice(HOTSPOTS)) + (1,)
        elif roll < 0.24:
            yield ("clicks",) + _near(rng, CALCULATE) + (rng.randint(2, 25),)
        elif roll < 0.245:
            yield ("click",) + _near(rng, CLEAR) + (1,)
        elif roll < 0.31:
            yield ("click",) + _anywhere(rng) + (1,)
        elif roll < 0.34:  # double and triple clicks
            yield ("clicks",) + _anywhere(rng) + (rng.randint(2, 3),)
        elif roll < 0.37:
            yield ("click",) + _anywhere(rng) + (3,)  # a context menu
        elif roll < 0.40:
            yield ("drag",) + _point(rng, PLOT) + _point(rng, PLOT)  # zoom, or back
        elif roll < 0.43:
            start = _point(rng, SCROLL_BAR)
            yield ("drag",) + start + (rng.randint(LEFT, RIGHT), start[1] + rng.randint(-40, 40))
        elif roll < 0.44:
            yield ("drag",) + _anywhere(rng) + _anywhere(rng)
        elif roll < 0.45:  # a key while the button is held: Calculate or Clear Graph amid a drag
            start = _point(rng, rng.choice([PLOT, SCROLL_BAR]))
            yield ("drag",) + start + _point(rng, PLOT) + (rng.choice(KEYS + ["space", "Return"] * 4),)
        elif roll < 0.52:  # the wheel turned, or tilted sideways as a touchpad pans
            yield ("wheel",) + _anywhere(rng) + (rng.choice([-3, -1, 1, 3]), rng.random() < 0.3)
        elif roll < 0.55:
            yield ("move",) + _anywhere(rng)
        elif roll < 0.88:
            yield ("key", rng.choice(KEYS))
        else:
            yield ("type", "".join(rng.choice(TYPED) for _ in range(rng.randint(1, 4))))


def describe(event):
    return " ".join(map(str, event))


class Failure(AssertionError):
    pass


class Driver:
    """What both displays' drivers share: the program in self.process, its
    standard error in the file self.errors, and a stub web browser first on
    PATH that notes what it was asked to open, so a storm that strayed onto
    a link shows instead of starting a browser."""

    def __init__(self):
        self.errors = tempfile.TemporaryFile()
        self._stub = tempfile.TemporaryDirectory()
        self._opened = os.path.join(self._stub.name, "opened")
        opener = os.path.join(self._stub.name, "xdg-open")
        with open(opener, "w") as f:
            f.write('#!/bin/sh\necho "$1" >> "%s"\n' % self._opened)
        os.chmod(opener, 0o755)
        self.path = self._stub.name + os.pathsep + os.environ["PATH"]

    def pause(self, seconds):
        time.sleep(seconds)

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read().decode("utf-8", "replace")

    def check(self, running=True):
        """Fails at the first sign of a fault: the program ended, wrote to
        standard error (a Qt warning, a sanitizer report) or opened a page."""
        if running and self.process.poll() is not None:
            raise Failure("the program ended with status %s\n%s" % (self.process.returncode, self.stderr()))
        if os.fstat(self.errors.fileno()).st_size and self.stderr():
            raise Failure("standard error:\n" + self.stderr())
        if os.path.exists(self._opened):
            raise Failure("a web page was opened")

    def abandon(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def arguments(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--events", type=int, default=2000)
    parser.add_argument("--pace", type=float, default=0.01, help="seconds between events")
    args = parser.parse_args(argv)
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1 << 31)
    return args


def run(driver, args):
    """Runs the storm and the worked example through `driver`; exits 1 with
    the seed and the event that showed a fault, 0 when all held."""
    print("storm: seed %d, %d events" % (args.seed, args.events), flush=True)
    replay = "replay: --seed %d --events %%d" % args.seed
    recent = collections.deque(maxlen=12)
    started = time.monotonic()
    done = 0
    try:
        for done, event in enumerate(events(random.Random(args.seed), args.events), start=1):
            recent.append(event)
            driver.do(event)
            driver.pause(args.pace)
            driver.check()
            if done % 10000 == 0:  # a sign of life in long runs
                print("storm: %d events in %.0f s" % (done, time.monotonic() - started), flush=True)
        stormed = time.monotonic() - started
        enter_worked_example(driver)
        status = driver.close()
        driver.check(running=False)
        if status != 0:
            raise Failure("closing the window ended the program with status %s" % status)
    except Exception as fault:
        print("FAILED: seed %d, event %d of %d: %s" % (args.seed, done, args.events, fault), flush=True)
        print("the last events:\n  " + "\n  ".join(map(describe, recent)))
        print(replay % done)
        driver.abandon()
        sys.exit(1)
    print("storm: %d events in %.1f s, the worked example in %.1f s more; seed %d: OK"
          % (args.events, stormed, time.monotonic() - started - stormed, args.seed))


def enter_worked_example(driver):
    """Brings the window into a known state from the keyboard and mouse, as a
    user would, enters DVCPRO HD, 4 Ch and 10 hours, calculates, and copies
    both results, which must be the worked example's to the letter."""
    for _ in range(3):  # whatever list, menu or tooltip is open closes
        driver.do(("key", "Escape"))
        driver.pause(0.2)
    driver.recover()
    driver.do(("click",) + TABS[0] + (1,))
    driver.pause(0.3)
    # A click opens the list and gives it the focus; Escape closes it again.
    driver.do(("click",) + FORMATS + (1,))
    driver.pause(0.5)
    driver.do(("key", "Escape"))
    driver.pause(0.5)
    # From the last format up to DVCPRO HD, whatever the list held before.
    for key in ["End"] + ["Up"] * 12 + ["Tab", "Home", "Down", "Tab", "ctrl+a", "ctrl+c"]:
        driver.do(("key", key))
        driver.pause(0.05)
    wait_for("100", driver.clipboard, COPY_TIMEOUT, "DVCPRO HD was not chosen: the bit rate box")
    for key in ["Tab", "ctrl+a"]:
        driver.do(("key", key))
    driver.do(("type", "10"))
    # Tab commits the hours, space presses Calculate; the results follow Clear Graph.
    for key in ["Tab", "space", "Tab", "Tab", "ctrl+c"]:
        driver.do(("key", key))
        driver.pause(0.2)
    wait_for(WORKED_EXAMPLE[0], driver.clipboard, COPY_TIMEOUT, "after the storm, the rate result")
    driver.do(("key", "Tab"))
    driver.do(("key", "ctrl+c"))
    wait_for(WORKED_EXAMPLE[1], driver.clipboard, COPY_TIMEOUT, "after the storm, the total result")
