"""The link label, the tagline and the six brand pictures as a screen reader
finds them: links, named, whose press action opens the web site through the
desktop's handler, one request per press."""
import os
import sys
import tempfile

from desktop import App
from waits import stays, wait_for

ADDRESS = "https://velmora.tv"

with tempfile.TemporaryDirectory() as stub:
    # Under X, Qt hands web addresses to xdg-open; this one only notes them.
    log = os.path.join(stub, "opened")
    opener = os.path.join(stub, "xdg-open")
    with open(opener, "w") as f:
        f.write('#!/bin/sh\necho "$1" >> "%s"\n' % log)
    os.chmod(opener, 0o755)

    def opened():
        if not os.path.exists(log):
            return []
        with open(log) as f:
            return f.read().split()

    with App(sys.argv[1], env={"PATH": stub + os.pathsep + os.environ["PATH"]}) as app:
        links = app.all("link")
        names = [link.name for link in links]
        assert len(links) == 8, names
        assert names.count("velmora.tv web site") == 6 and "velmora.tv" in names, names
        assert len(set(names)) == 3, names  # the tagline is the third

        for n, link in enumerate(links, start=1):
            action = link.queryAction()
            assert action.getName(0) == "Press", (link.name, action.getName(0))
            action.doAction(0)
            wait_for([ADDRESS] * n, opened, what="after pressing %r" % link.name)
        # Twice on the same link: two requests, and no more come.
        links[1].queryAction().doAction(0)
        wait_for([ADDRESS] * 9, opened)
        stays([ADDRESS] * 9, opened, 1.0, what="a press opened the site more than once")
print("ok")
