"""The Windows installer under Wine, in a Wine configuration of the test's
own: installed silently (/S) it puts the program's folder into Program Files,
a Start-menu entry and the uninstall entry of "Apps & features"; the program
starts from that entry's target and shows its window; the uninstaller
(/S) then removes every file, folder and registry key the installer added.
Wine's exit status says nothing about an installer that did not run at all,
so everything is checked on disk and in the registry.

    installer_test.py WINE_RUN SETUP_EXE STAGED_FOLDER"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from waits import wait_until
from wine_session import end_wine, settle, start_x_server

wine_run, setup, staged = sys.argv[1:4]
TITLE = "Velmora Video Storage Calculator"
KEY = r"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\tv.velmora.StorageCalculator"
WORK = tempfile.mkdtemp(prefix="velmora-setup-")
PREFIX = os.path.join(WORK, "wine")
DRIVE = os.path.join(PREFIX, "drive_c")
FOLDER = os.path.join(DRIVE, "Program Files", TITLE)
SHORTCUT = os.path.join(DRIVE, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", TITLE + ".lnk")
env = {**os.environ, "WINEPREFIX": PREFIX}


def wine(*args, show=False):
    command = [wine_run, PREFIX] + (["--show"] if show else []) + list(args)
    return subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def registry_keys():
    keys = set()
    for hive in ("system.reg", "user.reg"):
        with open(os.path.join(PREFIX, hive), encoding="utf-8", errors="replace") as f:
            keys.update(hive + ":" + m.group(1) for m in re.finditer(r"^\[([^\]]+)\]", f.read(), re.M))
    return keys


def uninstall_values():
    with open(os.path.join(PREFIX, "system.reg"), encoding="utf-8", errors="replace") as f:
        text = f.read()
    match = re.search(r"^\[%s\][^\n]*\n(.*?)(?:\n\n|\Z)" % re.escape(KEY), text, re.M | re.S)
    assert match, "no uninstall entry in the registry"
    return dict(re.findall(r'^"([^"]+)"=(.*)$', match.group(1), re.M))


x_server = start_x_server()
env["DISPLAY"] = os.environ["DISPLAY"]
try:
    result = wine("wineboot", "-i")
    assert result.returncode == 0, result.stdout
    settle(env)
    files_before, keys_before = files_under(PREFIX), registry_keys()

    result = wine(setup, "/S")
    settle(env)
    expected = files_under(staged) | {"uninstall.exe"}
    installed = files_under(FOLDER) if os.path.isdir(FOLDER) else set()
    assert installed == expected, "installed %s, expected %s" % (sorted(installed), sorted(expected))
    for name in sorted(expected - {"uninstall.exe"}):
        with open(os.path.join(FOLDER, name), "rb") as a, open(os.path.join(staged, name), "rb") as b:
            assert a.read() == b.read(), name + " differs from the built file"
    assert os.path.isfile(SHORTCUT), "no Start-menu entry"
    values = uninstall_values()
    for name, value in [("DisplayName", '"%s"' % TITLE), ("Publisher", '"Velmora"'),
                        ("DisplayIcon", '"\\"C:\\\\Program Files\\\\%s\\\\velmora-storage-calculator.exe\\",0"' % TITLE),
                        ("UninstallString", '"\\"C:\\\\Program Files\\\\%s\\\\uninstall.exe\\""' % TITLE)]:
        assert values.get(name) == value, "%s is %r, not %r" % (name, values.get(name), value)
    assert re.fullmatch(r'"\d+\.\d+\.\d+\.\d+"', values.get("DisplayVersion", "")), values
    print("installed %d files, the Start-menu entry and the uninstall entry %s"
          % (len(installed), sorted(values)))

    # The Start-menu entry starts the installed program: its window shows,
    # and closing it ends the program with status 0.
    program = subprocess.Popen([wine_run, PREFIX, "--show", "start", "/wait", "/unix", SHORTCUT], env=env)
    window = wait_until(bool, lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE],
        stdout=subprocess.PIPE, text=True).stdout.split(), timeout=120, what="no window from the Start-menu entry")[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    subprocess.run(["xdotool", "key", "alt+F4"], check=True)
    assert program.wait(60) == 0, "the program ended with %s" % program.returncode
    settle(env)

    result = wine(os.path.join(FOLDER, "uninstall.exe"), "/S")
    settle(env)
    assert not os.path.exists(FOLDER), "left in Program Files: %s" % sorted(files_under(FOLDER))
    assert not os.path.exists(SHORTCUT), "the Start-menu entry is still there"
    # All that stays is the uninstaller's own copy, which it runs from the
    # temporary folder so that it can remove itself, and which Windows
    # deletes at the next restart (as every NSIS uninstaller does).
    new_files = sorted(files_under(PREFIX) - files_before)
    new_keys = sorted(registry_keys() - keys_before)
    stays = [f for f in new_files if not re.fullmatch(r"drive_c/users/[^/]+/Temp/~nsu\w*\.tmp/Un\.exe", f)]
    assert not stays and not new_keys, "left behind: files %s, registry keys %s" % (stays, new_keys)
    print("after uninstalling, new in the Wine configuration: %s" % new_files)
finally:
    end_wine(env)
    x_server.terminate()
    x_server.wait()
    shutil.rmtree(WORK, ignore_errors=True)
print("OK")
