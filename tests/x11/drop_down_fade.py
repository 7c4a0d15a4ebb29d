"""The drop-down list fades in when it opens and out when it closes, in
steps over about a tenth of a second, as the window opacity that the X server
holds for a compositing manager shows; the choice itself is not held up.

Opening: the popup window's opacity, polled as fast as the X server answers,
climbs from 0 to 0.94 through several levels. Closing by choosing a row: the
popup goes at once and a picture of it, which takes no input, fades from
0.94 to 0 before it goes too; the row clicked is the one chosen."""
import sys
import time

import desktop
from waits import TIMEOUT

TARGET = 0.94


def watch(screen, window, until_gone, limit=2.0):
    """(seconds, opacity) each time the opacity of `window` changes, until it
    is unmapped (until_gone) or has held still at the target for a while."""
    seen = []
    start = time.monotonic()
    while time.monotonic() - start < limit:
        now = time.monotonic() - start
        level = screen.opacity(window)
        if level is None:
            break
        if not seen or seen[-1][1] != level:
            seen.append((now, level))
        if not until_gone and abs(level - TARGET) < 0.005 and now - seen[-1][0] > 0.3:
            break
        time.sleep(0.001)
    return seen


def new_popup(screen, before, limit=TIMEOUT):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        fresh = screen.popups() - before
        if fresh:
            return fresh.pop()
        time.sleep(0.001)
    raise AssertionError("no popup window appeared")


def check_steps(name, seen, start, end, unmapped=False):
    """One way from start to end in steps of about 20 ms (five steps, about
    a tenth of a second). Both windows, the list and the closing picture,
    are found by polling for new windows and mapped already fading: a busy
    machine may let the first steps pass before the first poll, so a fade
    may be first seen part of the way. A window `unmapped` at the end of its
    fade may go before its last level is polled: then the last level seen
    must be the step before. So the test reads the pace of the steps it
    saw, not the length of the whole fade."""
    print(name, " ".join("%.0fms:%.3f" % (t * 1000, level) for t, level in seen))
    levels = [level for _, level in seen]
    rising = end > start
    assert all((b > a) if rising else (b < a) for a, b in zip(levels, levels[1:])), name + " is not one way"
    assert abs(levels[-1] - end) < (0.25 if unmapped else 0.005), "%s ends at %.3f" % (name, levels[-1])
    assert abs(levels[0] - end) > 0.25, "%s was first seen at %.3f, near its end" % (name, levels[0])
    assert len(levels) >= 3, "%s shows only %d levels" % (name, len(levels))
    took = seen[-1][0] - seen[0][0]
    step = took / (len(levels) - 1)
    # A busy machine may hold back a step, or a poll may miss one.
    assert 0.008 <= step <= 0.1 and took <= 0.4, "%s took %.0f ms in %d steps" % (name, took * 1000, len(levels) - 1)


def main(program):
    desktop.need("xdotool")
    screen = desktop.Screen()
    with desktop.App(program) as app:
        combo = app.find(lambda a: desktop.role_name(a) == "combo box")
        assert combo is not None, "no combo box"
        x, y = desktop.centre(combo)

        before = screen.popups()
        desktop.click_async(x, y)
        popup = new_popup(screen, before)
        check_steps("opening", watch(screen, popup, until_gone=False), 0, TARGET)

        # The third row, "PAL DV", well inside the list below the box.
        before = screen.popups()
        desktop.click_async(x, y + 3 * 19 + 8)
        picture = new_popup(screen, before)
        assert screen.opacity(popup) is None, "the popup stayed open"
        seen = watch(screen, picture, until_gone=True)
        assert screen.opacity(picture) is None, "the picture stayed"
        check_steps("closing", seen, TARGET, 0, unmapped=True)
        chosen = desktop.text(combo)  # named by its row label; its text is the current item
        assert chosen == "PAL DV", "the click chose %r" % chosen
    print("PASS")


if __name__ == "__main__":
    main(sys.argv[1])
