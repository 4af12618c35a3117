#!/usr/bin/env python3
"""The tray icon comes back when the panel restarts, with no polling of the program's own.

Runs inside scripts/netns-run: an Xvfb server, one vtmessenger on it, and fake_tray (a
minimal notification area) started after the messenger, ended, and started again, as a
desktop's panel that comes late and then restarts. Each time the messenger's icon must ask
to be docked. Waits are deadlines for something to happen, never measurements.

    check_tray_restart.py VTMESSENGER FAKE_TRAY
"""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "office"))
import office  # noqa: E402

DEADLINE = 20


def wait_for(predicate, what):
    end = time.monotonic() + DEADLINE
    while not predicate():
        if time.monotonic() > end:
            raise SystemExit("FAIL: timed out waiting for " + what)
        time.sleep(0.05)


class Tray:
    def __init__(self, binary, env):
        self.proc = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE, text=True)
        self.lines = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.append(line.split())

    def docked(self):
        return any(w[:1] == ["docked"] for w in self.lines)

    def ready(self):
        return any(w[:1] == ["ready"] for w in self.lines)

    def stop(self):
        self.proc.kill()
        self.proc.wait()


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    messenger, fake_tray = sys.argv[1:]
    if not os.environ.get("NETNS_RUN"):
        raise SystemExit("run it inside scripts/netns-run")
    root = tempfile.mkdtemp(prefix="trayrestart-")
    # The X server picks a free display itself and names it once it takes connections: a
    # socket that merely exists may be another server's.
    ready, told = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(told), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(told,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(told)
    copy = None
    trays = []
    try:
        with os.fdopen(ready) as answer:
            started = select.select([answer], [], [], DEADLINE)[0]
            number = answer.readline().strip() if started else ""
        if not number:
            raise SystemExit("FAIL: the X server did not start")
        display = ":" + number
        bench_office = type("O", (), {"root": root})()
        copy = office.Copy(bench_office, 1, "PC1", "ann", "ANN")
        env = copy.environment()
        env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
        copy.process = subprocess.Popen([messenger], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        # Up: its own announcement came back and went into users.txt.
        wait_for(lambda: copy.users(), "the messenger's start")
        tray_env = dict(os.environ, DISPLAY=display)
        for what in ("a panel that comes after the program", "the panel restarted"):
            tray = Tray(fake_tray, tray_env)
            trays.append(tray)
            wait_for(tray.ready, "the tray to start")
            wait_for(tray.docked, "the icon in " + what)
            print("ok: the icon docked in " + what)
            tray.stop()
    finally:
        for tray in trays:
            if tray.proc.poll() is None:
                tray.stop()
        if copy and copy.process and copy.process.poll() is None:
            copy.process.kill()
            copy.process.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(root, ignore_errors=True)
    print("passed")


if __name__ == "__main__":
    main()
