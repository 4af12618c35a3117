// The countdown of the wait: whole seconds left, rounded down, from "5:00  " to "0:00  " in
// the last second, and the time-out at 300 s; driven tick by tick.
#include "cfgrelay/receivecountdown.h"

#include <QTest>

// The countdown runs at 8 ticks a second: 300 s take 2400 ticks, and only the last tick reports
// the time-out.
class TestReceiveCountdown final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textAfterTicks_data();
    void textAfterTicks();
    void timesOutOnTheLastTick();
};

// Time left is 300 s minus ticks/8, shown in whole seconds rounded down, followed by two spaces.
// Progress is the whole seconds elapsed. For example, 1 tick leaves 299.875 s, shown as "4:59",
// with progress 0. 2392 ticks leave exactly 1 s, shown as "0:01". 2393 ticks leave 0.875 s, shown
// as "0:00".
void TestReceiveCountdown::textAfterTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("progress");

    QTest::newRow("before the first tick") << 0 << QStringLiteral("5:00  ") << 0;
    QTest::newRow("first tick") << 1 << QStringLiteral("4:59  ") << 0;
    QTest::newRow("end of the first second") << 8 << QStringLiteral("4:59  ") << 1;
    QTest::newRow("just past one second") << 9 << QStringLiteral("4:58  ") << 1;
    QTest::newRow("one minute") << 480 << QStringLiteral("4:00  ") << 60;
    QTest::newRow("a tick later") << 481 << QStringLiteral("3:59  ") << 60;
    QTest::newRow("ten seconds left") << 2320 << QStringLiteral("0:10  ") << 290;
    QTest::newRow("one second left") << 2392 << QStringLiteral("0:01  ") << 299;
    QTest::newRow("last second begins") << 2393 << QStringLiteral("0:00  ") << 299;
    QTest::newRow("last tick before the time-out") << 2399 << QStringLiteral("0:00  ") << 299;
}

void TestReceiveCountdown::textAfterTicks()
{
    QFETCH(int, ticks);
    QFETCH(QString, text);
    QFETCH(int, progress);

    ReceiveCountdown countdown;
    // Every tick before the 2400th must return false.
    for (int i = 0; i < ticks; ++i)
        QVERIFY(!countdown.tick());
    QCOMPARE(countdown.text(), text);
    QCOMPARE(countdown.progress(), progress);
}

void TestReceiveCountdown::timesOutOnTheLastTick()
{
    ReceiveCountdown countdown;
    int ticks = 0;
    while (!countdown.tick())
        ++ticks;
    // The loop counts the false ticks, and the +1 adds the one that returned true, giving 2400.
    QCOMPARE(ticks + 1, 300 * 8);
    // reset brings the text back to the full five minutes.
    countdown.reset();
    QCOMPARE(countdown.text(), QStringLiteral("5:00  "));
}

QTEST_APPLESS_MAIN(TestReceiveCountdown)
#include "test_receivecountdown.moc"
