#!/usr/bin/env python3
"""Clients of the same user that ask the running copy for a large answer (the groups of a big
office) and never read it: the copy's memory and descriptors while they hang on, whether a
script still gets through, and whether the control socket is still there afterwards.

    scripts/office-lan -- python3 bench/control/never_read.py [CLIENTS ...]

Default: 40 clients, then 1,012 (with the copy's descriptors limited to 1,024). VT_BIN_DIR
names the folder of the programs (build/bin by default).
"""

import os
import resource
import socket
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "office"))
os.environ.setdefault("VT_BIN_DIR", os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                 "..", "..", "build", "bin"))

from office import CODEPAGE, CRLF, Copy, Office  # noqa: E402


def rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return -1


def descriptors(pid):
    return len(os.listdir("/proc/%d/fd" % pid))


def big_groups():
    """Ten groups of 5,000 members each: an answer of about 1.3 MB."""
    lines = ["[Group%02dname  ]=GROUP %d" % (n, n) for n in range(1, 11)]
    for n in range(1, 11):
        lines += ["[Group%02dmember]=[PC%d\\USER%d]" % (n, i, i) for i in range(5000)]
    return CRLF.join(lines) + CRLF


def run(office, workstation, clients):
    copy = Copy(office, workstation, "pc%d" % workstation, "alice", "Alice")
    with open(copy.file("groups.txt"), "wb") as f:
        f.write(big_groups().encode(CODEPAGE))
    office.copies.append(copy)
    # The limit of an ordinary desktop session, for the copy alone.
    copy._output = open(copy.file("output.txt"), "ab")
    copy.process = subprocess.Popen(
        copy.command(), env=copy.environment(), stdin=subprocess.DEVNULL, stdout=copy._output,
        stderr=subprocess.STDOUT,
        preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (1024, 1024)))
    path = os.path.join(copy.folder, "private", "run", "vtmessenger.control")
    deadline = time.monotonic() + 30
    while not os.path.exists(path) and time.monotonic() < deadline:
        time.sleep(0.1)
    time.sleep(1)
    pid = copy.process.pid
    before = rss_mb(pid)
    held = []
    for _ in range(clients):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        try:
            s.connect(path)
            s.sendall(b"VTMSG/1 groups\n")
        except OSError:
            s.close()
            continue
        held.append(s)
    time.sleep(2)
    during = rss_mb(pid)
    fds = descriptors(pid)
    started = time.monotonic()
    result = subprocess.run(copy.command("--send", "hello", "--all"), env=copy.environment(),
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    took = time.monotonic() - started
    time.sleep(12)
    later = rss_mb(pid)
    exists = os.path.exists(path)
    again = subprocess.run(copy.command("--send", "hello again", "--all"),
                           env=copy.environment(), stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=120)
    for s in held:
        s.close()
    print("%5d clients that never read: VmRSS %.1f MB before, %.1f MB with them, %.1f MB 12 s "
          "later; %d descriptors; --send meanwhile: exit %d after %.1f s (%s); socket there "
          "afterwards: %s; --send afterwards: exit %d" % (
              clients, before, during, later, fds, result.returncode, took,
              result.stderr.decode().strip() or "nothing on stderr", exists, again.returncode))
    copy.terminate()


def main():
    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, 8192), hard))
    counts = [int(a) for a in sys.argv[1:]] or [40, 1012]
    office = Office()
    try:
        for n, clients in enumerate(counts):
            run(office, n + 1, clients)
    finally:
        office.close()


if __name__ == "__main__":
    main()
