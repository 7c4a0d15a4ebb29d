"""What the Orca tests share: the program started beside Orca in the session
that orca_session.sh made, keys typed through the X server, and what Orca
spoke after each, read from its debug log."""
import os
import re
import subprocess
import time

from desktop import Started, xdotool

# Orca logs each utterance as: SPEECH OUTPUT: 'text' and the voice: a
# dictionary, or a list of them in flat review; Orca 43 writes no space
# before it after most texts, Orca 48 one, and dictionaries within it.
_UTTERANCE = re.compile(r" - SPEECH OUTPUT: '(.*)'(?: ?\[?\{.*\}\]?)?$")


# Orca's major version ("Orca 43.1"): some of what it says differs between them.
ORCA_MAJOR = int(re.search(r"(\d+)", subprocess.run(["orca", "--version"], stdout=subprocess.PIPE,
                                                       text=True).stdout).group(1))


class Speech:
    """Orca's utterances from its debug log, read on from where the last read stopped."""

    def __init__(self):
        self._log = open(os.environ["ORCA_DEBUG_FILE"], encoding="utf-8", errors="replace")
        self._log.seek(0, os.SEEK_END)
        self._partial = ""

    def new(self):
        """The utterances logged since the last call."""
        self._partial += self._log.read()
        lines = self._partial.split("\n")
        self._partial = lines.pop()
        return [m.group(1) for m in map(_UTTERANCE.search, lines) if m]

    def listen(self, until=(), timeout=30.0, quiet=0.8):
        """The utterances from the last read on, once the `until` texts were
        spoken (see Heard.said) and Orca then kept quiet for `quiet` seconds,
        or when `timeout` seconds have passed."""
        heard = Heard()
        start = last = time.monotonic()
        while True:
            lines = self.new()
            now = time.monotonic()
            if lines:
                heard += lines
                last = now
            if now - start > timeout or (heard.said(*until) and now - last > quiet):
                return heard
            time.sleep(0.05)


class Heard(list):
    """What Orca spoke after one key, in order."""

    def said(self, *texts):
        """True when the texts were spoken in this order. Orca 43 and 48
        differ in where one utterance ends and the next begins ("combo box."
        "CUSTOM." or "combo box CUSTOM.") and in their full stops, so the
        texts are looked for in all that was said, one after the other."""
        spoken = " ".join(_plain(line) for line in self)
        at = 0
        for text in texts:
            found = spoken.find(_plain(text), at)
            if found < 0:
                return False
            at = found + len(_plain(text))
        return True


    def times(self, text):
        """How often the text was said."""
        return " ".join(_plain(line) for line in self).count(_plain(text))


def _plain(utterance):
    return utterance.strip().rstrip(".")


class Program(Started):
    """The program under test, its window given the focus by the window
    manager as a desktop does, with Orca listening."""

    TITLE = "Velmora Video Storage Calculator"

    def __init__(self, program):
        self.speech = Speech()
        self.process = subprocess.Popen([program])
        xdotool("search", "--sync", "--onlyvisible", "--pid", self.process.pid)
        # Keys typed before Orca has read the active window would be lost to
        # it. Orca reads the new window over the bus, a long while when the
        # program is a sanitizer build on busy cores.
        self.greeting = self.speech.listen(until=[self.TITLE + " frame."], timeout=60)
        if not self.greeting.said(self.TITLE + " frame."):
            raise AssertionError("Orca did not announce the window: %r" % self.greeting)

    def press(self, *keys, until=()):
        """Types the keys through XTest as a keyboard does, and returns what
        Orca said since the last key, waiting for the `until` texts."""
        for key in keys:
            xdotool("key", "--clearmodifiers", key)
        return self.speech.listen(until)

    def hear(self, *keys, said):
        """Presses the keys and checks that Orca then said the `said` texts, in order."""
        heard = self.press(*keys, until=said)
        assert heard.said(*said), "after %s Orca said %r, not %r" % (" ".join(keys), list(heard), list(said))
        return heard

    def type(self, text, until=()):
        xdotool("type", "--delay", 40, "--", text)
        return self.speech.listen(until)
