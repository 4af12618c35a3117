#pragma once
// The extra targets of vtmessenger.conf ("[network] extra-targets="): host or
// directed-broadcast addresses beyond the local broadcast that the messenger and cfgrelay
// also send every datagram to, so that desks on a second subnet hear them. Only numeric IPv4
// addresses: a host name is never resolved, nothing may reach out to a name server.
#include <QString>
#include <QStringList>

class QSettings;

namespace ExtraTargets
{
inline constexpr int maximum = 64;

// An address as the list keeps it ("192.168.2.255"), or an empty string when `text` is not
// a numeric IPv4 address, or is 0.0.0.0 or 255.255.255.255 (no host; the broadcast itself).
QString normalised(const QString &text);
// The list of `ini`'s [network] section, in the order written, without repeats; what cannot
// be used is left out and said in `problems`, one line each.
QStringList read(const QSettings &ini, QStringList &problems);
// The list of the vtmessenger.conf in `programFolder` (none when there is no such file).
QStringList load(const QString &programFolder);
} // namespace ExtraTargets
