#!/usr/bin/env python3
"""The benchmark's tap on the simulated office LAN: hears every broadcast and can send one.

Run on a workstation of scripts/office-lan only. It binds the messenger's two ports like a
copy would; every arrival is printed with the monotonic clock (shared by all workstations)
so that the driver can time a copy's start and measure a trace of the whole office.

    stdin   send HEX        broadcast the bytes from the sending port; answers "sent T N"
            quit            end
    stdout  ready
            got T IP HEX    T: time.monotonic_ns() at arrival
"""

import socket
import sys
import threading
import time

BROADCAST = "255.255.255.255"
SO_RCVBUFFORCE = getattr(socket, "SO_RCVBUFFORCE", 33)
_lock = threading.Lock()


def say(*words):
    with _lock:
        sys.stdout.write(" ".join(str(w) for w in words) + "\n")
        sys.stdout.flush()


def bound(port):
    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
    # A large buffer, so that an office of hundreds of copies starting together loses nothing
    # to the tap while it writes out what it heard: forced past the namespace's rmem_max
    # where the tap may (as root in its namespace), else as large as allowed.
    try:
        sock.setsockopt(socket.SOL_SOCKET, SO_RCVBUFFORCE, 32 << 20)
    except OSError:
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 32 << 20)
    sock.bind(("0.0.0.0", port))
    return sock


def listen(sock):
    while True:
        try:
            data, (ip, _port) = sock.recvfrom(65535)
        except OSError:
            return
        say("got", time.monotonic_ns(), ip, data.hex() or "-")


def main():
    listen_port = int(sys.argv[1]) if len(sys.argv) > 1 else 4111
    send_port = int(sys.argv[2]) if len(sys.argv) > 2 else 4112
    receiver = bound(listen_port)
    sender = bound(send_port)
    threading.Thread(target=listen, args=(receiver,), daemon=True).start()
    say("ready")
    for line in sys.stdin:
        words = line.split()
        if words[:1] == ["quit"]:
            break
        if words[:1] == ["send"] and len(words) == 2:
            payload = bytes.fromhex(words[1])
            t = time.monotonic_ns()
            n = sender.sendto(payload, (BROADCAST, listen_port))
            say("sent", t, n)


if __name__ == "__main__":
    main()
