#!/usr/bin/env python3
"""What a screen reader hears: the real accessibility tree of every window of the three programs.

Runs inside scripts/netns-run, in a private D-Bus session (dbus-run-session), with an Xvfb
server: the session bus starts the accessibility bus (at-spi-bus-launcher, at-spi2-registryd)
when it is first asked for it. For each program, atspi_windows shows all its windows and says
on standard output what a sighted person sees in them; this script reads the tree over the bus
with pyatspi, as a screen reader does, and fails on:

  - a top-level window that is not a frame (or a dialog, for a dialog box),
  - a control with an empty name, or two siblings of one role with one name,
  - a caption (button, check box, tab, frame) that the name does not begin with,
  - a label whose name is not the text it shows (a status line, a countdown; a label that
    shows nothing may carry the name of the frame it stands in),
  - a tooltip that is not the description,
  - a column of a list that is not on screen (a hidden column).

Then it steps each program through its states (the other tabs of the settings dialog, a new
status line, a countdown tick, a search result) and reads the changed windows again. Waits are
deadlines for something to happen, never measurements.

    check_atspi_tree.py ATSPI_WINDOWS [--dump] [PROGRAM ...]

--dump prints each window's tree as a screen reader hears it: role, name and description.
"""

import json
import os
import queue
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time

DEADLINE = 60  # a bound for a loaded machine, not a measurement
PROGRAMS = ("messenger", "cfgrelay", "logviewer")

# Roles a person reaches and acts on; each needs a name. Texts, pictures, panels, labels and
# list rows carry their own content.
NAMED_ROLES = {
    "push button", "check box", "radio button", "combo box", "spin button", "slider", "text",
    "list", "tree", "table", "tree table", "page tab", "menu item", "progress bar", "frame",
    "dialog", "toggle button",
}


def wait_for(predicate, what):
    end = time.monotonic() + DEADLINE
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > end:
            raise SystemExit("FAIL: timed out waiting for " + what)
        time.sleep(0.05)


class Windows:
    """One atspi_windows process and the states it tells of."""

    def __init__(self, binary, program, env):
        self.proc = subprocess.Popen([binary, program], env=env, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line)
        self.lines.put(None)

    def state(self):
        try:
            line = self.lines.get(timeout=DEADLINE)
        except queue.Empty:
            raise SystemExit("FAIL: atspi_windows said nothing in time")
        if line is None:
            raise SystemExit("FAIL: atspi_windows ended (status %s)" % self.proc.wait())
        return json.loads(line)

    def step(self):
        self.proc.stdin.write("step\n")
        self.proc.stdin.flush()
        return self.state()

    def stop(self):
        if self.proc.poll() is None:
            self.proc.stdin.close()
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def application(pyatspi, pid):
    """The program's application object on the bus, once it has registered."""
    desktop = pyatspi.Registry.getDesktop(0)
    # The list of applications is kept up to date by bus events, which nothing here waits
    # for: ask the registry afresh on every look.
    desktop.set_cache_mask(pyatspi.Atspi.Cache.NONE)
    desktop.clear_cache()
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
            # Its windows may have come since the last look.
            app.set_cache_mask(pyatspi.Atspi.Cache.NONE)
            app.clear_cache()
            if app.childCount > 0:
                return app
        except Exception:  # an application that went away while the list was read
            continue
    return None


class Node:
    """What the bus says of one accessible object."""

    def __init__(self, pyatspi, acc):
        self.acc = acc
        self.path = acc.path
        self.role = acc.getRoleName()
        self.name = acc.name or ""
        self.description = acc.description or ""
        states = acc.getState()
        self.showing = states.contains(pyatspi.STATE_SHOWING)
        self.children = []


def read_tree(pyatspi, acc, nodes):
    node = Node(pyatspi, acc)
    nodes[node.path] = node
    if node.showing:
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                node.children.append(read_tree(pyatspi, child, nodes))
    return node


def extents_width(pyatspi, acc):
    try:
        return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width
    except NotImplementedError:
        return 0


def check_tree(pyatspi, node, where, faults):
    here = "%s/%s %r" % (where, node.role, node.name)
    seen = {}
    for child in node.children:
        if not child.showing or child.role not in NAMED_ROLES:
            continue
        if not child.name.strip():
            faults.append("%s: a %s without a name" % (here, child.role))
            continue
        key = (child.role, child.name)
        seen[key] = seen.get(key, 0) + 1
        if seen[key] == 2:
            faults.append("%s: two %ss named %r" % (here, child.role, child.name))
    if node.role in ("table", "tree table", "tree", "list") and node.showing:
        # A column whose heading is not on screen is a hidden column.
        for child in node.children:
            if child.role in ("table column header", "column header") and \
                    extents_width(pyatspi, child.acc) <= 0:
                faults.append("%s: column %r is not on screen" % (here, child.name))
    for child in node.children:
        if child.showing:
            check_tree(pyatspi, child, here, faults)


def check_state(pyatspi, program, app, state, faults, dump):
    nodes = {}
    for window in state["windows"]:
        top = None
        for i in range(app.childCount):
            acc = app.getChildAtIndex(i)
            if acc is not None and acc.path == window["path"]:
                top = read_tree(pyatspi, acc, nodes)
        where = "%s: %r" % (program, window["title"])
        if top is None:
            faults.append(where + ": not a window of the application on the bus")
            continue
        if top.role not in ("frame", "dialog"):
            faults.append("%s: a top-level window with the role %s" % (where, top.role))
        if not top.name.strip():
            faults.append("%s: a window without a name" % where)
        elif top.name != window["title"]:
            faults.append("%s: named %r" % (where, top.name))
        check_tree(pyatspi, top, where, faults)
        if dump:
            print_tree(top, 0)
    for thing in state["things"]:
        node = nodes.get(thing["path"])
        shows = thing["shows"]
        if node is None:
            faults.append("%s: %r (%s) is on screen but not in the tree" %
                          (program, shows, thing["kind"]))
        elif thing["kind"] == "caption" and not node.name.strip().startswith(shows.strip()):
            faults.append("%s: a %s named %r shows %r" % (program, node.role, node.name, shows))
        elif thing["kind"] == "label" and shows and node.name != shows:
            faults.append("%s: a label named %r shows %r" % (program, node.name, shows))
        elif thing["kind"] == "tooltip" and node.description != shows:
            faults.append("%s: a %s %r described %r, its tooltip is %r" %
                          (program, node.role, node.name, node.description, shows))


def print_tree(node, depth):
    text = "  " * depth + "[%s] %r" % (node.role, node.name)
    if node.description:
        text += " (%s)" % node.description
    print(text)
    for child in node.children:
        if child.showing:
            print_tree(child, depth + 1)


def start_on_bus(pyatspi, binary, program, env):
    """Starts the program's windows and waits for it on the bus. Qt's bridge gives up
    registering when the bus does not answer within its own time (seen at a load of 100 on
    two cores), so a program that never shows up is started once more before that fails."""
    for attempt in (1, 2):
        windows = Windows(binary, program, env)
        state = windows.state()
        try:
            app = wait_for(lambda: application(pyatspi, windows.proc.pid),
                           program + " on the accessibility bus")
            return windows, state, app
        except SystemExit:
            windows.stop()
            if attempt == 2:
                raise
            print("%s: not on the accessibility bus in time, starting it again" % program)


def check_program(pyatspi, binary, program, env, dump):
    faults = []
    windows, state, app = start_on_bus(pyatspi, binary, program, env)
    try:
        # Every read goes to the program: a cached name would hide a change.
        app.set_cache_mask(pyatspi.Atspi.Cache.NONE)
        app.clear_cache()
        # The windows are on the bus once the application lists them all.
        paths = {w["path"] for w in state["windows"]}
        wait_for(lambda: paths <= {app.getChildAtIndex(i).path for i in range(app.childCount)},
                 program + "'s windows on the bus")
        while "done" not in state:
            check_state(pyatspi, program, app, state, faults, dump)
            state = windows.step()
    finally:
        windows.stop()
    return faults


def main():
    args = sys.argv[1:]
    dump = "--dump" in args
    args = [a for a in args if a != "--dump"]
    if not args:
        raise SystemExit(__doc__)
    binary, programs = args[0], args[1:] or list(PROGRAMS)
    if not os.environ.get("NETNS_RUN"):
        raise SystemExit("run it inside scripts/netns-run")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise SystemExit("run it inside a private D-Bus session (dbus-run-session)")
    import gi
    gi.require_version("Atspi", "2.0")
    import pyatspi
    from gi.repository import Atspi
    pyatspi.Atspi = Atspi

    root = tempfile.mkdtemp(prefix="atspi-")
    # The X server picks a free display itself and names it once it is ready, so that checks
    # running side by side never meet on one display.
    ready, told = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(told), "-screen", "0", "1366x768x24",
                             "-nolisten", "tcp"], pass_fds=(told,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(told)
    faults = []
    try:
        with os.fdopen(ready) as answer:
            started = select.select([answer], [], [], DEADLINE)[0]
            number = answer.readline().strip() if started else ""
        if not number:
            raise SystemExit("FAIL: the X server did not start")
        display = ":" + number
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", VTMESSENGER_HOME=root,
                   XDG_RUNTIME_DIR=root, HOME=root)
        env.pop("QT_ACCESSIBILITY", None)
        for program in programs:
            found = check_program(pyatspi, binary, program, env, dump)
            print("%s: %s" % (program, "%d faults" % len(found) if found else "ok"))
            faults += found
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(root, ignore_errors=True)
    for fault in faults:
        print("FAIL: " + fault)
    if faults:
        raise SystemExit(1)
    print("passed")


if __name__ == "__main__":
    main()
