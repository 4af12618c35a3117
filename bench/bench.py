#!/usr/bin/env python3
"""The messenger's benchmark driver: one table of figures and ratios against the targets.

Runs as the command of scripts/office-lan (bench/run sees to that): every program runs on a
workstation of the simulated office, and a tap (bench/tap.py) on a workstation of its own
hears every broadcast. Windows draw on an Xvfb server started here. The bare Qt reference
program is measured in the same run, so the ratios compare like with like on whatever the
machine is doing at the time.

Nothing here asserts a figure: the table says "met" or "NOT met" for each target and the
exit status only says whether every measurement could be taken.
"""

import argparse
import os
import random
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "office"))
import office  # noqa: E402  (the office harness: settings files, folders, environments)

TAP_WS = 250
# The second tap hears iptux, whose protocol (IP Messenger) has a port of its own.
IPTUX_TAP_WS = 251
# Further taps that send the latency messages in turn with the first.
LATENCY_TAP_WS = (252, 253)
IPTUX_PORT = 2425
IPTUX = shutil.which("iptux")  # None where it is not installed: its column says so
TICK_MS = 120.0
# The desk channel's port, as vtmessenger.conf sets it by default.
DESK_PORT = 4113
# The desk's key pair in its program folder.
DESK_KEY_FILES = ("desk-key.pem", "desk-cert.pem")
CRLF = "\r\n"


def now_ns():
    return time.monotonic_ns()


class Tap:
    """bench/tap.py on its own workstation: timed arrivals, and sending."""

    def __init__(self, ws=TAP_WS, ports=()):
        self.proc = subprocess.Popen(
            [office.ws_exec(), str(ws), sys.executable, os.path.join(HERE, "tap.py")]
            + [str(p) for p in ports],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
        self.cond = threading.Condition()
        self.arrivals = []  # (t_ns, ip, bytes)
        self.sent = []
        self.ready = False
        threading.Thread(target=self._read, daemon=True).start()
        with self.cond:
            if not self.cond.wait_for(lambda: self.ready, 20):
                raise RuntimeError("the tap did not start")

    def _read(self):
        for line in self.proc.stdout:
            w = line.split()
            with self.cond:
                if w[:1] == ["ready"]:
                    self.ready = True
                elif w[:1] == ["got"] and len(w) == 4:
                    data = b"" if w[3] == "-" else bytes.fromhex(w[3])
                    self.arrivals.append((int(w[1]), w[2], data))
                elif w[:1] == ["sent"]:
                    self.sent.append(int(w[1]))
                self.cond.notify_all()

    def mark(self):
        with self.cond:
            return len(self.arrivals)

    def wait_from(self, ip, prefix, start_index, timeout=60):
        """Time of the first datagram from ip starting with prefix, at or after start_index."""
        def find():
            for t, src, data in self.arrivals[start_index:]:
                if src == ip and data.startswith(prefix):
                    return t
            return None
        with self.cond:
            found = self.cond.wait_for(find, timeout)
        if not found:
            raise RuntimeError("no datagram %r from %s" % (prefix, ip))
        return found

    def send(self, text):
        with self.cond:
            before = len(self.sent)
        self.proc.stdin.write("send %s\n" % text.encode(office.CODEPAGE).hex())
        self.proc.stdin.flush()
        with self.cond:
            self.cond.wait_for(lambda: len(self.sent) > before, 10)
            return self.sent[before]

    def close(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
            self.proc.wait(5)
        except (OSError, subprocess.TimeoutExpired):
            self.proc.kill()


class Xvfb:
    def __init__(self):
        self.display = ":%d" % random.randint(300, 900)
        self.proc = subprocess.Popen(
            ["Xvfb", self.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        sock = "/tmp/.X11-unix/X" + self.display[1:]
        end = time.monotonic() + 20
        while not os.path.exists(sock):
            if time.monotonic() > end or self.proc.poll() is not None:
                raise RuntimeError("Xvfb did not start")
            time.sleep(0.02)

    def close(self):
        self.proc.terminate()
        self.proc.wait()


# --- /proc readings -------------------------------------------------------------------------

def rss_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def thread_counters(pid):
    """{thread id: (CPU ns, voluntary context switches)} of every thread. A thread switches
    voluntarily each time it goes to sleep, so these count its wakeups; the involuntary ones
    are the scheduler taking the processor away, which a loaded machine does at any time."""
    out = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, tid)) as f:
                cpu = int(f.read().split()[0])
            switches = 0
            with open("/proc/%d/task/%s/status" % (pid, tid)) as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches"):
                        switches += int(line.split()[1])
            out[tid] = (cpu, switches)
        except (FileNotFoundError, ProcessLookupError):
            pass
    return out


def counters_between(before, after):
    """CPU ns and switches spent between two readings: a thread's growth, or all of a thread
    that started meanwhile. A thread that ended meanwhile (a pool's thread expiring) woke up
    at least to end: it counts one switch; its processor time is not seen."""
    cpu = switches = 0
    for tid, (c1, s1) in after.items():
        c0, s0 = before.get(tid, (0, 0))
        cpu += c1 - c0
        switches += s1 - s0
    switches += sum(1 for tid in before if tid not in after)
    return cpu, switches


# --- Programs on workstations ---------------------------------------------------------------

class Program:
    """One program on workstation ws with its own folder and environment."""

    def __init__(self, root, ws, argv, env, folder):
        self.ws = ws
        self.ip = "10.98.0.%d" % ws
        self.folder = folder
        self.out = open(os.path.join(folder, "output.txt"), "ab")
        self.spawned = now_ns()
        self.stamp = os.path.join(folder, "exec-time.ns")
        # The clock is read right before the program's exec, on its workstation: entering
        # the namespaces costs far more than a program's start and is no part of it.
        stamper = ("import os, sys, time\n"
                   "open(sys.argv[1], 'w').write(str(time.monotonic_ns()))\n"
                   "os.execv(sys.argv[2], sys.argv[2:])\n")
        self.proc = subprocess.Popen(
            [office.ws_exec(), str(ws), sys.executable, "-c", stamper, self.stamp] + argv,
            env=env, stdin=subprocess.DEVNULL, stdout=self.out, stderr=subprocess.STDOUT)

    @property
    def started(self):
        """The monotonic time of the program's exec (its spawn time until that is known)."""
        try:
            with open(self.stamp) as f:
                return int(f.read())
        except (FileNotFoundError, ValueError):
            return self.spawned

    @property
    def pid(self):
        return self.proc.pid

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.out.close()


class Bench:
    def __init__(self, args):
        self.args = args
        self.root = tempfile.mkdtemp(prefix="vtbench-")
        self.next_ws = 1
        self.xvfb = Xvfb()
        self.tap = Tap()
        self.iptux_tap = None
        self.desk_keys = {}

    def close(self):
        self.tap.close()
        if self.iptux_tap:
            self.iptux_tap.close()
        self.xvfb.close()
        # VT_BENCH_KEEP=1 keeps the copies' folders (their output.txt, users.txt, logs).
        if os.environ.get("VT_BENCH_KEEP") == "1":
            print("bench: the copies' folders are kept in %s" % self.root, file=sys.stderr)
        else:
            shutil.rmtree(self.root, ignore_errors=True)

    def workstation(self):
        ws = self.next_ws
        self.next_ws += 1
        if self.next_ws >= TAP_WS:
            self.next_ws = 1
        return ws

    def start_bare(self):
        ws = self.workstation()
        folder = os.path.join(self.root, "bare%d" % ws)
        os.makedirs(folder, exist_ok=True)
        env = dict(os.environ, DISPLAY=self.xvfb.display, QT_QPA_PLATFORM="xcb",
                   HOME=folder, XDG_RUNTIME_DIR=folder)
        return Program(self.root, ws, [self.args.bare], env, folder)

    def messenger_copy(self, ws, name, shown=True, computer=None, prepare=None, keys=True):
        """A vtmessenger copy on ws with a prepared settings.txt (none when name is None: a
        first start) and vtmessenger.conf; returns (office.Copy, environment). With `keys` a
        copy that is not on its first start finds a desk key pair, as after its first start
        (making one is part of a first start only)."""
        bench_office = type("O", (), {"root": self.root})()
        copy = office.Copy(bench_office, ws, computer or "WS%d" % ws, "user%d" % ws, name)
        with open(copy.file("vtmessenger.conf"), "w") as f:
            f.write(office_conf(not self.args.datagram_only))
        if keys and name is not None:
            for file, data in self.desk_keys.items():
                fd = os.open(copy.file(file), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
                with os.fdopen(fd, "wb") as f:
                    f.write(data)
        if prepare:
            prepare(copy.folder)
        env = copy.environment()
        if shown:
            env.update(DISPLAY=self.xvfb.display, QT_QPA_PLATFORM="xcb")
        return copy, env

    def start_iptux(self, first=False):
        """iptux (a GTK LAN messenger packaged by Debian) on a workstation of its own, with a
        home of its own: what a user might run instead. `first`: the home is made anew (its
        first start); otherwise it keeps what the runs before left there."""
        ws = self.workstation()
        folder = os.path.join(self.root, "iptux-home")
        if first:
            shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder, mode=0o700, exist_ok=True)
        env = dict(os.environ, DISPLAY=self.xvfb.display, HOME=folder, XDG_RUNTIME_DIR=folder,
                   XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   XDG_DATA_HOME=os.path.join(folder, "data"),
                   XDG_CACHE_HOME=os.path.join(folder, "cache"), NO_AT_BRIDGE="1")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        return Program(self.root, ws, [IPTUX], env, folder)

    def launch_iptux(self, first=False):
        """iptux started; the time to its first datagram as the second tap hears it."""
        if self.iptux_tap is None:
            self.iptux_tap = Tap(IPTUX_TAP_WS, (IPTUX_PORT, IPTUX_PORT + 1))
        mark = self.iptux_tap.mark()
        prog = self.start_iptux(first)
        t = self.iptux_tap.wait_from(prog.ip, b"", mark)
        return prog, (t - prog.started) / 1e6

    def stop_iptux(self, prog):
        """Ends iptux as a user's logout does (SIGTERM), so that it keeps its settings for the
        next start; killed if it does not end."""
        prog.proc.terminate()
        try:
            prog.proc.wait(10)
        except subprocess.TimeoutExpired:
            pass
        prog.stop()

    def make_desk_keys(self):
        """A desk key pair made by the program itself, for the copies' normal starts."""
        self.desk_keys = {}
        if self.args.datagram_only:
            return
        mark = self.tap.mark()
        prog = self.start_messenger(name="KEYS", shown=False)
        prog.mark = mark
        self.started(prog, b"***")
        files = [os.path.join(prog.folder, f) for f in DESK_KEY_FILES]
        end = time.monotonic() + 30
        while not all(os.path.exists(f) for f in files) and time.monotonic() < end:
            time.sleep(0.05)
        prog.stop()
        for path in files:
            with open(path, "rb") as f:
                self.desk_keys[os.path.basename(path)] = f.read()

    def start_messenger(self, name="BENCH", shown=True, prepare=None):
        ws = self.workstation()
        # A fresh folder each time: a workstation number may come round again.
        self.root_ws = os.path.join(self.root, "ws%d" % ws)
        shutil.rmtree(self.root_ws, ignore_errors=True)
        copy, env = self.messenger_copy(ws, name, shown, prepare=prepare)
        prog = Program(self.root, ws, [self.args.messenger], env, copy.folder)
        prog.identity = copy.identity
        prog.name = copy.name
        return prog

    # --- Measurements ------------------------------------------------------------------------

    def started(self, prog, prefix):
        mark = 0 if not hasattr(prog, "mark") else prog.mark
        t = self.tap.wait_from(prog.ip, prefix, mark)
        return (t - prog.started) / 1e6

    def settle(self, seconds=1.5):
        time.sleep(seconds)

    def launch(self, kind, prepare=None, name="BENCH"):
        mark = self.tap.mark()
        prog = (self.start_bare() if kind == "bare"
                else self.start_messenger(name=name, prepare=prepare))
        prog.mark = mark
        prefix = b"***"
        ms = self.started(prog, prefix)
        return prog, ms

    def idle(self, prog, seconds):
        before = thread_counters(prog.pid)
        time.sleep(seconds)
        cpu, switches = counters_between(before, thread_counters(prog.pid))
        return cpu / 1e6, switches

    def log_path(self, prog):
        return os.path.join(prog.folder, "logs", "logtemp.txt")

    def msg_from_count(self, prog):
        text = office.read_text(self.log_path(prog)) or ""
        return text.count("Msg from ")

    def message(self, prog, i):
        return "[BENCH\\TAP]%sTAP> bench message %d" % (prog.identity, i)

    def latency(self, prog, count):
        """Sends `count` messages one by one; the time from each send until its "Msg from"
        entry is in the log, polled every millisecond."""
        samples = []
        path = self.log_path(prog)
        seen = self.msg_from_count(prog)
        # The copy takes only so many messages from one address (a burst, then one every
        # few seconds) and drops the rest as a flood: the messages take turns among taps on
        # workstations of their own, so that every one of them counts.
        senders = [self.tap] + [Tap(ws) for ws in LATENCY_TAP_WS]
        try:
            for i in range(count):
                samples.append(self._one_latency(prog, senders[i % len(senders)], i, path, seen))
                seen += 1
        finally:
            for tap in senders[1:]:
                tap.close()
        return samples

    def _one_latency(self, prog, tap, i, path, seen):
        """ms from sending message i from tap until prog's log has more than `seen` entries."""
        size = os.path.getsize(path) if os.path.exists(path) else -1
        t_sent = tap.send(self.message(prog, i))
        end = time.monotonic() + 10
        while True:
            try:
                new_size = os.path.getsize(path)
            except FileNotFoundError:
                new_size = -1
            if new_size != size:
                size = new_size
                if self.msg_from_count(prog) > seen:
                    t_seen = now_ns()
                    break
            if time.monotonic() > end:
                raise RuntimeError("message %d never reached the log" % i)
            time.sleep(0.001)
        # A random pause so that arrivals fall at any phase of everything else.
        time.sleep(0.15 + random.random() * 0.15)
        return (t_seen - t_sent) / 1e6

    def shown_windows(self, prog):
        """Message windows shown: "Msg from" entries of the messenger's log, "window N" lines
        of the bare reference."""
        if hasattr(prog, "identity"):
            return self.msg_from_count(prog)
        prog.out.flush()
        text = office.read_text(os.path.join(prog.folder, "output.txt")) or ""
        return text.count("window ")

    def open_windows(self, prog, count):
        """`count` messages to prog, each opening a window of its own (the bare reference
        opens a plain window of a message window's size for each)."""
        base = self.shown_windows(prog)
        identity = getattr(prog, "identity", "[BENCH\\BARE]")
        for i in range(count):
            self.tap.send("[BENCH\\TAP]%sTAP> bench message %d" % (identity, 1000 + i))
        end = time.monotonic() + 30
        while self.shown_windows(prog) < base + count:
            if time.monotonic() > end:
                raise RuntimeError("the message windows did not all open")
            time.sleep(0.02)


def percentile(values, p):
    ordered = sorted(values)
    k = (len(ordered) - 1) * p / 100.0
    lo = int(k)
    hi = min(lo + 1, len(ordered) - 1)
    return ordered[lo] + (ordered[hi] - ordered[lo]) * (k - lo)


def big_log(folder, megabytes):
    """A logtemp.txt as a crashed run leaves it: stamped message entries, CR LF lines."""
    logs = os.path.join(folder, "logs")
    os.makedirs(logs, exist_ok=True)
    entry = ("12-11-26:09:15a:Msg from  BOB\t" + CRLF + "Patient arrived? Room %d" + CRLF + "---")
    target = megabytes * 1024 * 1024
    lines = []
    size = 0
    i = 0
    while size < target:
        line = entry % (i % 7)
        lines.append(line)
        size += len(line) + 2
        i += 1
    with open(os.path.join(logs, "logtemp.txt"), "wb") as f:
        f.write((CRLF.join(lines) + CRLF).encode(office.CODEPAGE))


# --- The office model -----------------------------------------------------------------------

def presence_sender(data):
    """The identity of an announcement or reply, else None."""
    if data[:3] in (b"***", b"**-"):
        text = data[3:].decode(office.CODEPAGE, errors="replace")
        return text.split("=", 1)[0]
    return None


def model_time(trace, starts, identities, t0):
    """The ideal copy of the same protocol: each copy hears every datagram of the trace from
    its own announcement on and handles one per 120 ms tick, the timer started by an arrival
    into an empty queue. Returns the seconds from t0 until every copy has handled a presence
    datagram of each of the N identities."""
    tick = int(TICK_MS * 1e6)
    everyone = set(identities)
    finish = 0
    # Decoded once: an office of 200 records some 100,000 datagrams.
    senders = [(t, presence_sender(d)) for t, _ip, d in trace]
    for ident, start in zip(identities, starts):
        heard = [entry for entry in senders if entry[0] >= start]
        known = set()
        queue = []
        clock = None
        i = 0
        done = None
        while done is None and (i < len(heard) or queue):
            if not queue:
                t, who = heard[i]
                i += 1
                queue.append(who)
                clock = t + tick
            while i < len(heard) and heard[i][0] <= clock:
                queue.append(heard[i][1])
                i += 1
            who = queue.pop(0)
            if who:
                known.add(who)
                if everyone <= known:
                    done = clock
                    break
            if queue:
                clock += tick
        if done is None:
            return None
        finish = max(finish, done)
    return (finish - t0) / 1e9


def pss_kb(pid):
    """The proportional set size: the program's own pages, and its share of the pages it
    shares with others (libraries, and for copies of one program, each other)."""
    try:
        with open("/proc/%d/smaps_rollup" % pid) as f:
            for line in f:
                if line.startswith("Pss:"):
                    return int(line.split()[1])
    except (FileNotFoundError, ProcessLookupError, PermissionError):
        pass
    return 0


def socket_drops(pid, port=4111):
    """Datagrams the kernel dropped at the full receive buffer of pid's socket on port (in
    the network namespace of pid's workstation)."""
    total = 0
    try:
        with open("/proc/%d/net/udp" % pid) as f:
            next(f)
            for line in f:
                w = line.split()
                if len(w) >= 13 and int(w[1].split(":")[1], 16) == port:
                    total += int(w[12])
    except (FileNotFoundError, ProcessLookupError, StopIteration):
        pass
    return total


def backlog_drops():
    """Datagrams the kernel dropped at the full backlog of a processor, all processors of the
    machine together (net.core.netdev_max_backlog; the simulated LAN passes through it
    unless its cables have queues of their own, and so may anything else the machine runs)."""
    total = 0
    with open("/proc/net/softnet_stat") as f:
        for line in f:
            total += int(line.split()[1], 16)
    return total


def receive_drops(pid, prefix):
    """Packets dropped on receipt by the interfaces whose name starts with prefix, in the
    network namespace of pid (a cable's queue that was full)."""
    total = 0
    try:
        with open("/proc/%d/net/dev" % pid) as f:
            for line in list(f)[2:]:
                name, counters = line.split(":", 1)
                if name.strip().startswith(prefix):
                    total += int(counters.split()[3])
    except (FileNotFoundError, ProcessLookupError):
        pass
    return total


def send_failures(pid):
    """Datagrams the kernel of pid's workstation could not send (UdpSndbufErrors: no buffer,
    or no neighbour entry to send by), though the program's send reported success."""
    try:
        with open("/proc/%d/net/snmp" % pid) as f:
            rows = [line.split() for line in f if line.startswith("Udp:")]
        return int(rows[1][rows[0].index("SndbufErrors")])
    except (FileNotFoundError, ProcessLookupError, IndexError, ValueError):
        return 0


def switch_pid():
    """The process that holds the switch's namespace (scripts/office-lan), or None."""
    try:
        with open(os.path.join(os.environ["OFFICE_LAN_DIR"], "switch", "pid")) as f:
            return int(f.read())
    except (KeyError, OSError, ValueError):
        return None


def desk_links(pid, port=DESK_PORT):
    """Established TCP connections of the desk channel in the network namespace of pid's
    workstation (one copy per workstation): accepted on the desk port or made to one."""
    links = 0
    try:
        with open("/proc/%d/net/tcp" % pid) as f:
            next(f)
            for line in f:
                w = line.split()
                if len(w) < 4 or w[3] != "01":  # 01: ESTABLISHED
                    continue
                local, remote = (int(a.split(":")[1], 16) for a in w[1:3])
                if port in (local, remote):
                    links += 1
    except (FileNotFoundError, ProcessLookupError, StopIteration):
        pass
    return links


# The kinds of the program's drop report, each by the words that name it.
DROP_KINDS = (("presence", re.compile(r"(\d+) presence datagram\(s\)")),
              ("messages", re.compile(r"(\d+) message\(s\) for this copy")),
              ("flood", re.compile(r"(\d+) message\(s\) from an address over its share")),
              ("unwanted", re.compile(r"(\d+) not for this copy")))
DESK_CLOSED = re.compile(r"desk link with \S+ closed: (.*)")


def queue_drops(folder):
    """{kind: count} of the drop reports in a copy's diagnostics. The first drop is reported
    at once, later ones at most once a minute, so a count may be short but a kind that was
    dropped at all is never missed."""
    text = office.read_text(os.path.join(folder, "output.txt")) or ""
    counts = {kind: 0 for kind, _ in DROP_KINDS}
    for line in text.splitlines():
        if "dropped on arrival" not in line:
            continue
        for kind, pattern in DROP_KINDS:
            m = pattern.search(line)
            if m:
                counts[kind] += int(m.group(1))
    return counts


def desk_closures(folder):
    """{reason: count} of the desk links a copy reported closed (a refusal, a timeout)."""
    text = office.read_text(os.path.join(folder, "output.txt")) or ""
    reasons = {}
    for m in DESK_CLOSED.finditer(text):
        reasons[m.group(1).strip()] = reasons.get(m.group(1).strip(), 0) + 1
    return reasons


class OfficeRun:
    """The figures of one office: seconds until every users.txt was full (None: not within
    the deadline), the model's seconds, the datagrams, and per copy its memory and drops."""

    def __init__(self, n):
        self.n = n
        self.real = self.model = None
        self.setup_s = 0.0  # making the workstations, before the clock starts
        self.datagrams = 0
        self.done_s = []  # per copy: seconds from the start until its users.txt was full
        self.rss_mb = []
        self.pss_mb = []
        self.complete = 0  # copies whose users.txt lists everybody
        self.drops = {kind: 0 for kind, _ in DROP_KINDS}
        self.copies_dropping_presence = 0
        self.socket_drops = 0
        self.tap_drops = 0  # the tap's own: its trace (and so the model) misses these
        self.backlog_drops = 0  # the machine's shared backlog, during the run
        self.cable_drops = 0  # full queues of the cables, at the desks' and the switch's end
        self.switch_drops_before = 0
        self.send_failures = 0  # datagrams the copies' kernels could not send
        self.links = []  # per copy: desk links established when the office was complete
        self.closures = {}  # desk links closed, by reason
        self.cpu_s = 0.0  # processor time of all copies together
        self.elapsed_s = 0.0  # from the start until the figures were taken


def make_workstations(bench, numbers):
    """Creates the workstations before the office starts: making a namespace and its cable
    takes a good part of a second on a loaded machine, one after another under the office's
    lock, and is no part of the copies' start."""
    t = time.monotonic()
    for ws in numbers:
        subprocess.run([office.ws_exec(), str(ws), "true"], check=True)
    return time.monotonic() - t


def office_conf(desk_channel):
    """vtmessenger.conf of an office copy: the product's default desk channel (TLS on the desk
    port, a link to each Linux desk heard), or none, as a Windows copy speaks."""
    if desk_channel:
        return "[network]\ndesk-port=%d\n" % DESK_PORT
    return office.DATAGRAM_ONLY_CONF


def start_office(bench, n):
    copies = []
    for k in range(n):
        ws = 1 + k
        shutil.rmtree(os.path.join(bench.root, "ws%d" % ws), ignore_errors=True)
        # Each desk of an office has a key of its own: the copies make theirs.
        copy, env = bench.messenger_copy(ws, "USER %d" % ws, shown=False, keys=False)
        prog = Program(bench.root, ws, [bench.args.messenger], env, copy.folder)
        prog.identity = copy.identity
        prog.copy = copy
        copies.append(prog)
    return copies


def wait_for_office(copies, n, t0, deadline):
    """{copy: ns from t0 until its users.txt listed all n}, for those that did in time. Each
    pending users.txt is looked at every 0.1 s (fine against seconds, and little reading
    beside 200 busy copies)."""
    done = {}
    end = time.monotonic() + deadline
    while len(done) < len(copies) and time.monotonic() < end:
        for p in copies:
            if p not in done and p.proc.poll() is None and len(p.copy.users()) >= n:
                done[p] = now_ns() - t0
        if any(p.proc.poll() is not None for p in copies if p not in done):
            break  # a copy ended: it can never complete
        time.sleep(0.1)
    return done


def office_figures(bench, run, copies, n, mark, t0):
    """The memory and desk links when the office is complete (or at the deadline), then the
    drops of the whole run, and the model's time for the recorded trace."""
    for p in copies:
        if p.proc.poll() is not None:
            continue
        run.rss_mb.append(rss_kb(p.pid) / 1024.0)
        run.pss_mb.append(pss_kb(p.pid) / 1024.0)
        run.socket_drops += socket_drops(p.pid)
        run.send_failures += send_failures(p.pid)
        run.links.append(desk_links(p.pid))
        run.cpu_s += sum(c for c, _ in thread_counters(p.pid).values()) / 1e9
    run.tap_drops = socket_drops(bench.tap.proc.pid)
    run.backlog_drops = backlog_drops() - run.backlog_drops
    run.cable_drops = sum(receive_drops(p.pid, "eth") for p in copies if p.proc.poll() is None)
    if switch_pid():
        run.cable_drops += receive_drops(switch_pid(), "ws") - run.switch_drops_before
    run.complete = sum(1 for p in copies if len(p.copy.users()) >= n)
    with bench.tap.cond:
        trace = list(bench.tap.arrivals[mark:])
    starts = []
    for p in copies:
        t = next((t for t, ip, d in trace if ip == p.ip and d.startswith(b"***")), None)
        starts.append(t if t is not None else t0)
    for p in copies:
        p.stop()
        drops = queue_drops(p.folder)
        for kind, count in drops.items():
            run.drops[kind] += count
        if drops["presence"]:
            run.copies_dropping_presence += 1
        for why, count in desk_closures(p.folder).items():
            run.closures[why] = run.closures.get(why, 0) + count
    run.model = model_time(trace, starts, [p.identity for p in copies], t0)
    run.datagrams = len(trace)


def run_office(bench, n, deadline):
    """N copies started together; seconds until every users.txt lists all N, and the model's
    time for the datagram trace of the same run."""
    run = OfficeRun(n)
    run.setup_s = make_workstations(bench, range(1, n + 1))
    mark = bench.tap.mark()
    run.backlog_drops = backlog_drops()
    run.switch_drops_before = receive_drops(switch_pid(), "ws") if switch_pid() else 0
    t0 = now_ns()
    copies = start_office(bench, n)
    done = wait_for_office(copies, n, t0, deadline)
    run.done_s = sorted(ns / 1e9 for ns in done.values())
    if len(done) == n:
        run.real = run.done_s[-1]
    run.elapsed_s = (now_ns() - t0) / 1e9
    office_figures(bench, run, copies, n, mark, t0)
    bench.next_ws = n + 1
    return run


# --- The table ------------------------------------------------------------------------------

class Table:
    def __init__(self):
        self.rows = []
        self.verdicts = []

    def row(self, what, bare, vt, ratio, target, met, peer="-"):
        self.rows.append((what, bare, peer, vt, ratio, target, met))

    def show(self):
        head = ("measure", "bare Qt", "iptux", "vtmessenger", "ratio", "target", "verdict")
        widths = [max(len(str(r[i])) for r in self.rows + [head]) for i in range(7)]
        line = "  ".join("%-*s" % (widths[i], head[i]) for i in range(7))
        print(line)
        print("-" * len(line))
        for r in self.rows:
            verdict = "-" if r[6] is None else ("met" if r[6] else "NOT met")
            cells = list(r[:6]) + [verdict]
            print("  ".join("%-*s" % (widths[i], cells[i]) for i in range(7)))


def fmt(v, unit, digits=1):
    return "n/a" if v is None else ("%.*f %s" % (digits, v, unit))


def ratio(a, b):
    return None if a is None or b in (None, 0) else a / b


def rfmt(r):
    return "n/a" if r is None else "%.2fx" % r


def min_med_max(values, unit, digits=1):
    if not values:
        return "n/a"
    return "%.*f / %.*f / %.*f %s" % (digits, min(values), digits, statistics.median(values),
                                      digits, max(values), unit)


def first_iptux_start(bench):
    """iptux started with a new home; ms to its first datagram."""
    prog, ms = bench.launch_iptux(first=True)
    bench.settle()
    bench.stop_iptux(prog)
    return ms


def single_programs(bench, args, table):
    """Rows 1-5: one program at a time against the references measured in the same run."""
    runs = 1 if args.quick else 5
    idle_s = 5 if args.quick else 30
    samples = 20 if args.quick else 200
    # 1-4: start, memory with the main window and with ten message windows, idle; the
    # programs take turns, medians of `runs` starts each. iptux, where it is installed, takes
    # its turn too (its start, memory and idle; it opens no windows for messages).
    kinds = ("bare", "iptux", "vt") if IPTUX else ("bare", "vt")
    starts = {kind: [] for kind in kinds}
    rss = {kind: [] for kind in kinds}
    rss10 = {"bare": [], "vt": []}
    idle = {}
    latency = []
    # iptux's first start (a new home) comes first, so that its turns below are normal starts.
    iptux_first = [first_iptux_start(bench)] if IPTUX else []
    for r in range(runs):
        for kind in kinds:
            prog, ms = bench.launch_iptux() if kind == "iptux" else bench.launch(kind)
            starts[kind].append(ms)
            bench.settle()
            rss[kind].append(rss_kb(prog.pid) / 1024.0)
            if r == 0:
                # The start-up's last screen work (the first network monitor tick puts
                # the caption on the status line) is over after 5 s; idle starts then.
                # The reference has no such tick: a quick run measures it at once.
                if kind != "bare" or not args.quick:
                    bench.settle(5.5)
                idle[kind] = bench.idle(prog, idle_s)
                if kind == "vt":
                    latency = bench.latency(prog, samples)
            if kind != "iptux":
                bench.open_windows(prog, 10)
                bench.settle()
                rss10[kind].append(rss_kb(prog.pid) / 1024.0)
            bench.stop_iptux(prog) if kind == "iptux" else prog.stop()
    med = {what: {kind: statistics.median(v[kind]) for kind in v}
           for what, v in (("start", starts), ("rss", rss), ("rss10", rss10))}
    peer = lambda what, unit, digits=1: (fmt(med[what]["iptux"], unit, digits) if IPTUX
                                         else "not installed")

    r = ratio(med["start"]["vt"], med["start"]["bare"])
    table.row("start to first datagram (median of %d)" % runs,
              fmt(med["start"]["bare"], "ms", 1), fmt(med["start"]["vt"], "ms", 1),
              rfmt(r), "<= 1.10x", r is not None and r <= 1.1, peer("start", "ms"))
    table.row("  min / median / max", min_med_max(starts["bare"], "ms"),
              min_med_max(starts["vt"], "ms"),
              "fastest " + rfmt(ratio(min(starts["vt"]), min(starts["bare"]))), "", None,
              min_med_max(starts.get("iptux"), "ms"))
    r = ratio(med["rss"]["vt"], med["rss"]["bare"])
    table.row("RSS, main window", fmt(med["rss"]["bare"], "MB"), fmt(med["rss"]["vt"], "MB"),
              rfmt(r), "<= 1.12x", r is not None and r <= 1.12, peer("rss", "MB"))
    r = ratio(med["rss10"]["vt"], med["rss10"]["bare"])
    table.row("RSS, ten message windows (bare: ten plain windows)",
              fmt(med["rss10"]["bare"], "MB"), fmt(med["rss10"]["vt"], "MB"), rfmt(r),
              "<= 1.15x", r is not None and r <= 1.15)
    per = {kind: (med["rss10"][kind] - med["rss"][kind]) / 10.0 for kind in ("bare", "vt")}
    table.row("  of which one window", fmt(per["bare"], "MB", 2), fmt(per["vt"], "MB", 2),
              rfmt(ratio(per["vt"], per["bare"])), "", None)
    # Scaled to 30 s so that a short run reads against the same targets.
    scale = 30.0 / idle_s
    note = "" if idle_s == 30 else " (from %d s)" % idle_s
    (bare_cpu, bare_wake), (vt_cpu, vt_wake) = idle["bare"], idle["vt"]
    peer_cpu, peer_wake = idle.get("iptux", (None, None))
    table.row("idle 30 s: CPU, 7 s after start" + note, fmt(bare_cpu * scale, "ms", 2),
              fmt(vt_cpu * scale, "ms", 2), "", "<= 0.2 ms", vt_cpu * scale <= 0.2,
              fmt(None if peer_cpu is None else peer_cpu * scale, "ms", 2))
    table.row("idle 30 s: wakeups, 7 s after start" + note, "%.0f" % (bare_wake * scale),
              "%.0f" % (vt_wake * scale), "", "<= 6", vt_wake * scale <= 6,
              "n/a" if peer_wake is None else "%.0f" % (peer_wake * scale))
    per_wake = lambda cpu, wake: "n/a" if not wake else "%.0f us" % (cpu * 1000.0 / wake)
    table.row("idle: CPU per wakeup", per_wake(bare_cpu, bare_wake),
              per_wake(vt_cpu, vt_wake), "", "a few us", None, per_wake(peer_cpu, peer_wake))
    p99 = percentile(latency, 99)
    table.row("datagram to \"Msg from\", p99 (n=%d)" % len(latency), "",
              fmt(p99, "ms"), "median %.1f ms" % statistics.median(latency),
              "<= %.0f ms" % (TICK_MS + 4), p99 <= TICK_MS + 4)
    # The first ten messages each open a window of their own, the rest refill the
    # oldest one: the two parts tell the tick from the cost of a window's first showing.
    first, rest = latency[:10], latency[10:]
    table.row("  of which the first ten (new windows), max", "", fmt(max(first), "ms"),
              "median %.1f ms" % statistics.median(first), "", None)
    if rest:
        table.row("  of which the rest (window reused), p99", "",
                  fmt(percentile(rest, 99), "ms"),
                  "median %.1f ms" % statistics.median(rest), "", None)

    # A first start (no settings.txt: the name box answered with the default, every file
    # written anew) against the normal start above.
    first_starts = []
    for _ in range(1 if args.quick else 3):
        prog, ms = bench.launch("vt", name=None)
        first_starts.append(ms)
        prog.stop()
    if IPTUX and not args.quick:
        iptux_first += [first_iptux_start(bench) for _ in range(2)]
    r = ratio(statistics.median(first_starts), med["start"]["vt"])
    table.row("first start to first datagram", fmt(med["start"]["vt"], "ms", 1) + " (normal)",
              min_med_max(first_starts, "ms"), rfmt(r) + " of normal", "", None,
              min_med_max(iptux_first, "ms") if IPTUX else "not installed")

    # 5: a 10 MB logtemp.txt left by a crash.
    vt_start, vt_rss = med["start"]["vt"], med["rss"]["vt"]
    rec_starts, rec_rss = [], []
    for _ in range(1 if args.quick else 3):
        prog, ms = bench.launch("vt", prepare=lambda folder: big_log(folder, 10))
        rec_starts.append(ms)
        bench.settle()
        rec_rss.append(rss_kb(prog.pid) / 1024.0)
        prog.stop()
    rs, rm = statistics.median(rec_starts), statistics.median(rec_rss)
    r = ratio(rs, vt_start)
    table.row("10 MB logtemp.txt: start", fmt(vt_start, "ms", 0) + " (normal)",
              fmt(rs, "ms", 0), rfmt(r), "<= 2.00x", r is not None and r <= 2.0)
    table.row("10 MB logtemp.txt: RSS above normal", fmt(vt_rss, "MB") + " (normal)",
              fmt(rm, "MB"), "+%.1f MB" % (rm - vt_rss), "<= +5 MB", rm - vt_rss <= 5)


def office_rows(table, run, args):
    """The rows of one office: its time against the model, what was dropped and where, the
    desk channel, processor time and memory."""
    n = run.n
    r = ratio(run.real, run.model)
    table.row("office N=%d until all users.txt full (%d datagrams)" % (n, run.datagrams),
              fmt(run.model, "s", 2) + " (model)", fmt(run.real, "s", 2), rfmt(r),
              "<= 1.10x", r is not None and r <= 1.1, "-")
    if run.done_s:
        table.row("  N=%d: each copy full, first / median / last" % n, "",
                  min_med_max(run.done_s, "s", 2),
                  "workstations made in %.0f s before" % run.setup_s, "", None)
    table.row("  N=%d: copies complete, presence dropped at the bound" % n, "",
              "%d of %d, %d" % (run.complete, n, run.drops["presence"]),
              "in %d copies" % run.copies_dropping_presence, "all, 0",
              run.complete == n and run.drops["presence"] == 0)
    table.row("  N=%d: dropped: messages, flood, not for the copy" % n, "",
              "%d, %d, %d" % (run.drops["messages"], run.drops["flood"],
                              run.drops["unwanted"]), "", "0, 0, any",
              run.drops["messages"] == 0 and run.drops["flood"] == 0)
    table.row("  N=%d: kernel drops at full sockets: copies, tap" % n, "",
              "%d, %d" % (run.socket_drops, run.tap_drops), "", "0, 0",
              run.socket_drops == 0 and run.tap_drops == 0)
    queues = os.environ.get("OFFICE_LAN_LARGE") == "1"
    table.row("  N=%d: LAN drops: not sent, cable queues, machine backlog" % n, "",
              "%d, %d, %d" % (run.send_failures, run.cable_drops, run.backlog_drops),
              "a large LAN" if queues else "NOT a large LAN (ethtool?)", "0, 0, 0",
              run.send_failures == 0 and run.cable_drops == 0 and run.backlog_drops == 0)
    if args.datagram_only:
        table.row("  N=%d: desk channel" % n, "", "off (--datagram-only)", "", "", None)
    else:
        closed = ", ".join("%d %s" % (c, why) for why, c in sorted(
            run.closures.items(), key=lambda kv: -kv[1])[:3]) or "none"
        table.row("  N=%d: desk links per copy (min / median / max), closed" % n, "",
                  min_med_max(run.links, "", 0).strip(), "closed: " + closed, "", None)
    cores = os.cpu_count() or 1
    table.row("  N=%d: processor time of all copies" % n, "", fmt(run.cpu_s, "s"),
              "%.0f%% of %d cores over %.0f s" % (100.0 * run.cpu_s / (cores * run.elapsed_s),
                                                  cores, run.elapsed_s), "", None)
    if run.rss_mb:
        table.row("  N=%d: memory per copy (RSS / PSS, median)" % n, "",
                  "%s / %s" % (fmt(statistics.median(run.rss_mb), "MB"),
                               fmt(statistics.median(run.pss_mb), "MB")),
                  "PSS of all: %.0f MB" % sum(run.pss_mb), "", None)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--messenger", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--quick", action="store_true", help="one run of each, short idle")
    parser.add_argument("--offices", help="the office sizes alone, e.g. 200 or 10,200")
    parser.add_argument("--datagram-only", action="store_true",
                        help="copies without the desk channel (as Windows copies speak)")
    args = parser.parse_args()

    # An office of 100 takes minutes of both cores, one of 200 most of ten: never in a quick
    # run. --offices runs the offices asked for and nothing else.
    office_sizes = [10] if args.quick else [10, 25, 50, 100, 200]
    if args.offices:
        office_sizes = [int(n) for n in args.offices.split(",")]

    bench = Bench(args)
    table = Table()
    try:
        bench.make_desk_keys()
        if not args.offices:
            single_programs(bench, args, table)

        # 6: the office.
        for n in office_sizes:
            office_rows(table, run_office(bench, n, deadline=120 + 4 * n), args)
    finally:
        bench.close()
        # What was measured before a failure still shows.
        table.show()
    return 0


if __name__ == "__main__":
    sys.exit(main())
