#include "transferprotocol.h"

#include "common/codec.h"
#include "common/settingskeys.h"
#include "common/text.h"

namespace
{
const QChar kTab = QLatin1Char('\t');
QString upgradeText()
{
    return TransferProtocol::tr("This utility is for QM version 1.5 +") + kCrLf +
           TransferProtocol::tr("  Please upgrade.");
}

bool holdsLineBreak(const QString &entry)
{
    return entry.contains(QLatin1Char('\r')) || entry.contains(QLatin1Char('\n'));
}

// Index of `marker` among the datagram's fields; -1 when absent.
qsizetype fieldIndex(const QString &datagram, const QString &marker)
{
    return datagram.split(kTab).indexOf(marker);
}
} // namespace

const QString TransferProtocol::ButtonStart = QStringLiteral("1500TOVIKBUTTONFILESTART:");
const QString TransferProtocol::ButtonEnd = QStringLiteral("TOVIKBUTTONFILEEND  :");
const QString TransferProtocol::SettingsStart = QStringLiteral("TOVIKSETTINGSSTART  :");
const QString TransferProtocol::SettingsEnd = QStringLiteral("TOVIKSETTINGSEND    :");
const QString TransferProtocol::GroupsStart = QStringLiteral("TOVIKGROUPSSTART    :");
const QString TransferProtocol::GroupsEnd = QStringLiteral("TOVIKGROUPSEND      :");
const QString TransferProtocol::FileEnd = QStringLiteral("TOVIKFILEEND        :");
const QString TransferProtocol::Part1 = QStringLiteral("PART1");
const QString TransferProtocol::Part1End = QStringLiteral("PART1!END");
const QString TransferProtocol::Part2 = QStringLiteral("PART2");

const QStringList &TransferProtocol::settingsNames()
{
    // The shared table is in the order the messenger saves its keys, which is the wire order.
    static const QStringList names = [] {
        QStringList list;
        for (const SettingsKeys::Entry &entry : SettingsKeys::table())
            if (entry.transferred)
                list << QString::fromLatin1(entry.name);
        return list;
    }();
    return names;
}

QString TransferProtocol::buildPart1(const QString &senderName, const QStringList &buttonLines)
{
    QStringList fields{Part1, ButtonStart, senderName};
    fields += buttonLines;
    fields << ButtonEnd << Part1End;
    return fields.join(kTab);
}

QString TransferProtocol::buildPart2(const QStringList &settingsLines,
                                     const QStringList &groupLines)
{
    QStringList fields{Part2, SettingsStart};
    fields += settingsLines;
    fields << SettingsEnd << GroupsStart;
    fields += groupLines;
    // The empty last field: the datagram ends with a TAB.
    fields << GroupsEnd << FileEnd << QString();
    return fields.join(kTab);
}

QString TransferProtocol::tooLarge(const QString &part1, const QString &part2)
{
    QStringList problems;
    // A receiver sees the end of a part only when its closing marker is within field 100.
    const qsizetype buttonsEnd = fieldIndex(part1, ButtonEnd);
    if (buttonsEnd > LastField)
        problems << tr("The button configuration has %n lines; at most %1 can be sent.", nullptr,
                       int(buttonsEnd - 3))
                        .arg(LastField - 3);
    const qsizetype groupsEnd = fieldIndex(part2, GroupsEnd);
    if (groupsEnd > LastField) {
        const qsizetype firstGroup = fieldIndex(part2, GroupsStart) + 1;
        problems << tr("The group configuration has %n lines (group names and members); at "
                       "most %1 can be sent.",
                       nullptr, int(groupsEnd - firstGroup))
                        .arg(LastField - firstGroup);
    }
    const qsizetype bytes1 = Codec::encode(part1).size();
    if (bytes1 > MaxDatagramBytes)
        problems << tr("The name and button configuration take %n bytes; at most %1 fit into "
                       "one datagram.",
                       nullptr, int(bytes1))
                        .arg(MaxDatagramBytes);
    const qsizetype bytes2 = Codec::encode(part2).size();
    if (bytes2 > MaxDatagramBytes)
        problems << tr("The settings and group configuration take %n bytes; at most %1 fit "
                       "into one datagram.",
                       nullptr, int(bytes2))
                        .arg(MaxDatagramBytes);
    if (problems.isEmpty())
        return QString();
    return tr("The configuration is too large to be received whole. Nothing was "
              "sent.") +
           QString(kCrLf) + kCrLf + problems.join(kCrLf);
}

TransferProtocol::Verdict TransferProtocol::check(const QStringList &assembled)
{
    const qsizetype count = assembled.size();
    bool layoutHolds = false;
    if (count > 43) {
        if (!assembled.at(0).startsWith(QLatin1String("1500")))
            return Verdict::NotVersion15;
        // A list of 44 to 50 entries has no entry 49 or 50: value() reads those as empty.
        layoutHolds = assembled.value(26) == ButtonEnd && assembled.value(27) == SettingsStart &&
                      assembled.value(49) == SettingsEnd && assembled.value(50) == GroupsStart &&
                      assembled.last() == GroupsEnd;
    }
    if (!layoutHolds) {
        if (assembled.value(48).startsWith(QLatin1String("[Group04")))
            return Verdict::EarlierVersion;
        return Verdict::ReceptionError;
    }
    // Every entry becomes a line of a file (the name a line of a question): a line break
    // inside one would add lines, and a settings line must carry the key it stands for.
    for (const QString &entry : assembled)
        if (holdsLineBreak(entry))
            return Verdict::ReceptionError;
    // A settings entry is written as one key line (SettingsKeys::line) and must read back as
    // exactly the key and value it arrived with; one the line cannot carry is refused.
    const QStringList &names = settingsNames();
    for (int i = 0; i < names.size(); ++i) {
        const QString &entry = assembled.at(FirstSetting + i);
        const QString key = SettingsKeys::key(names.at(i));
        if (!entry.startsWith(key))
            return Verdict::ReceptionError;
        bool exact = false;
        SettingsKeys::line(key, entry.mid(key.size()), &exact);
        if (!exact)
            return Verdict::ReceptionError;
    }
    return Verdict::Accepted;
}

QString TransferProtocol::message(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Accepted:
        break;
    case Verdict::NotVersion15:
        return tr("Not a valid QM version 1.5 file") + kCrLf + upgradeText();
    case Verdict::EarlierVersion:
        return tr("Data reception error.") + kCrLf + upgradeText();
    case Verdict::ReceptionError:
        return tr("Data reception error. Please try again.");
    }
    return QString();
}
