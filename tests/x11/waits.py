"""Waiting for what a program under test shows. Whatever a key, a click or a
call over a bus asks for is shown some time later, much later on a busy
machine or in a sanitizer build, and a state often arrives in parts (one
result label, then the other). So a wait names the whole state it expects,
reads until it is there, and when it never comes fails with the last state
it read, not with a stale one read again."""
import time

# Generous: only a failing test ever waits this long.
TIMEOUT = 20.0


def wait_until(holds, read, timeout=TIMEOUT, what=None, interval=0.05):
    """Calls read() until holds() is true of its value, and returns that
    value. A read that raises counts as "not yet" (a clipboard with no owner
    yet, an accessible object still being made), and its error is the last
    value if it is still raising at the end. The failure keeps the last
    value read in its `last`."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = read()
            error = None
            if holds(value):
                return value
        except Exception as e:  # noqa: BLE001 (any failed read is retried, then reported)
            value, error = None, e
        if time.monotonic() > deadline:
            last = "%s: %s" % (type(error).__name__, error) if error else repr(value)
            failure = AssertionError("%s after %.0f s; last read: %s"
                                     % (what or "the awaited state did not come", timeout, last))
            failure.last = value
            raise failure from error
        time.sleep(interval)


def wait_for(expected, read, timeout=TIMEOUT, what=None, interval=0.05):
    """Calls read() until it gives exactly `expected`, and returns it."""
    return wait_until(lambda value: value == expected, read, timeout,
                      what or "wanted %r" % (expected,), interval)


def stays(expected, read, seconds, what=None, interval=0.05):
    """Checks that read() gives `expected` all through the next `seconds`:
    for what must not happen (a second request, a cue where none belongs),
    which no single read can show."""
    end = time.monotonic() + seconds
    while True:
        value = read()
        assert value == expected, "%s: read %r" % (what or "wanted %r throughout" % (expected,), value)
        if time.monotonic() > end:
            return
        time.sleep(interval)


def steady(read, seconds, timeout=TIMEOUT, what=None, interval=0.05):
    """Calls read() until it has given the same value for `seconds`, and
    returns that value: for a state not known in advance, such as a
    screen's pixels, where a picture taken while the program still paints
    would make any later change look like the one a test waits for."""
    deadline = time.monotonic() + timeout
    value = read()
    since = time.monotonic()
    while True:
        time.sleep(interval)
        now_value = read()
        now = time.monotonic()
        if now_value != value:
            value, since = now_value, now
        elif now - since >= seconds:
            return value
        if now > deadline:
            raise AssertionError("%s after %.0f s" % (what or "still changing", timeout))


def cpu_time(pid):
    """The processor time a process has used so far, in clock ticks."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def idle(pid, seconds=0.5, timeout=TIMEOUT):
    """Waits until the process has used no processor time for `seconds`:
    a program that has finished starting and waits for input, as a user
    finds it. A starved program shows as busy, not idle: the kernel runs
    every waiting process many times a second."""
    steady(lambda: cpu_time(pid), seconds, timeout, what="the program never came to rest")
