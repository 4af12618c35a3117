#!/usr/bin/env python3
"""Office tests of the script commands: `vtmessenger --send` and `--list` run on a workstation
as the user of the copy there (same program folder, same runtime folder), with and without
that copy running, checked on the wire, in the copies' files and by their exit status.

    scripts/office-lan -- python3 tests/office/test_scripts.py [ScriptTest.test_NAME ...]

FLOOD_REPORT=1 prints the memory figures of the flood case.
"""

import os
import socket
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from office import (CODEPAGE, CRLF, DEADLINE, SENDING_PORT, Copy, Office, read_text,  # noqa: E402
                    wait_until)

MESSLEN = 970


def msg_from(name, body):
    return "Msg from " + name + "\t" + CRLF + body + CRLF + "---"


def msg_to(name, body):
    return "Msg to   " + name + "\t" + CRLF + body + CRLF + "---"


def groups_file(slots):
    """A groups.txt as the group editor saves it: slots {number: (NAME, [identity, ...])}."""
    lines = ["[Group%02dname  ]=%s" % (n, slots.get(n, ("", []))[0]) for n in range(1, 11)]
    for n, (_, members) in sorted(slots.items()):
        lines += ["[Group%02dmember]=%s" % (n, m) for m in members]
    return CRLF.join(lines) + CRLF


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError("no VmRSS for %d" % pid)


class ScriptTest(unittest.TestCase):
    def setUp(self):
        self.office = Office()
        self.addCleanup(lambda: self.office.close(keep=os.environ.get("OFFICE_KEEP") == "1"))
        self.peer = self.office.start_peer()

    def start(self, workstation, computer, user, name, files=None, **settings):
        copy = Copy(self.office, workstation, computer, user, name, **settings)
        for file_name, text in (files or {}).items():
            with open(copy.file(file_name), "wb") as f:
                f.write(text.encode(CODEPAGE))
        self.office.copies.append(copy)
        copy.start()
        self.peer.wait_for("***%s=%s" % (copy.identity, copy.name),
                           "the announcement of %s" % copy.identity)
        return copy

    def script(self, copy, *arguments, stdin=None):
        """Runs vtmessenger ARGUMENTS on the copy's workstation as its user."""
        result = subprocess.run(copy.command(*arguments), env=copy.environment(), input=stdin,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                timeout=DEADLINE * 3)
        return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")

    def knows(self, copy, *others):
        """Waits until `copy` lists the others (they answered its announcement)."""
        last = {}

        def listed():
            status, out, err = self.script(copy, "--list")
            last.update(status=status, out=out, err=err)
            names = [line.split("\t")[0].upper() for line in out.splitlines()]
            return status == 0 and all(o.name in names for o in others)

        def details():
            return "last --list: %r\n%s" % (last, copy.diagnostics())
        wait_until(listed, "%s to list %s" % (copy.identity, [o.name for o in others]),
                   details=details)

    def has_in_directory(self, copy, *others):
        """Waits until `copy` has the others in its directory (users.txt), so that it names
        them in its log. The visible list is no witness of that: it is emptied whenever a user
        is added, and a slow copy's late first reply can empty it after the others' last
        presence datagram."""
        wait_until(lambda: all("%s=%s" % (o.identity, o.name.upper()) in copy.users()
                               for o in others),
                   "%s to have %s in users.txt" % (copy.identity, [o.name for o in others]),
                   details=copy.diagnostics)

    def messages_from(self, copy):
        """The message datagrams of `copy` the peer saw (presence left out)."""
        return [d for d in self.peer.received()
                if d[2].startswith(copy.identity) and not d[2].startswith(("***", "**-", "-**"))]

    def test_script_reaches_a_colleague_and_is_logged_like_a_typed_message(self):
        alice = self.start(1, "pc1", "alice", "Alice")
        bob = self.start(2, "pc2", "bob", "Bob Stone")
        self.knows(alice, bob)
        self.knows(bob, alice)
        status, out, err = self.script(alice, "--send", "Patient arrived: Mrs Smith",
                                       "--to", "bob stone")
        self.assertEqual((status, out), (0, ""), err)
        self.assertEqual(err.strip(), "vtmessenger: Message sent to Bob Stone")
        body = "ALICE> Patient arrived: Mrs Smith"
        # Bob's copy takes it into a message window, which logs it.
        bob.wait_for_log(msg_from("ALICE", body))
        # On the wire: exactly what the compose box sends, from the sending port.
        datagram = alice.identity + bob.identity + body
        _, port, _ = self.peer.wait_for(datagram)
        self.assertEqual(port, SENDING_PORT)
        self.assertEqual([d[2] for d in self.messages_from(alice)], [datagram])
        # Alice's copy logged it, and keeps it in its history (saved at exit).
        alice.wait_for_log(msg_to("BOB STONE", "Patient arrived: Mrs Smith"))
        self.assertEqual(alice.terminate(), 0)
        history = read_text(alice.file("hist.dat"))
        self.assertIn("Patient arrived: Mrs Smith", history or "")
        self.assertIn("Bob Stone", history or "")

    def test_a_stolen_name_does_not_misdirect_a_script(self):
        """A host on the LAN renames Anna, announces itself under her name and lets her come
        back; then a newcomer empties Alice's visible list. A script that names Anna's
        identity reaches her (told she is not listed right now), one that names the display
        name two identities claim is refused with both, and nothing goes to the thief."""
        alice = self.start(1, "pc1", "alice", "Alice")
        anna = self.start(2, "pc7", "anna", "Anna")
        self.has_in_directory(alice, anna)
        thief = "[EVIL\\X]"
        self.peer.send("***%s=ZZANNA" % anna.identity)
        self.peer.send("***%s=ANNA" % thief)
        self.peer.send("***%s=ANNA" % anna.identity)
        wait_until(lambda: alice.users()[-2:] == [thief + "=ANNA", anna.identity + "=ANNA"],
                   "the thief and Anna both called ANNA in users.txt", details=alice.diagnostics)
        self.peer.send("**-[PC9\\NEWCOMER]=NEWCOMER")
        wait_until(lambda: "[PC9\\NEWCOMER]=NEWCOMER" in alice.users(), "the newcomer",
                   details=alice.diagnostics)

        status, out, err = self.script(alice, "--send", "Lunch", "--to", "PC7\\ANNA")
        self.assertEqual((status, out), (0, ""), err)
        self.assertIn("Message sent to Anna", err)
        self.assertIn("not in the user list right now", err)
        self.peer.wait_for(alice.identity + anna.identity + "ALICE> Lunch")
        anna.wait_for_log(msg_from("ALICE", "ALICE> Lunch"))

        status, out, err = self.script(alice, "--send", "Coffee", "--to", "Anna")
        self.assertEqual(status, 3, err)
        self.assertIn("EVIL\\X", err)
        self.assertIn("PC7\\ANNA", err)
        self.assertEqual([d[2] for d in self.messages_from(alice)],
                         [alice.identity + anna.identity + "ALICE> Lunch"])

    def test_unknown_recipient_exits_3_and_sends_nothing(self):
        alice = self.start(1, "pc1", "alice", "Alice")
        bob = self.start(2, "pc2", "bob", "Bob")
        self.knows(alice, bob)
        self.knows(bob, alice)
        for arguments, close in ((("--to", "Bob", "--to", "Bobb"), "Bob"),
                                 (("--to", "pc9\\eve"), None),
                                 (("--group", "Kitchen"), None)):
            with self.subTest(arguments=arguments):
                status, _, err = self.script(alice, "--send", "hello", *arguments)
                self.assertEqual(status, 3, err)
                self.assertIn("unknown", err)
                if close:
                    self.assertIn("close matches: " + close, err)
        # A message sent afterwards is the only one that went out.
        self.assertEqual(self.script(alice, "--send", "after", "--to", "BOB")[0], 0)
        self.peer.wait_for(alice.identity + bob.identity + "ALICE> after")
        self.assertEqual(len(self.messages_from(alice)), 1, self.messages_from(alice))
        self.assertNotIn("hello", alice.log())

    def test_group_and_everybody(self):
        bob = self.start(2, "pc2", "bob", "Bob")
        carol = self.start(3, "pc3", "carol", "Carol")
        dave = self.start(4, "pc4", "dave", "Dave")
        # Alice knows the three from an earlier run: the groups file names members by
        # identity, which the directory turns into names when the file is read.
        groups = groups_file({1: ("FRONT DESK", [bob.identity, carol.identity])})
        known = CRLF.join("%s=%s" % (c.identity, c.name) for c in (bob, carol, dave)) + CRLF
        alice = self.start(1, "pc1", "alice", "Alice",
                           files={"groups.txt": groups, "users.txt": known})
        self.knows(alice, bob, carol, dave)
        # A message is handled before waiting presence: the members name Alice in their logs
        # once her announcement has been handled.
        for copy in (bob, carol, dave):
            self.has_in_directory(copy, alice)
        status, out, err = self.script(alice, "--list", "--groups")
        self.assertEqual(status, 0, err)
        self.assertIn("FRONT DESK\tBob\tCarol", out.splitlines())
        self.assertEqual(self.script(alice, "--send", "Staff meeting", "--group", "front desk")[0],
                         0)
        for copy in (bob, carol):
            copy.wait_for_log(msg_from("ALICE", "ALICE> Staff meeting"))
            self.peer.wait_for(alice.identity + copy.identity + "ALICE> Staff meeting")
        alice.wait_for_log(msg_to("FRONT DESK", "Staff meeting"))
        self.assertEqual(self.script(alice, "--send", "Fire drill", "--all")[0], 0)
        everybody = "ALICE> (To All) Fire drill"
        self.peer.wait_for(alice.identity + "[ALL]" + everybody)
        for copy in (bob, carol, dave):
            copy.wait_for_log(msg_from("ALICE", everybody))
        # Dave is in no group: the group message never reached him.
        self.assertNotIn("Staff meeting", dave.log())

    def test_standard_input_and_the_length_limit(self):
        alice = self.start(1, "pc1", "alice", "Alice")
        bob = self.start(2, "pc2", "bob", "Bob")
        self.knows(alice, bob)
        self.knows(bob, alice)
        text = "Line one\r\nŁódź ☃ 5€\nthree\r\n"
        status, _, err = self.script(alice, "--send", "-", "--to", "Bob",
                                     stdin=text.encode("utf-8"))
        self.assertEqual(status, 0, err)
        # CR LF and LF both become CR LF, the pipe's last line end is dropped, and what the
        # code page cannot carry becomes "?", as from the compose box.
        expected = "ALICE> Line one\r\n?ód? ? 5€\r\nthree"
        self.peer.wait_for(alice.identity + bob.identity + expected)
        bob.wait_for_log(msg_from("ALICE", expected))

        long_text = "".join(chr(ord("a") + i % 26) for i in range(MESSLEN + 200))
        self.assertEqual(self.script(alice, "--send", long_text, "--to", "Bob")[0], 0)
        self.peer.wait_for(alice.identity + bob.identity + "ALICE> " + long_text[:MESSLEN])

    def test_without_a_running_copy_the_script_sends_by_itself(self):
        bob = self.start(2, "pc2", "bob", "Bob")
        alice = Copy(self.office, 1, "pc1", "alice", "Alice")
        self.office.copies.append(alice)
        with open(alice.file("users.txt"), "wb") as f:
            f.write((bob.identity + "=BOB" + CRLF).encode(CODEPAGE))
        status, out, err = self.script(alice, "--list")
        self.assertEqual((status, out), (0, "Bob\tPC2\\BOB\n"), err)
        self.assertEqual(self.script(alice, "--send", "Door bell", "--to", "Bbo")[0], 3)
        status, _, err = self.script(alice, "--send", "Door bell", "--to", "bob")
        self.assertEqual(status, 0, err)
        datagram = alice.identity + bob.identity + "ALICE> Door bell"
        _, port, _ = self.peer.wait_for(datagram)
        self.assertEqual(port, SENDING_PORT)
        # Bob never heard Alice announce herself: his log names her by identity.
        bob.wait_for_log(msg_from(alice.identity, "ALICE> Door bell"))
        self.assertEqual(len(self.messages_from(alice)), 1)
        # The log line a copy would have written waits for the next start; the history and
        # every other file are left alone.
        self.assertIn(msg_to("BOB", "Door bell"), alice.log())
        self.assertFalse(os.path.exists(alice.file("hist.dat")))
        self.assertFalse(os.path.exists(alice.file("groups.txt")))
        alice.start()
        self.peer.wait_for("***%s=%s" % (alice.identity, alice.name))
        self.assertEqual(alice.terminate(), 0)
        archive = read_text(os.path.join(alice.folder, "logs", alice.archives()[-1]))
        self.assertIn("Msg to   BOB\t" + CRLF + "Door bell", archive)

    def test_flood_of_requests_leaves_the_copy_responsive(self):
        alice = self.start(1, "pc1", "alice", "Alice")
        bob = self.start(2, "pc2", "bob", "Bob")
        self.knows(alice, bob)
        self.knows(bob, alice)
        path = os.path.join(alice.folder, "private", "run", "vtmessenger.control")
        pid = alice.process.pid
        requests = [b"VTMSG/1 list\n", b"VTMSG/1 send all text=%ZZ\n", b"garbage\x00\xff\n",
                    b"VTMSG/1 li"]
        before = rss_kib(pid)
        answered = 0
        started = time.monotonic()
        count = int(os.environ.get("FLOOD_COUNT", "10000"))
        for i in range(count):
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
                s.connect(path)
                request = requests[i % len(requests)]
                s.sendall(request)
                if not request.endswith(b"\n"):
                    s.shutdown(socket.SHUT_WR)  # an unfinished request: the channel drops it
                    continue
                answer = b""
                while True:
                    chunk = s.recv(65536)
                    if not chunk:
                        break
                    answer += chunk
                self.assertTrue(answer.endswith(b"\n"), answer)
                answered += 1
        elapsed = time.monotonic() - started
        after = rss_kib(pid)
        # Still answering, and still sending.
        status, _, err = self.script(alice, "--send", "still here", "--to", "Bob")
        self.assertEqual(status, 0, err)
        bob.wait_for_log(msg_from("ALICE", "ALICE> still here"))
        if os.environ.get("FLOOD_REPORT") == "1":
            print("\nflood: %d connections (%d answered) in %.1f s; VmRSS %d KiB before, "
                  "%d KiB after (%+d KiB)" % (count, answered, elapsed, before, after, after - before))
        # Memory held per request (a timer or a connection) would be megabytes here.
        self.assertLess(after - before, 2 * 1024, (before, after))
        self.assertTrue(alice.running())

    def test_second_start_raises_the_running_copy(self):
        alice = self.start(1, "pc1", "alice", "Alice", MINIMIZEONSTART=1)
        status = subprocess.run(alice.command(), env=alice.environment(), timeout=DEADLINE * 3,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.assertEqual(status.returncode, 0)
        # The window came to the front: the second start ends without a box.
        self.assertNotIn(b"is already running", status.stdout)
        wait_until(lambda: "main window shown" in (read_text(alice.file("output.txt")) or ""),
                   "the running copy to show its main window", details=alice.diagnostics)
        self.assertTrue(alice.running())


if __name__ == "__main__":
    unittest.main(verbosity=2)
