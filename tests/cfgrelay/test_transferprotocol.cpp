// The wire layout byte for byte, the checks of an assembled transfer in their order, and what
// a sender refuses to send because no receiver could read it whole.
#include "cfgrelay/partassembler.h"
#include "cfgrelay/transferprotocol.h"
#include "common/codec.h"
#include "relaytestsupport.h"

#include <QTest>

using RelayTest::assembled;

// Each private slot is one QtTest case; a slot ending in _data fills the table that QtTest runs,
// row by row, through the slot of the same name without that suffix.
class TestTransferProtocol final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void datagramsAreLaidOutFieldByField();
    void markersKeepTheirBlanks();
    void builtDatagramsAssembleToTheCheckedLayout_data();
    void builtDatagramsAssembleToTheCheckedLayout();
    void checkGivesItsVerdictInOrder_data();
    void checkGivesItsVerdictInOrder();
    void messagesReadAsTheUsersKnowThem();
    void tooLargeConfigurationsAreNamed_data();
    void tooLargeConfigurationsAreNamed();
};

// Part 1 is tab-joined: "PART1", the version-tagged button marker, the sender name, one field per
// button line, the button end marker and a closing "PART1!END". Part 2 has no closing tag of its
// own but ends in a tab after the file end marker.
void TestTransferProtocol::datagramsAreLaidOutFieldByField()
{
    const QString part1 = TransferProtocol::buildPart1(
        QStringLiteral("Ann Smith"), {QStringLiteral("\"A\",\"a\",1"), QString()});
    // The empty QString button still takes a field of its own, which is why two tabs meet before
    // the end marker.
    QCOMPARE(part1, QStringLiteral("PART1\t1500TOVIKBUTTONFILESTART:\tAnn Smith\t\"A\",\"a\",1\t\t"
                                   "TOVIKBUTTONFILEEND  :\tPART1!END"));

    const QStringList settings = RelayTest::settingsLines();
    const QString part2 =
        TransferProtocol::buildPart2(settings, {QStringLiteral("[Group01name  ]=LAB")});
    QCOMPARE(part2, QStringLiteral("PART2\tTOVIKSETTINGSSTART  :\t") +
                        settings.join(QLatin1Char('\t')) +
                        QStringLiteral("\tTOVIKSETTINGSEND    :\tTOVIKGROUPSSTART    :\t"
                                       "[Group01name  ]=LAB\tTOVIKGROUPSEND      :\t"
                                       "TOVIKFILEEND        :\t"));

    // The 21 settings in their wire order.
    QCOMPARE(TransferProtocol::settingsNames().size(), 21);
    // Each key is padded to 20 characters inside its brackets, so "[", key, "]=" is 23 characters.
    // Comparing only that prefix keeps the test independent of the values RelayTest fills in.
    QCOMPARE(settings.first().left(23), QStringLiteral("[LISTENINGPORT       ]="));
    QCOMPARE(settings.at(8).left(23), QStringLiteral("[AUTORESPONSEMSG3    ]="));
    QCOMPARE(settings.at(16).left(23), QStringLiteral("[STARTCLEARUSERCACHE ]="));
    QCOMPARE(settings.last().left(23), QStringLiteral("[WAVEFILE            ]="));
}

void TestTransferProtocol::markersKeepTheirBlanks()
{
    // Each marker is 21 characters ending in a colon; the blanks pad shorter names such as
    // "TOVIKSETTINGSEND" (16 letters) with four spaces.
    for (const QString &marker :
         {TransferProtocol::ButtonStart, TransferProtocol::ButtonEnd,
          TransferProtocol::SettingsStart, TransferProtocol::SettingsEnd,
          TransferProtocol::GroupsStart, TransferProtocol::GroupsEnd, TransferProtocol::FileEnd}) {
        QVERIFY2(marker.endsWith(QLatin1Char(':')), qPrintable(marker));
        // The button start marker alone carries the version tag. For example,
        // "1500TOVIKBUTTONFILESTART:" is 25 characters, less the 4 of "1500" gives 21.
        QCOMPARE(marker.size() - (marker.startsWith(QLatin1String("1500")) ? 4 : 0), 21);
    }
}

// The part2First column sets which datagram reaches the assembler first. The verdict is held as an
// int so the table and the comparison use one type.
void TestTransferProtocol::builtDatagramsAssembleToTheCheckedLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("part2First");
    QTest::addColumn<int>("verdict");

    const QStringList defaults = RelayTest::defaultButtonLines();
    const int accepted = int(TransferProtocol::Verdict::Accepted);
    const int error = int(TransferProtocol::Verdict::ReceptionError);
    QTest::newRow("default buttons file, its empty line dropped")
        << QStringLiteral("Ann") << defaults << false << accepted;
    QTest::newRow("second datagram first") << QStringLiteral("Ann") << defaults << true << accepted;
    // The check finds every entry by fixed position. A missing name, or one button more or fewer
    // than the 24 default lines, moves every later entry off its expected place.
    QTest::newRow("empty sender name shifts the layout") << QString() << defaults << false << error;
    QTest::newRow("23 buttons shift the layout")
        << QStringLiteral("Ann") << defaults.mid(1) << false << error;
    QStringList extra = defaults;
    extra.insert(3, QStringLiteral("\"Extra\",\"x\",1"));
    QTest::newRow("25 buttons shift the layout")
        << QStringLiteral("Ann") << extra << false << error;
}

// Feeds both datagrams, in either order, to one PartAssembler; it must not report complete after
// one and must after both. The assembled list is then checked, and an accepted list must equal
// what RelayTest::assembled builds from the same name and buttons.
void TestTransferProtocol::builtDatagramsAssembleToTheCheckedLayout()
{
    QFETCH(QString, name);
    QFETCH(QStringList, buttons);
    QFETCH(bool, part2First);
    QFETCH(int, verdict);

    const QString part1 = TransferProtocol::buildPart1(name, buttons);
    const QString part2 =
        TransferProtocol::buildPart2(RelayTest::settingsLines(), RelayTest::groupLines());
    PartAssembler assembler;
    assembler.receive(part2First ? part2 : part1);
    QVERIFY(!assembler.complete());
    assembler.receive(part2First ? part1 : part2);
    QVERIFY(assembler.complete());
    QCOMPARE(int(TransferProtocol::check(assembler.assembled())), verdict);
    if (verdict == int(TransferProtocol::Verdict::Accepted))
        QCOMPARE(assembler.assembled(), assembled(name, buttons));
}

// From the rows below, the check's order is: too few entries gives a reception error first; then a
// version tag other than 1500 gives NotVersion15; then entry 48 may mark an earlier version; then
// markers, line breaks and settings keys.
void TestTransferProtocol::checkGivesItsVerdictInOrder_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("verdict");

    const int accepted = int(TransferProtocol::Verdict::Accepted);
    const int notV15 = int(TransferProtocol::Verdict::NotVersion15);
    const int earlier = int(TransferProtocol::Verdict::EarlierVersion);
    const int error = int(TransferProtocol::Verdict::ReceptionError);
    const QStringList good = assembled();

    QTest::newRow("well formed") << good << accepted;
    QStringList noGroups = assembled(QStringLiteral("Ann"), RelayTest::defaultButtonLines(),
                                     RelayTest::settingsLines(), {});
    QTest::newRow("no group lines at all") << noGroups << accepted;

    QStringList otherVersion = good;
    otherVersion[0] = QStringLiteral("1400TOVIKBUTTONFILESTART:");
    QTest::newRow("version tag other than 1500") << otherVersion << notV15;
    // The version tag is looked at before the layout.
    QStringList otherVersionShifted = otherVersion;
    // Dropping a button shifts everything after it one place back, but the tag at entry 0 still
    // decides the verdict.
    otherVersionShifted.removeAt(5);
    QTest::newRow("wrong tag wins over a shifted layout") << otherVersionShifted << notV15;

    QTest::newRow("empty list") << QStringList() << error;
    QTest::newRow("43 entries: too short, tag not looked at")
        << QStringList(good.mid(0, 43)) << error;
    // Fifty entries: the first 48 of a good list, then "[Group04name  ]=" at entry 48 and the
    // group end. Only this entry 48 is read as an earlier version; "[Group05name  ]=" in its place
    // is a plain reception error.
    QStringList shortOld = good.mid(0, 48);
    shortOld << QStringLiteral("[Group04name  ]=") << TransferProtocol::GroupsEnd;
    QTest::newRow("50 entries, entry 48 of an earlier version's groups") << shortOld << earlier;
    QStringList shortOther = good.mid(0, 48);
    shortOther << QStringLiteral("[Group05name  ]=") << TransferProtocol::GroupsEnd;
    QTest::newRow("50 entries, other entry 48") << shortOther << error;
    // Forty-nine entries, all "x" but the last: long enough to pass the length check, yet the
    // missing tag is reported before entry 48 is looked at.
    QStringList tinyOld(48, QStringLiteral("x"));
    tinyOld << QStringLiteral("[Group04member]=[PC\\A]");
    // The version tag is looked at before entry 48.
    QTest::newRow("earlier version's entry 48 without the 1500 tag") << tinyOld << notV15;
    QTest::newRow("43 entries never reach entry 48")
        << QStringList(QStringList(42, QStringLiteral("x")) << QStringLiteral("[Group04name  ]="))
        << error;

    // In a good list entry 0 is the tag, 1 the name, 2 to 25 the 24 buttons, 26 the button end, 27
    // the settings start, 28 to 48 the 21 settings, 49 the settings end and 50 the groups start.
    // The group lines follow, and the group end is last.
    for (int at : {26, 27, 49, 50}) {
        QStringList broken = good;
        broken[at] = QStringLiteral("TOVIKSOMETHINGELSE  :");
        QTest::addRow("marker at entry %d missing", at) << broken << error;
    }
    QStringList noEnd = good;
    noEnd.last() = QStringLiteral("[Group09name  ]=");
    QTest::newRow("last entry not the group end") << noEnd << error;

    // Lines the messenger never wrote are refused, whatever the layout says.
    for (int at : {5, 30, 52}) {
        for (const char *lineBreak : {"\r", "\n", "\r\n"}) {
            QStringList broken = good;
            broken[at] += QLatin1String(lineBreak) + QStringLiteral("[SHOWOWN             ]=1");
            // The row name shows the break as hex, for example "0d0a" for "\r\n", since raw
            // control characters would garble the test log.
            QTest::addRow("line break in entry %d (%s)", at,
                          qPrintable(QString::fromLatin1(lineBreak).toUtf8().toHex()))
                << broken << error;
        }
    }
    QStringList wrongKey = good;
    // Keys are compared by position, so a real-looking key at the wrong place is refused. Swapping
    // the first two settings, with every key still present, fails the same way.
    wrongKey[TransferProtocol::FirstSetting + 2] = QStringLiteral("[WINPOSX             ]=100");
    QTest::newRow("settings line with another key") << wrongKey << error;
    QStringList swapped = good;
    swapped.swapItemsAt(TransferProtocol::FirstSetting, TransferProtocol::FirstSetting + 1);
    QTest::newRow("settings lines out of order") << swapped << error;
    QStringList lowerKey = good;
    // The key comparison is case-sensitive.
    lowerKey[TransferProtocol::LastSetting] = QStringLiteral("[wavefile            ]=x.wav");
    QTest::newRow("key in lower case") << lowerKey << error;
    // A settings value is written as one field; a comma in it is carried by quoting the field,
    // but a double quote beside a comma cannot be carried.
    QStringList comma = good;
    comma[TransferProtocol::FirstSetting + 5] =
        QStringLiteral("[AUTORESPONSEMSG     ]=at lunch, back at 2");
    QTest::newRow("a comma in a setting") << comma << accepted;
    QStringList quote = good;
    quote[TransferProtocol::FirstSetting + 5] = QStringLiteral("[AUTORESPONSEMSG     ]=say \"hi\"");
    QTest::newRow("a double quote in a setting") << quote << accepted;
    QStringList commaAndQuote = good;
    // Read back, this value would split at the comma into a second field shaped like a settings
    // line of its own, so the whole list is refused.
    commaAndQuote[TransferProtocol::LastSetting] =
        QStringLiteral("[WAVEFILE            ]=C:\\x.wav\",[MY NAME             ]=EVIL");
    QTest::newRow("a comma and a double quote in a setting") << commaAndQuote << error;
    // Buttons and groups are lines of their own formats, carried as they are.
    QStringList quotedButton = good;
    // Button lines are carried as written, so commas and doubled quotes inside them never disturb
    // the layout.
    quotedButton[TransferProtocol::FirstButton] = QStringLiteral("\"a, \"b\"\",\"x\",1");
    QTest::newRow("commas and quotes in a button") << quotedButton << accepted;
}

void TestTransferProtocol::checkGivesItsVerdictInOrder()
{
    QFETCH(QStringList, list);
    QFETCH(int, verdict);
    QCOMPARE(int(TransferProtocol::check(list)), verdict);
}

// The texts are compared exactly, including the "\r\n" breaks and the two blanks before "Please
// upgrade."
void TestTransferProtocol::messagesReadAsTheUsersKnowThem()
{
    QCOMPARE(TransferProtocol::message(TransferProtocol::Verdict::NotVersion15),
             QStringLiteral("Not a valid QM version 1.5 file\r\nThis utility is for QM version "
                            "1.5 +\r\n  Please upgrade."));
    QCOMPARE(TransferProtocol::message(TransferProtocol::Verdict::EarlierVersion),
             QStringLiteral("Data reception error.\r\nThis utility is for QM version 1.5 +\r\n  "
                            "Please upgrade."));
    QCOMPARE(TransferProtocol::message(TransferProtocol::Verdict::ReceptionError),
             QStringLiteral("Data reception error. Please try again."));
}

void TestTransferProtocol::tooLargeConfigurationsAreNamed_data()
{
    QTest::addColumn<int>("buttonLines");
    QTest::addColumn<int>("groupLines");
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<QStringList>("told");

    // Part 2: 25 fields before the first group line, so 75 group lines put the group end at
    // field 100, the last one a receiver reads.
    QTest::newRow("defaults") << 25 << 12 << 20 << QStringList();
    QTest::newRow("75 group lines still arrive") << 25 << 75 << 20 << QStringList();
    QTest::newRow("76 group lines do not")
        << 25 << 76 << 20
        << QStringList{QStringLiteral("group configuration has 76 lines"),
                       QStringLiteral("at most 75")};
    QTest::newRow("97 button lines still arrive") << 97 << 12 << 20 << QStringList();
    QTest::newRow("98 button lines do not")
        << 98 << 12 << 20
        << QStringList{QStringLiteral("button configuration has 98 lines"),
                       QStringLiteral("at most 97")};
    // These rows stay within the line limits but not the byte limit. The message then names which
    // datagram is too large instead of a line count.
    QTest::newRow("buttons too long for one datagram")
        << 24 << 12 << 3000 << QStringList{QStringLiteral("name and button configuration take")};
    QTest::newRow("groups too long for one datagram")
        << 2 << 70 << 1000 << QStringList{QStringLiteral("settings and group configuration take")};
}

// Builds button lines like "\"0\",\"bbb\",1" and group lines like "[Group01member]=[ggg]", each
// with lineLength padding. tooLarge returns an empty string when both datagrams fit; otherwise its
// text starts with a fixed sentence and contains every expected fragment.
void TestTransferProtocol::tooLargeConfigurationsAreNamed()
{
    QFETCH(int, buttonLines);
    QFETCH(int, groupLines);
    QFETCH(int, lineLength);
    QFETCH(QStringList, told);

    QStringList buttons;
    for (int i = 0; i < buttonLines; ++i)
        buttons
            << QStringLiteral("\"%1\",\"%2\",1").arg(i).arg(QString(lineLength, QLatin1Char('b')));
    QStringList groups;
    for (int i = 0; i < groupLines; ++i)
        groups << QStringLiteral("[Group01member]=[%1]").arg(QString(lineLength, QLatin1Char('g')));
    const QString part1 = TransferProtocol::buildPart1(QStringLiteral("Ann"), buttons);
    const QString part2 = TransferProtocol::buildPart2(RelayTest::settingsLines(), groups);
    const QString text = TransferProtocol::tooLarge(part1, part2);
    if (told.isEmpty()) {
        QVERIFY2(text.isEmpty(), qPrintable(text));
        // What is allowed really arrives whole.
        PartAssembler assembler;
        assembler.receive(part1);
        assembler.receive(part2);
        QVERIFY(assembler.complete());
        // The limit is on encoded bytes, so the size is taken after Codec::encode and not on the
        // QString length.
        QVERIFY(Codec::encode(part1).size() <= TransferProtocol::MaxDatagramBytes);
        QVERIFY(Codec::encode(part2).size() <= TransferProtocol::MaxDatagramBytes);
        return;
    }
    QVERIFY(text.startsWith(QStringLiteral("The configuration is too large")));
    for (const QString &part : told)
        QVERIFY2(text.contains(part), qPrintable(text));
}

QTEST_APPLESS_MAIN(TestTransferProtocol)
#include "test_transferprotocol.moc"
