#!/usr/bin/env python3
"""Writes a messenger program folder whose logs folder holds archived activity logs.

Usage: makelogs.py FOLDER COUNT [--size BYTES] [--hit TEXT] [--big BYTES] [--name NAME]

COUNT archives of about BYTES each (default 30000), named by the minute they were saved,
with entries as the messenger writes them (CR LF, Windows-1252). With --hit, TEXT appears
once, in the last archive only. With --big, one more log of that size is
written beside the logs folder (FOLDER/biglog.txt), for opening by hand. --name writes a settings.txt with that MY NAME.
"""
import argparse
import datetime
import os
import random

PEOPLE = ["ANN LEE", "BOB MARTIN", "CLEO PARK", "DR. WHITE", "FRONT DESK", "HYGIENE 2"]
TEXTS = [
    "Patient arrived?",
    "Hygiene check",
    "Room ready",
    "Mrs. Jones is here for her 10:30 cleaning",
    "Can someone cover the phones for ten minutes?",
    "Lab called back about the crown for Mr. Schr\u00f6der",
    "X-rays for room 3 are on the server",
    "Lunch order: two caf\u00e9 lattes and a sandwich",
    "Running about 15 minutes behind",
    "Please pull the chart for tomorrow's 8:00",
]


def stamp(when):
    hour = when.hour % 12 or 12
    return when.strftime("%m-%d-%y:") + "%02d:%02d%s:" % (
        hour, when.minute, "a" if when.hour < 12 else "p")


def entries(rng, when, size):
    out = []
    total = 0
    while total < size:
        when += datetime.timedelta(seconds=rng.randint(20, 400))
        kind = rng.choice(["Msg from ", "Msg to   "])
        text = rng.choice(TEXTS)
        if rng.random() < 0.3:
            text += "\r\n" + rng.choice(PEOPLE).title() + "> " + rng.choice(TEXTS)
        entry = stamp(when) + kind + rng.choice(PEOPLE) + "\t\r\n" + text + "\r\n---"
        out.append(entry)
        total += len(entry) + 2
    return out, when


def write(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("count", type=int)
    parser.add_argument("--size", type=int, default=30000)
    parser.add_argument("--hit")
    parser.add_argument("--big", type=int)
    parser.add_argument("--name")
    args = parser.parse_args()

    logs = os.path.join(args.folder, "logs")
    os.makedirs(logs, exist_ok=True)
    rng = random.Random(20080612)
    when = datetime.datetime(2008, 6, 12, 8, 0, 0)
    for i in range(args.count):
        lines, when = entries(rng, when, args.size)
        if args.hit and i == args.count - 1:
            lines.insert(len(lines) // 2, stamp(when) + "Msg from DR. WHITE\t\r\n" + args.hit +
                         "\r\n---")
        lines.append(stamp(when) + "QM.\t\r\n---")
        write(os.path.join(logs, "log" + when.strftime("%y%m%d%H%M%S") + ".txt"), lines)
        when += datetime.timedelta(hours=rng.randint(2, 30))
    if args.big:
        lines, when = entries(rng, when, args.big)
        write(os.path.join(args.folder, "biglog.txt"), lines)
    if args.name:
        with open(os.path.join(args.folder, "settings.txt"), "wb") as f:
            f.write(("Vantrell Messenger v1.5.1\r\nSettings file\r\n[MY NAME             ]=" +
                     args.name.upper() + "\r\nEnd\r\n").encode("cp1252"))


if __name__ == "__main__":
    main()
