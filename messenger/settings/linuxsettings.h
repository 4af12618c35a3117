#pragma once
// The settings only Linux copies have, in "vtmessenger.conf" in the program folder (INI, read
// and written with QSettings). "settings.txt" stays exactly as the Windows copies and cfgrelay
// read it, so whatever they cannot carry lives here, one section per feature:
//   [network]
//   desk-port=4113          the desk-to-desk channel's TCP port; 0 turns the channel off
//   extra-targets=a, b      host or directed-broadcast addresses that every broadcast
//                           datagram also goes to (a second subnet, a site over a VPN)
//   [desks]
//   passphrase=...          the office passphrase of the desk channel: desks that prove
//                           they know it trust each other from the first contact, and a
//                           replaced PC needs no manual accept; empty: first contact pins
//   [files]                 files from colleagues' desks (set by hand; a save keeps them)
//   max-file-mb=2048        the largest file taken, in MB
//   max-offer-mb=4096       all files of one offer together, in MB
//   max-files=20            files in one offer
// A missing file or key means the default. A value that cannot be used (a port outside
// 0..65535, an address that is not a numeric IPv4 address) is left out of what the messenger
// uses and listed in `problems`, one line each, so a hand edit never stops the program. A save
// rewrites only the keys it owns and keeps every other key and section of the file.
#include "common/extratargets.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct LinuxSettings {
    static constexpr int defaultDeskPort = 4113;
    static constexpr int maxExtraTargets = ExtraTargets::maximum;

    int deskPort = defaultDeskPort; // 0: no desk-to-desk channel
    QStringList extraTargets;       // numeric IPv4 addresses, in the order written, no repeats
    // Bounds of the [files] keys: a megabyte up to a terabyte, one file up to a thousand.
    static constexpr qint64 maxMb = 1024 * 1024;
    static constexpr int maxFilesBound = 1000;
    qint64 maxFileMb = 2048;
    qint64 maxOfferMb = 4096;
    int maxFiles = 20;
    QString passphrase;             // empty: none (read only; a save keeps the written one)
    QStringList problems;           // what a load could not use, one line each

    // The file's place in a program folder.
    static QString path(const QString &programFolder);
    // Reads `file`; a missing file gives the defaults and no problems.
    static LinuxSettings load(const QString &file);
    // Writes the keys above into `file`, keeping its other keys. False when it cannot be
    // written (the reason in `error` when given).
    [[nodiscard]] bool save(const QString &file, QString *error = nullptr) const;

    // An address as `extraTargets` keeps it ("192.168.2.255"), or an empty string when `text`
    // is not a numeric IPv4 address (host names are never resolved: nothing may reach out).
    static QString normalisedTarget(const QString &text);
};
