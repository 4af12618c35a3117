#pragma once
// The wire layout of a configuration transfer: the two TAB-separated datagrams "PART1" (name
// and buttons) and "PART2" (21 settings lines and groups), and the checks of an assembled
// transfer with their messages. A receiver reads fields 1 to 100 of a datagram only, and an
// IPv4 UDP datagram carries at most 65507 bytes: `tooLarge` tells a sender what would not
// arrive whole, so that it sends nothing rather than a transfer that can never complete.
// Accepted data is also refused when an entry holds a line break, a settings line lacks
// its expected key, or a settings value cannot be written so that it reads back as it
// arrived (a comma beside a double quote), since each would write lines or keys the sender
// never sent.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class TransferProtocol final
{
    Q_DECLARE_TR_FUNCTIONS(TransferProtocol)

public:
    static constexpr quint16 SendingPort = 4119;
    static constexpr quint16 ReceivingPort = 4120;
    // The last field index a receiver looks at (the tag is field 0).
    static constexpr int LastField = 100;
    // The largest UDP payload over IPv4 (65535 - 20 IP - 8 UDP header bytes).
    static constexpr int MaxDatagramBytes = 65507;

    static const QString ButtonStart;   // "1500TOVIKBUTTONFILESTART:"
    static const QString ButtonEnd;     // "TOVIKBUTTONFILEEND  :"
    static const QString SettingsStart; // "TOVIKSETTINGSSTART  :"
    static const QString SettingsEnd;   // "TOVIKSETTINGSEND    :"
    static const QString GroupsStart;   // "TOVIKGROUPSSTART    :"
    static const QString GroupsEnd;     // "TOVIKGROUPSEND      :"
    static const QString FileEnd;       // "TOVIKFILEEND        :"
    static const QString Part1;         // "PART1"
    static const QString Part1End;      // "PART1!END"
    static const QString Part2;         // "PART2"

    // The 21 transferred settings, in their order on the wire.
    static const QStringList &settingsNames();

    static QString buildPart1(const QString &senderName, const QStringList &buttonLines);
    // `settingsLines`: the 21 key-prefixed lines in wire order.
    static QString buildPart2(const QStringList &settingsLines, const QStringList &groupLines);

    // Empty when both datagrams reach a receiver whole; otherwise what is too large, as told
    // to the person at the sender.
    static QString tooLarge(const QString &part1, const QString &part2);

    enum class Verdict {
        Accepted,
        NotVersion15,   // "Not a valid QM version 1.5 file" ...
        EarlierVersion, // "Data reception error." ... "Please upgrade."
        ReceptionError, // "Data reception error. Please try again."
    };
    // The checks of an assembled transfer, in their order.
    static Verdict check(const QStringList &assembled);
    // The text shown for a verdict other than Accepted.
    static QString message(Verdict verdict);

    // Entry positions of an accepted transfer.
    static constexpr int NameEntry = 1;
    static constexpr int FirstButton = 2;
    static constexpr int LastButton = 25;
    static constexpr int FirstSetting = 28;
    static constexpr int LastSetting = 48;
    static constexpr int FirstGroup = 51;
};
