"""Where Qt draws the window's title bar itself (weston, like GNOME, leaves
it to the program), the title bar shows the program's icon from the first
frame on, not only after something else repaints. Runs its own headless
weston, whose screenshooter shows what the compositor shows."""
import os
import subprocess
import sys
import tempfile
import time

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
        time.sleep(1)  # the desktop shell's panel and background
        program = subprocess.Popen([sys.argv[1]], env=environment)
        time.sleep(2)  # the first frame, and whatever follows it while idle
        subprocess.run(["weston-screenshooter"], cwd=work, env=environment, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        program.terminate()
        program.wait(10)
    finally:
        weston.terminate()
        weston.wait(10)
    shots = [f for f in os.listdir(work) if f.endswith(".png")]
    assert shots, "weston-screenshooter wrote no picture"
    raw = pixels(os.path.join(work, shots[0]))

left, top = title_bar(raw)
red = sum(1 for y in range(top, top + 28) for x in range(left, left + 40)
          if raw[(y * WIDTH + x) * 3] > 150 and max(raw[(y * WIDTH + x) * 3 + 1:(y * WIDTH + x) * 3 + 3]) < 70)
print("title bar at %d,%d; red icon pixels at its left end: %d" % (left, top, red))
assert red > 100, "no icon in the title bar"
print("OK")
