"""What the Windows tests share: a private X server for the windows that Wine
shows, and the end of a Wine configuration's processes."""
import os
import subprocess


def start_x_server(size="2000x2000"):
    """Starts Xvfb on a free display, which DISPLAY then names; returns it."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", size + "x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        os.environ["DISPLAY"] = ":" + f.readline().strip()
    return server


def settle(env):
    """Waits until every Wine process of the configuration in env has ended,
    which also writes its registry to the configuration's files."""
    subprocess.run(["wineserver", "-w"], env=env, check=True)


def end_wine(env):
    """Ends whatever still runs in the configuration, and waits for it."""
    subprocess.run(["wineserver", "-k"], env=env, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], env=env, stderr=subprocess.DEVNULL)
