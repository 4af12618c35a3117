// The archive names the messenger writes and the log viewer reads back: a name that does not
// parse to its own time would sort or date an archive wrongly, and a file that is no archive
// must not be taken for one.
#include "common/logarchive.h"

#include <QTest>

class TestLogArchive final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nameAndItsTimeAgree_data();
    void nameAndItsTimeAgree();
    void otherNamesAreNoArchives_data();
    void otherNamesAreNoArchives();
};

void TestLogArchive::nameAndItsTimeAgree_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("name");
    QTest::newRow("afternoon") << QDateTime(QDate(2025, 12, 8), QTime(15, 4, 9))
                               << "log251208150409.txt";
    QTest::newRow("new year midnight")
        << QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)) << "log260101000000.txt";
    QTest::newRow("last second of the century")
        << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)) << "log991231235959.txt";
    QTest::newRow("leap day") << QDateTime(QDate(2028, 2, 29), QTime(12, 30, 0))
                              << "log280229123000.txt";
}

void TestLogArchive::nameAndItsTimeAgree()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, name);
    QCOMPARE(LogArchive::fileName(when), name);
    const std::optional<QDateTime> parsed = LogArchive::parse(name);
    QVERIFY(parsed.has_value());
    QCOMPARE(*parsed, when);
    // Copied from a Windows share, the name may come in upper case.
    QCOMPARE(LogArchive::parse(name.toUpper()), parsed);
}

void TestLogArchive::otherNamesAreNoArchives_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the current log") << "logtemp.txt";
    QTest::newRow("a saved log conversation") << "QMlog-251208150409.txt";
    QTest::newRow("one digit short") << "log25120815040.txt";
    QTest::newRow("one digit too many") << "log2512081504090.txt";
    QTest::newRow("other extension") << "log251208150409.bak";
    QTest::newRow("something before") << "oldlog251208150409.txt";
    QTest::newRow("month 13") << "log251308150409.txt";
    QTest::newRow("30 February") << "log250230150409.txt";
    QTest::newRow("hour 24") << "log251208240000.txt";
    QTest::newRow("minute 60") << "log251208156000.txt";
    QTest::newRow("empty") << "";
}

void TestLogArchive::otherNamesAreNoArchives()
{
    QFETCH(QString, name);
    QVERIFY(!LogArchive::parse(name).has_value());
}

QTEST_APPLESS_MAIN(TestLogArchive)
#include "test_logarchive.moc"
