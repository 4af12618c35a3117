// How a receiver gathers the two datagrams: either order, fields 1 to 100 only, stops at the
// end markers, empty fields dropped, the part lists kept until receive mode starts again.
#include "cfgrelay/partassembler.h"
#include "cfgrelay/transferprotocol.h"
#include "relaytestsupport.h"

#include <QTest>

namespace
{
QString part1()
{
    return TransferProtocol::buildPart1(QStringLiteral("Ann"), RelayTest::defaultButtonLines());
}

QString part2(int groupLines = 5)
{
    QStringList groups;
    for (int i = 0; i < groupLines; ++i)
        groups << QStringLiteral("[Group01member]=[PC%1\\U]").arg(i);
    return TransferProtocol::buildPart2(RelayTest::settingsLines(), groups);
}
} // namespace

class TestPartAssembler final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sequencesOfDatagrams_data();
    void sequencesOfDatagrams();
    void fieldsAreReadUpToTheStopAndField100();
    void restartForgetsWhatCameBefore();
};

void TestPartAssembler::sequencesOfDatagrams_data()
{
    QTest::addColumn<QStringList>("datagrams");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("entries");

    const int full = 26 + 25 + 5 + 1; // buttons part, settings and groups part
    QTest::newRow("part 1 then part 2") << QStringList{part1(), part2()} << true << full;
    QTest::newRow("part 2 then part 1") << QStringList{part2(), part1()} << true << full;
    QTest::newRow("only part 1") << QStringList{part1()} << false << 0;
    QTest::newRow("only part 2") << QStringList{part2()} << false << 0;
    QTest::newRow("a text without TAB changes nothing")
        << QStringList{part1(), part2(), QStringLiteral("PART1 hello")} << true << full;
    // Every datagram empties the assembled list and assembles it again from the part lists.
    QTest::newRow("a stranger's datagram after both")
        << QStringList{part1(), part2(), QStringLiteral("***\tHELLO")} << true << full;
    QTest::newRow("a stranger's datagram in between does not")
        << QStringList{part1(), QStringLiteral("***\tHELLO"), part2()} << true << full;
    // Part 2 with its group end beyond field 100 never completes: the receiver times out.
    QTest::newRow("part 2 with 76 group lines") << QStringList{part1(), part2(76)} << false << 0;
    QTest::newRow("part 2 with 75 group lines")
        << QStringList{part1(), part2(75)} << true << 26 + 25 + 75 + 1;
    // A second sender's part 1 doubles the button part: assembled, and refused by the check.
    QTest::newRow("part 1 twice") << QStringList{part1(), part1(), part2()} << true << full + 27;
}

void TestPartAssembler::sequencesOfDatagrams()
{
    QFETCH(QStringList, datagrams);
    QFETCH(bool, complete);
    QFETCH(int, entries);

    PartAssembler assembler;
    for (const QString &datagram : datagrams)
        assembler.receive(datagram);
    QCOMPARE(assembler.complete(), complete);
    QCOMPARE(assembler.assembled().size(), entries);
    if (complete) {
        QCOMPARE(assembler.assembled(), assembler.part1() + assembler.part2());
        QCOMPARE(assembler.assembled().first(), TransferProtocol::ButtonStart);
        QVERIFY(!assembler.assembled().contains(QString()));
    }
}

void TestPartAssembler::fieldsAreReadUpToTheStopAndField100()
{
    PartAssembler assembler;
    // Fields after the stop marker are not read, nor is the tag.
    assembler.receive(QStringLiteral("PART1\ta\t\tb\tPART1!END\tc"));
    QCOMPARE(assembler.part1(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    // Field 100 is the last one looked at.
    QStringList fields{TransferProtocol::Part2};
    for (int i = 1; i <= 102; ++i)
        fields << QString::number(i);
    assembler.receive(fields.join(QLatin1Char('\t')));
    QCOMPARE(assembler.part2().size(), 100);
    QCOMPARE(assembler.part2().last(), QStringLiteral("100"));

    // The part 2 stop is the file end, so the group end before it is kept.
    PartAssembler second;
    second.receive(QStringLiteral("PART2\tx\tTOVIKGROUPSEND      :\tTOVIKFILEEND        :\ty\t"));
    QCOMPARE(second.part2(), (QStringList{QStringLiteral("x"), TransferProtocol::GroupsEnd}));
}

void TestPartAssembler::restartForgetsWhatCameBefore()
{
    PartAssembler assembler;
    assembler.receive(part2());
    assembler.restart();
    assembler.receive(part1());
    QVERIFY(!assembler.complete());
    assembler.receive(part2());
    QVERIFY(assembler.complete());
    QCOMPARE(TransferProtocol::check(assembler.assembled()), TransferProtocol::Verdict::Accepted);
}

QTEST_APPLESS_MAIN(TestPartAssembler)
#include "test_partassembler.moc"
