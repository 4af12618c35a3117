#!/usr/bin/env python3
"""Office tests of what stands between a desk and its colleagues: two subnets joined by a
router, each desk told the other's address in vtmessenger.conf; and `vtmessenger
--check-network` on a healthy desk, behind a firewall that drops the listening port, and
without a network.

    scripts/office-lan -- python3 tests/office/test_network.py [NetworkTest.test_NAME ...]
"""

import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from office import CRLF, DEADLINE, LISTENING_PORT, Copy, Office, wait_until  # noqa: E402


def msg_from(name, body):
    return "Msg from " + name + "\t" + CRLF + body + CRLF + "---"


class NetworkTest(unittest.TestCase):
    def setUp(self):
        self.office = Office()
        self.addCleanup(lambda: self.office.close(keep=os.environ.get("OFFICE_KEEP") == "1"))

    def copy(self, workstation, computer, user, name, subnet=0, extra_targets=None):
        """A copy, not started; `extra_targets` go into its vtmessenger.conf."""
        copy = Copy(self.office, workstation, computer, user, name)
        copy.subnet = subnet
        if extra_targets is not None:
            with open(copy.file("vtmessenger.conf"), "w") as f:
                f.write("[network]\nextra-targets=%s\n" % ", ".join(extra_targets))
        self.office.copies.append(copy)
        return copy

    def run_program(self, copy, *arguments, timeout=DEADLINE * 6):
        """Runs vtmessenger ARGUMENTS on the copy's workstation as its user."""
        result = subprocess.run(copy.command(*arguments), env=copy.environment(),
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
        return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")

    def knows(self, copy, *others):
        """Waits until `copy` lists the others, as its user list shows them."""
        last = {}

        def listed():
            status, out, err = self.run_program(copy, "--list")
            last.update(status=status, out=out, err=err)
            names = [line.split("\t")[0].upper() for line in out.splitlines()]
            return status == 0 and all(o.name in names for o in others)
        wait_until(listed, "%s to list %s" % (copy.identity, [o.name for o in others]),
                   deadline=3 * DEADLINE, details=lambda: "last --list: %r\n%s" % (last, copy.diagnostics()))

    def test_two_subnets_list_each_other_and_exchange_messages(self):
        alice = self.copy(1, "pc1", "alice", "Alice", extra_targets=["10.98.1.5"])
        bob = self.copy(5, "pc5", "bob", "Bob", subnet=1, extra_targets=["10.98.0.1"])
        # Carol sits on Bob's subnet without extra targets: she hears Bob's broadcasts and
        # Alice's datagrams to Bob's address never reach her.
        carol = self.copy(6, "pc6", "carol", "Carol", subnet=1)
        # One desk at a time, each up before the next: the router comes with Carol's subnet,
        # and every announcement then finds the desks it is meant for listening (on a loaded
        # machine a desk can take seconds to start, and a datagram to a desk that is not yet
        # there is lost, as on a real LAN).
        carol.start()
        self.knows(carol, carol)
        bob.start()
        self.knows(bob, carol)
        alice.start()
        self.knows(alice, bob)
        # Alice is new to Bob: as on every desk, a new identity empties his user list, which
        # the desks that hear his replies fill again; Carol is still in his directory.
        self.knows(bob, alice)
        self.knows(carol, bob)
        status, _, err = self.run_program(alice, "--send", "Lab results are in", "--to", "Bob")
        self.assertEqual(status, 0, err)
        bob.wait_for_log(msg_from("ALICE", "ALICE> Lab results are in"))
        status, _, err = self.run_program(bob, "--send", "Thanks", "--to", "Alice")
        self.assertEqual(status, 0, err)
        alice.wait_for_log(msg_from("BOB", "BOB> Thanks"))
        # The broadcasts themselves stopped at the router.
        self.assertNotIn("%s=%s" % (alice.identity, alice.name), carol.users())
        self.assertNotIn("Lab results", carol.log() or "")

    def check(self, copy, nolink=False):
        """`vtmessenger --check-network` on the copy's desk: (status, report lines, stderr)."""
        result = subprocess.run(copy.command("--check-network", nolink=nolink),
                                env=copy.environment(), stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=DEADLINE * 6)
        return (result.returncode, result.stdout.decode("utf-8").splitlines(),
                result.stderr.decode("utf-8"))

    def test_check_on_a_healthy_desk_names_the_colleague(self):
        bob = self.copy(2, "pc2", "bob", "Bob")
        bob.start()
        alice = self.copy(1, "pc1", "alice", "Alice")
        # Bob's copy answers once its sockets are bound; until then a check finds nobody.
        last = {}

        def answered():
            status, lines, err = self.check(alice)
            last.update(status=status, lines=lines, err=err)
            return status == 0
        wait_until(answered, "a check on Alice's desk that exits 0", deadline=DEADLINE * 4,
                   details=lambda: "last check: %r\n%s" % (last, bob.diagnostics()))
        report = "\n".join(last["lines"])
        self.assertIn("Desks: 1 answered: BOB at 10.98.0.2.", report)
        self.assertIn("hears its own broadcast on UDP port %d" % LISTENING_PORT, report)
        self.assertNotIn("Firewall", report)
        # The check signed off again: Bob does not keep listing a user whose messenger is not
        # running (his announcement listed him, the sign-off after it takes him off).
        wait_until(lambda: "ALICE" not in self.run_program(bob, "--list")[1].upper(),
                   "Bob's list without Alice after the check", details=bob.diagnostics)

    def test_check_behind_a_firewall_names_it_and_fails(self):
        bob = self.copy(2, "pc2", "bob", "Bob")
        bob.start()
        alice = self.copy(1, "pc1", "alice", "Alice")
        firewall = [["nft", "add", "table", "inet", "desk"],
                    ["nft", "add", "chain", "inet", "desk", "input",
                     "{ type filter hook input priority 0; }"],
                    ["nft", "add", "rule", "inet", "desk", "input", "udp", "dport",
                     str(LISTENING_PORT), "drop"]]
        for rule in firewall:
            subprocess.run(alice.command()[:-1] + rule, check=True, timeout=DEADLINE)
        status, lines, err = self.check(alice)
        report = "\n".join(lines)
        self.assertEqual(status, 1, report + err)
        self.assertIn("Firewall: this desk did not hear its own broadcast on UDP port %d"
                      % LISTENING_PORT, report)
        self.assertIn("sudo firewall-cmd --permanent --add-service=vtmessenger", report)
        self.assertIn("sudo ufw allow vtmessenger", report)
        self.assertIn("Desks: none answered", report)

    def test_check_without_a_network_says_so(self):
        alice = self.copy(1, "pc1", "alice", "Alice")
        status, lines, err = self.check(alice, nolink=True)
        self.assertEqual(status, 4, err)
        self.assertEqual(len(lines), 1, lines)
        self.assertTrue(lines[0].startswith("No network: no network interface"), lines)

    def test_check_across_two_subnets(self):
        bob = self.copy(5, "pc5", "bob", "Bob", subnet=1, extra_targets=["10.98.0.1"])
        bob.start()
        alice = self.copy(1, "pc1", "alice", "Alice", extra_targets=["10.98.1.5"])
        last = {}

        def answered():
            status, lines, err = self.check(alice)
            last.update(status=status, lines=lines, err=err)
            return status == 0
        wait_until(answered, "a check on Alice's desk that reaches Bob", deadline=DEADLINE * 4,
                   details=lambda: "last check: %r\n%s" % (last, bob.diagnostics()))
        report = "\n".join(last["lines"])
        self.assertIn("Extra targets: every datagram also goes to 10.98.1.5.", report)
        self.assertIn("Desks: 1 answered: BOB at 10.98.1.5.", report)


if __name__ == "__main__":
    unittest.main()
