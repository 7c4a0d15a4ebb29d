"""Where Qt draws the window's title bar itself (weston, like GNOME, leaves
it to the program), the title bar shows the program's icon from the first
frame on, not only after something else repaints. Runs its own headless
weston, whose screenshooter shows what the compositor shows."""
import os
import subprocess
import sys
import tempfile
import time

from waits import wait_until

SKIP = 77
for tool in ("weston", "weston-screenshooter"):
    if subprocess.call(["sh", "-c", "command -v " + tool], stdout=subprocess.DEVNULL) != 0:
        print("SKIP: %s is not installed" % tool)
        sys.exit(SKIP)

WIDTH, HEIGHT = 1280, 1024


def pixels(png):
    return subprocess.run(["convert", png, "-depth", "8", "rgb:-"], check=True, stdout=subprocess.PIPE).stdout


def title_bar(raw):
    """The left end and top of the first light band 300 pixels long below
    weston's panel: Qt's title bar."""
    for y in range(40, HEIGHT):
        run = 0
        for x in range(WIDTH):
            r, g, b = raw[(y * WIDTH + x) * 3:(y * WIDTH + x) * 3 + 3]
            if min(r, g, b) > 225 and max(r, g, b) - min(r, g, b) < 8:
                run += 1
                if run >= 300:
                    return x - run + 1, y
            else:
                run = 0
    raise AssertionError("no title bar on the screen")


def icon_pixels(raw):
    """(left, top, red pixels at the title bar's left end, where the icon goes)."""
    left, top = title_bar(raw)
    red = sum(1 for y in range(top, top + 28) for x in range(left, left + 40)
              if raw[(y * WIDTH + x) * 3] > 150 and max(raw[(y * WIDTH + x) * 3 + 1:(y * WIDTH + x) * 3 + 3]) < 70)
    return left, top, red


def screenshot(work, environment):
    """What weston shows now, as RGB bytes."""
    for old in os.listdir(work):
        if old.endswith(".png"):
            os.remove(os.path.join(work, old))
    subprocess.run(["weston-screenshooter"], cwd=work, env=environment, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shots = [f for f in os.listdir(work) if f.endswith(".png")]
    assert shots, "weston-screenshooter wrote no picture"
    return pixels(os.path.join(work, shots[0]))


with tempfile.TemporaryDirectory() as work:
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    environment = {**os.environ, "XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": "wayland-icon",
                   "QT_QPA_PLATFORM": "wayland", "XDG_SESSION_TYPE": "wayland"}
    environment.pop("DISPLAY", None)
    # Weston 12 (Debian 13) renamed its backend, renderer and shell options.
    version = subprocess.run(["weston", "--version"], stdout=subprocess.PIPE, text=True).stdout.split()[-1]
    if int(version.split(".")[0]) >= 12:
        modules = ["--backend=headless", "--renderer=pixman", "--shell=desktop"]
    else:
        modules = ["--backend=headless-backend.so", "--use-pixman", "--shell=desktop-shell.so"]
    weston = subprocess.Popen(["weston", *modules, "--debug", "--width=%d" % WIDTH, "--height=%d" % HEIGHT,
                               "--socket=wayland-icon", "--no-config"],
                              env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.exists(os.path.join(runtime, "wayland-icon")):
                break
            time.sleep(0.05)
        # The screenshooter answers once the desktop shell runs.
        wait_until(lambda raw: True, lambda: screenshot(work, environment), what="weston takes no screenshots")
        program = subprocess.Popen([sys.argv[1]], env=environment)
        try:
            # Idle after its first frames, the program repaints nothing: an
            # icon missing from the first frame stays missing, and the wait
            # fails on it.
            left, top, red = wait_until(lambda found: found[2] > 100,
                                        lambda: icon_pixels(screenshot(work, environment)),
                                        what="no icon in the title bar")
        finally:
            program.terminate()
            program.wait(10)
    finally:
        weston.terminate()
        weston.wait(10)

print("title bar at %d,%d; red icon pixels at its left end: %d" % (left, top, red))
print("OK")
