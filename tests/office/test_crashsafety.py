#!/usr/bin/env python3
"""Crash safety: a copy is made to write (received messages into its log, a renamed peer into
users.txt and settings.txt, its exit path into an archive, hist.dat, users and settings) and
is ended at random moments, by SIGKILL, by SIGTERM (its exit path), by SIGKILL during its
exit path or early in its next start. After every end each data file must be a whole file (the old or the new content,
never a cut one) and every message that was in the log on disk before the end must still be
there, in logtemp.txt or an archive. Then the copy is started again and the next round runs.

The moments come from a seeded random generator, so a failing run can be repeated:

    scripts/office-lan -- python3 tests/office/test_crashsafety.py [--rounds N] [--seed S]

ctest runs a short version (a few rounds); run it by hand with --rounds 200 for a long one.
VT_BIN_DIR names the folder with the built vtmessenger (ctest passes it).
"""

import argparse
import os
import random
import re
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from office import CRLF, Office, read_text, wait_until  # noqa: E402

PEER = "[PEER\\BOT]"
ROUNDS = 6
SEED = 20261212


def message_bodies(text):
    return set(re.findall(r"ROBOT> crash test \d+", text or ""))


class CrashSafetyTest(unittest.TestCase):
    def setUp(self):
        self.office = Office()
        self.addCleanup(lambda: self.office.close(keep=os.environ.get("OFFICE_KEEP") == "1"))
        self.peer = self.office.start_peer()

    def logs(self, copy):
        folder = os.path.join(copy.folder, "logs")
        names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        return {n: read_text(os.path.join(folder, n)) for n in names
                if n == "logtemp.txt" or re.fullmatch(r"log\d{12}\.txt", n)}

    def on_disk(self, copy):
        """Every test message body the log holds on disk, in logtemp.txt or an archive."""
        bodies = set()
        for text in self.logs(copy).values():
            bodies |= message_bodies(text)
        return bodies

    def assert_whole_files(self, copy, what):
        settings = read_text(copy.file("settings.txt"))
        self.assertIsNotNone(settings, what)
        self.assertTrue(settings.startswith("Vantrell Messenger v") and
                        settings.endswith(CRLF + "End" + CRLF), "%s: settings.txt cut: %r"
                        % (what, settings[-80:]))
        users = read_text(copy.file("users.txt"))
        if users:
            self.assertTrue(users.endswith(CRLF), "%s: users.txt cut: %r" % (what, users))
            for line in users[:-2].split(CRLF):
                self.assertRegex(line, r"^\[[^\]]*\]=", "%s: users.txt: %r" % (what, users))
        history = read_text(copy.file("hist.dat"))
        if history is not None:
            self.assertTrue(history.endswith("--END--" + CRLF + CRLF),
                            "%s: hist.dat cut: %r" % (what, history[-80:]))
        for name, text in self.logs(copy).items():
            self.assertTrue(text == "" or text.endswith(CRLF),
                            "%s: %s cut: %r" % (what, name, text[-80:]))

    @staticmethod
    def file_key(path):
        """What tells a file apart from the one it replaced: its inode and size."""
        try:
            status = os.stat(path)
            return (status.st_ino, status.st_size, status.st_mtime_ns)
        except FileNotFoundError:
            return None

    def announcements(self, copy):
        text = "***%s=%s" % (copy.identity, copy.name)
        return sum(1 for _, _, data in self.peer.received() if data == text)

    def test_killed_at_random_moments_keeps_whole_files_and_every_logged_message(self):
        rng = random.Random(SEED)
        copy = self.office.start_copy(1, "pc1", "alice", "Alice")
        logged = set()
        sent = 0
        for round_number in range(ROUNDS):
            way = rng.choice(["kill", "kill", "term", "kill during exit"])
            what = "round %d (seed %d, %s)" % (round_number, SEED, way)
            # A new name for the peer makes the copy rewrite users.txt and settings.txt.
            self.peer.send("***%s=ROBOT %d" % (PEER, round_number))
            for _ in range(rng.randint(1, 6)):
                self.peer.send("%s%sROBOT> crash test %d" % (PEER, copy.identity, sent))
                sent += 1
            # The copy handles one datagram per 120 ms: the end falls somewhere in that work.
            time.sleep(rng.uniform(0.0, 1.0))
            logged |= self.on_disk(copy)
            if way == "kill":
                copy.process.kill()
            elif way == "term":
                copy.process.send_signal(signal.SIGTERM)
            else:
                copy.process.send_signal(signal.SIGTERM)
                time.sleep(rng.uniform(0.0, 0.05))
                copy.process.kill()
            copy.process.wait()

            self.assert_whole_files(copy, what)
            lost = logged - self.on_disk(copy)
            self.assertFalse(lost, "%s: logged messages lost: %s" % (what, sorted(lost)))

            if rng.random() < 0.5:
                # Once more, killed early in its start-up, where it brings the log back. A
                # long log of the killed run (as a busy day leaves it) makes that take a while.
                with open(os.path.join(copy.folder, "logs", "logtemp.txt"), "ab") as f:
                    f.write(b"".join(b"01-02-25:09:15a:filler line %d\r\n" % i
                                     for i in range(100000)))
                current = os.path.join(copy.folder, "logs", "logtemp.txt")
                before = self.file_key(current)
                copy.start()
                # The first change to logtemp.txt is the start-up taking the old log in;
                # the end falls at a random moment of the steps that follow.
                wait_until(lambda: self.file_key(current) != before or not copy.running(),
                           "the start-up to take the old log in", details=copy.diagnostics)
                time.sleep(rng.uniform(0.0, 0.03))
                copy.process.kill()
                copy.process.wait()
                self.assert_whole_files(copy, what + ", killed while starting")
                lost = logged - self.on_disk(copy)
                self.assertFalse(lost, "%s: lost by a kill while starting: %s"
                                 % (what, sorted(lost)))

            before = self.announcements(copy)
            copy.start()
            wait_until(lambda: self.announcements(copy) > before,
                       "the copy's announcement after %s" % what, details=copy.diagnostics)
            self.assert_whole_files(copy, what + ", after the restart")
            lost = logged - self.on_disk(copy)
            self.assertFalse(lost, "%s: lost at the restart: %s" % (what, sorted(lost)))

        # At last an orderly end: everything that was ever logged is in the archives.
        logged |= self.on_disk(copy)
        self.assertEqual(copy.terminate(), 0, copy.diagnostics())
        self.assert_whole_files(copy, "the last exit")
        self.assertIsNone(copy.log(), copy.diagnostics())
        lost = logged - self.on_disk(copy)
        self.assertFalse(lost, "lost at the last exit: %s" % sorted(lost))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--rounds", type=int, default=ROUNDS)
    parser.add_argument("--seed", type=int, default=SEED)
    options, rest = parser.parse_known_args()
    ROUNDS = options.rounds
    SEED = options.seed
    unittest.main(argv=[sys.argv[0]] + rest)
