// The receive queue: order (messages before waiting presence, each kind in its order of
// arrival), one-per-tick pacing, the hold, the load display, the bounds of each lane and the
// drop report. No sockets.
#include "messenger/net/receivequeue.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Takes whatever `tick()` asks for, as the dispatcher does: the current entry, then removes it.
struct Drain {
    explicit Drain(ReceiveQueue &q) : queue(q)
    {
        QObject::connect(&q, &ReceiveQueue::tick, &q, [this] {
            handled << queue.current();
            ++ticks;
            queue.removeCurrent();
        });
    }
    ReceiveQueue &queue;
    QStringList handled;
    int ticks = 0;
};
} // namespace

class TestReceiveQueue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Order, pacing and hold
    void queuedTextAndTraffic_data();
    void queuedTextAndTraffic();
    void drainsInOrderOnePerTick();
    void tickRepeatsUntilEntryRemoved();
    void steadyArrivalsDoNotStarveTimer();
    void arrivalWhileHeldWaits();
    void holdStopsRunningQueue();
    void releaseWithEmptyQueueStaysIdle();
    void nestedHoldsReleaseOnlyAtOutermost();
    void withBoxOpenHoldsDuringCall();
    void emptyQueueOperationsAreSafe();
    void handedOverDatagramStaysCurrent();

    // Flood bounds and drops
    void arrivalDropsWhatTheFilterRejects();
    void fullQueue_data();
    void fullQueue();
    void characterBudgetBoundsBigDatagrams();
    void dropsReportedAtMostOncePerMinute();
    void presenceFloodDoesNotHoldBackMessages_data();
    void presenceFloodDoesNotHoldBackMessages();
    void dropReportNamesWhatWasDropped();

    // Fair share of the message lane
    void messageLaneIsSharedBySenders_data();
    void messageLaneIsSharedBySenders();
    void messageFloodDoesNotSilenceAColleague();
    void floodBudgetRefills();
};

void TestReceiveQueue::queuedTextAndTraffic_data()
{
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("cuetotal");
    QTest::addColumn<int>("traffic");
    QTest::newRow("first") << 1 << QStringLiteral("0") << 0;
    QTest::newRow("five") << 5 << QStringLiteral("4") << 16;
    QTest::newRow("twenty-five") << 25 << QStringLiteral("24") << 96;
    QTest::newRow("twenty-six caps") << 26 << QStringLiteral("25") << 100;
    QTest::newRow("forty stays capped") << 40 << QStringLiteral("39") << 100;
}

void TestReceiveQueue::queuedTextAndTraffic()
{
    QFETCH(int, waiting);
    ReceiveQueue t;
    QSignalSpy totals(&t, &ReceiveQueue::queuedTextChanged);
    QSignalSpy traffic(&t, &ReceiveQueue::trafficChanged);
    for (int i = 0; i < waiting; ++i)
        t.enqueue(QStringLiteral("d%1").arg(i));
    QTEST(t.queuedText(), "cuetotal");
    QTEST(t.traffic(), "traffic");
    // Set once per arrival; the progress bar hears only real changes.
    QCOMPARE(totals.count(), waiting);
    QTEST(totals.last().at(0).toString(), "cuetotal");
    if (waiting > 1)
        QTEST(traffic.last().at(0).toInt(), "traffic");

    // The dispatcher's recount after taking one shows the entries left behind it.
    t.removeCurrent();
    t.setQueuedCountFromSize();
    QCOMPARE(t.queuedText(), QString::number(waiting - 2));
    QCOMPARE(t.traffic(), std::clamp(4 * (waiting - 2), 0, 100));
}

void TestReceiveQueue::drainsInOrderOnePerTick()
{
    ReceiveQueue t;
    t.setTimerInterval(5);
    QCOMPARE(ReceiveQueue().timerInterval(), 120);
    QVERIFY(!t.timerActive());
    Drain drain(t);
    QStringList sent;
    for (int i = 0; i < 6; ++i) {
        sent << QStringLiteral("[A\\B][ALL]X> %1").arg(i);
        t.enqueue(sent.last());
    }
    QVERIFY(t.timerActive());
    QTRY_VERIFY_WITH_TIMEOUT(t.isEmpty(), 5000);
    QCOMPARE(drain.handled, sent);
    QCOMPARE(drain.ticks, sent.size());
    QVERIFY(!t.timerActive());
}

// A dispatcher step that leaves entry 0 in place (a hold taken during its handling) gets the
// same datagram again on the next tick; nothing is skipped.
void TestReceiveQueue::tickRepeatsUntilEntryRemoved()
{
    ReceiveQueue t;
    t.setTimerInterval(5);
    QStringList seen;
    int ticks = 0;
    connect(&t, &ReceiveQueue::tick, &t, [&] {
        seen << t.current();
        if (++ticks >= 3)
            t.removeCurrent();
    });
    t.enqueue(QStringLiteral("first"));
    t.enqueue(QStringLiteral("second"));
    QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 4, 5000);
    QCOMPARE(seen, QStringList({"first", "first", "first", "second"}));
}

// Arrivals closer together than one tick must not keep pushing the next tick away.
void TestReceiveQueue::steadyArrivalsDoNotStarveTimer()
{
    ReceiveQueue t;
    t.setTimerInterval(60);
    QSignalSpy ticks(&t, &ReceiveQueue::tick);
    QTimer feeder;
    feeder.setInterval(10);
    connect(&feeder, &QTimer::timeout, &t, [&t] { t.enqueue(QStringLiteral("x")); });
    feeder.start();
    QVERIFY(ticks.wait(2000));
    feeder.stop();
}

void TestReceiveQueue::arrivalWhileHeldWaits()
{
    ReceiveQueue t;
    t.setTimerInterval(5);
    Drain drain(t);
    t.setBoxOpen(true);
    t.enqueue(QStringLiteral("one"));
    t.enqueue(QStringLiteral("two"));
    QVERIFY(!t.timerActive());
    QCOMPARE(t.cue(), QStringList({"one", "two"}));
    QCOMPARE(t.queuedText(), QStringLiteral("1"));

    t.setBoxOpen(false);
    QVERIFY(t.timerActive());
    QTRY_VERIFY_WITH_TIMEOUT(t.isEmpty(), 5000);
    QCOMPARE(drain.handled, QStringList({"one", "two"}));
}

void TestReceiveQueue::holdStopsRunningQueue()
{
    ReceiveQueue t;
    t.setTimerInterval(5);
    QSignalSpy ticks(&t, &ReceiveQueue::tick);
    t.enqueue(QStringLiteral("waiting"));
    QVERIFY(t.timerActive());
    t.setBoxOpen(true);
    QVERIFY(t.boxOpen());
    QVERIFY(!t.timerActive());
    t.enqueue(QStringLiteral("more"));
    QVERIFY(!t.timerActive());
    QCOMPARE(ticks.count(), 0);
    t.setBoxOpen(false);
    QVERIFY(ticks.wait(2000));
}

void TestReceiveQueue::releaseWithEmptyQueueStaysIdle()
{
    ReceiveQueue t;
    t.setBoxOpen(true);
    t.setBoxOpen(false);
    QVERIFY(!t.timerActive());
}

// A box opened from code that already holds the queue must not release it when it closes.
void TestReceiveQueue::nestedHoldsReleaseOnlyAtOutermost()
{
    ReceiveQueue t;
    t.enqueue(QStringLiteral("x"));
    {
        ReceiveQueue::BoxHold outer(t);
        {
            ReceiveQueue::BoxHold inner(t);
            QVERIFY(t.boxOpen());
        }
        QVERIFY(t.boxOpen());
        QVERIFY(!t.timerActive());
    }
    QVERIFY(!t.boxOpen());
    QVERIFY(t.timerActive());
}

void TestReceiveQueue::withBoxOpenHoldsDuringCall()
{
    ReceiveQueue t;
    t.enqueue(QStringLiteral("x"));
    bool heldInside = false;
    const int answer = t.withBoxOpen([&] {
        heldInside = t.boxOpen() && !t.timerActive();
        return 7;
    });
    QVERIFY(heldInside);
    QCOMPARE(answer, 7);
    QVERIFY(!t.boxOpen());
    QVERIFY(t.timerActive());
}

void TestReceiveQueue::emptyQueueOperationsAreSafe()
{
    ReceiveQueue t;
    QCOMPARE(t.current(), QString());
    t.removeCurrent();
    QVERIFY(t.isEmpty());
    t.setQueuedCountFromSize();
    QCOMPARE(t.queuedText(), QStringLiteral("-1"));
    QCOMPARE(t.traffic(), 0);
    // An empty datagram is still a datagram: queued, and later ignored by the split.
    t.enqueue(QString());
    QCOMPARE(t.cue().size(), 1);
}

void TestReceiveQueue::arrivalDropsWhatTheFilterRejects()
{
    ReceiveQueue t;
    t.setArrivalFilter([](const QString &d) { return !d.startsWith(QLatin1String("junk")); });
    QSignalSpy totals(&t, &ReceiveQueue::queuedTextChanged);
    QVERIFY(t.arrive(QStringLiteral("a")));
    QVERIFY(!t.arrive(QStringLiteral("junk 1")));
    QVERIFY(t.arrive(QStringLiteral("b")));
    QVERIFY(!t.arrive(QStringLiteral("junk 2")));
    QCOMPARE(t.cue(), QStringList({"a", "b"}));
    QCOMPARE(t.dropped(), quint64(2));
    // A dropped datagram leaves the load display as it was.
    QCOMPARE(totals.count(), 2);
    QCOMPARE(t.queuedText(), QStringLiteral("1"));
}

// Each lane has its own bound: a datagram whose lane is full is dropped, whatever waits in
// the other lane (presence is repeated by the next announcement; a message flood cannot grow
// without end either).
void TestReceiveQueue::fullQueue_data()
{
    QTest::addColumn<QStringList>("waiting");
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QStringList>("after");
    const QString msg = QStringLiteral("[A][B]new");
    QTest::newRow("full presence lane: the newcomer presence is dropped")
        << QStringList({"***[P1]=1", "[A][B]m1", "**-[P2]=2", "***[P3]=3"})
        << QStringLiteral("***[P4]=4") << false
        << QStringList({"[A][B]m1", "***[P1]=1", "**-[P2]=2", "***[P3]=3"});
    QTest::newRow("full message lane: the newcomer message is dropped")
        << QStringList({"[A][B]m1", "[A][B]m2", "***[P1]=1", "[A][B]m3"}) << msg << false
        << QStringList({"[A][B]m1", "[A][B]m2", "[A][B]m3", "***[P1]=1"});
    QTest::newRow("full message lane still takes presence")
        << QStringList({"[A][B]m1", "[A][B]m2", "[A][B]m3"}) << QStringLiteral("***[P3]=3") << true
        << QStringList({"[A][B]m1", "[A][B]m2", "[A][B]m3", "***[P3]=3"});
    QTest::newRow("below the bound everything is kept")
        << QStringList({"***[P1]=1", "[A][B]m1"}) << QStringLiteral("***[P3]=3") << true
        << QStringList({"[A][B]m1", "***[P1]=1", "***[P3]=3"});
}

void TestReceiveQueue::fullQueue()
{
    QFETCH(QStringList, waiting);
    QFETCH(QString, arriving);
    ReceiveQueue t;
    t.setQueueBounds(3, 1000);
    t.setBoxOpen(true);
    for (const QString &d : waiting)
        QVERIFY(t.arrive(d));
    QTEST(t.arrive(arriving), "kept");
    QTEST(t.cue(), "after");
    QCOMPARE(t.dropped(), quint64(t.cue().size() == waiting.size() ? 1 : 0));
    QCOMPARE(t.queuedText(), QString::number(t.cue().size() - 1));

    // The order of what is kept is the order the dispatcher takes it in.
    Drain drain(t);
    t.setTimerInterval(1);
    t.setBoxOpen(false);
    QTRY_VERIFY(t.isEmpty());
    QTEST(drain.handled, "after");
}

void TestReceiveQueue::characterBudgetBoundsBigDatagrams()
{
    ReceiveQueue t;
    t.setQueueBounds(100, 35);
    t.setBoxOpen(true);
    const QString big = QStringLiteral("[A][B]") + QString(10, QLatin1Char('x')); // 16
    const QString presence = QStringLiteral("***[P]=1");                          // 8
    QVERIFY(t.arrive(presence));
    QVERIFY(t.arrive(big));
    QVERIFY(t.arrive(big)); // 32 characters of messages: within
    QVERIFY(!t.arrive(big));
    // Presence has a budget of its own, which a big datagram still exceeds.
    QVERIFY(t.arrive(presence));
    QVERIFY(!t.arrive(QStringLiteral("***[P]=") + QString(25, QLatin1Char('x'))));
    QCOMPARE(t.cue(), QStringList({big, big, presence, presence}));
    QCOMPARE(t.dropped(), quint64(2));
    // Taking entries out gives the budget back.
    t.setBoxOpen(false);
    t.removeCurrent();
    QVERIFY(t.arrive(big));
    QCOMPARE(t.cue(), QStringList({big, big, presence, presence}));
}

void TestReceiveQueue::dropsReportedAtMostOncePerMinute()
{
    qint64 now = 1000000;
    ReceiveQueue t;
    t.setClock([&now] { return now; });
    t.setArrivalFilter([](const QString &) { return false; });
    QSignalSpy reports(&t, &ReceiveQueue::dropsReported);
    const auto reported = [&reports](int i) {
        return reports.at(i).at(0).value<ReceiveQueue::Drops>().unwanted;
    };

    QVERIFY(!t.arrive(QStringLiteral("x")));
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reported(0), quint64(1));

    // Within the minute: counted, not reported.
    for (int i = 0; i < 500; ++i) {
        now += 100;
        QVERIFY(!t.arrive(QStringLiteral("x")));
    }
    QCOMPARE(reports.count(), 1);
    QCOMPARE(t.dropped(), quint64(501));

    // The minute is over: the next drop reports what was held back, with itself.
    now += 60000;
    QVERIFY(!t.arrive(QStringLiteral("x")));
    QCOMPARE(reports.count(), 2);
    QCOMPARE(reported(1), quint64(501));

    // Drops that stop within the minute are reported when it ends, without another drop.
    t.setDropReportInterval(50);
    now += 10;
    QVERIFY(!t.arrive(QStringLiteral("x")));
    QVERIFY(!t.arrive(QStringLiteral("x")));
    QCOMPARE(reports.count(), 2);
    QVERIFY(reports.wait(5000));
    QCOMPARE(reports.count(), 3);
    QCOMPARE(reported(2), quint64(2));
    QCOMPARE(t.dropped(), quint64(504));
}

// A message that arrives while a box opened during the handling of a presence datagram
// holds the queue waits its turn: the datagram handed over is finished first.
void TestReceiveQueue::handedOverDatagramStaysCurrent()
{
    ReceiveQueue t;
    t.setTimerInterval(1);
    const QString p1 = QStringLiteral("***[P1\\U]=1"), p2 = QStringLiteral("***[P2\\U]=2");
    const QString m1 = QStringLiteral("[A\\X][ALL]X> one");
    QStringList handled;
    connect(&t, &ReceiveQueue::tick, &t, [&] {
        if (handled.isEmpty()) {
            ReceiveQueue::BoxHold hold(t);
            t.enqueue(m1);
            QCOMPARE(t.cue(), QStringList({p1, m1, p2}));
        }
        handled << t.current();
        t.removeCurrent();
    });
    t.enqueue(p1);
    t.enqueue(p2);
    QTRY_VERIFY(t.isEmpty());
    QCOMPARE(handled, QStringList({p1, m1, p2}));
}

// A flood of presence must not hold back a message for this copy: messages are handled
// before waiting presence, each kind in its order of arrival, and a message is never refused
// while presence fills the queue (presence has a bound of its own).
void TestReceiveQueue::presenceFloodDoesNotHoldBackMessages_data()
{
    QTest::addColumn<QStringList>("arrivals");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("handled");
    const QString p1 = QStringLiteral("***[P1\\U]=1"), p2 = QStringLiteral("**-[P2\\U]=2"),
                  p3 = QStringLiteral("-**[P3\\U]=3"), p4 = QStringLiteral("***[P4\\U]=4");
    const QString m1 = QStringLiteral("[A\\X][B\\ME]X> one"),
                  m2 = QStringLiteral("[A\\X][ALL]X> two");
    QTest::newRow("message behind a full queue of presence")
        << QStringList({p1, p2, p3, m1}) << QStringList() << QStringList({m1, p1, p2, p3});
    QTest::newRow("presence beyond its bound is refused, messages are not")
        << QStringList({p1, p2, p3, m1, p4, m2}) << QStringList({p4})
        << QStringList({m1, m2, p1, p2, p3});
    QTest::newRow("interleaved: each kind keeps its order")
        << QStringList({p1, m1, p2, m2}) << QStringList() << QStringList({m1, m2, p1, p2});
}

void TestReceiveQueue::presenceFloodDoesNotHoldBackMessages()
{
    QFETCH(QStringList, arrivals);
    QFETCH(QStringList, refused);
    ReceiveQueue t;
    t.setQueueBounds(3, 1000);
    t.setBoxOpen(true);
    QStringList dropped;
    for (const QString &d : arrivals)
        if (!t.arrive(d))
            dropped << d;
    QCOMPARE(dropped, refused);
    QCOMPARE(t.dropped(), quint64(refused.size()));
    QCOMPARE(t.queuedText(), QString::number(arrivals.size() - refused.size() - 1));

    Drain drain(t);
    t.setTimerInterval(1);
    t.setBoxOpen(false);
    QTRY_VERIFY(t.isEmpty());
    QTEST(drain.handled, "handled");
}

// The diagnostics say what the dropped datagrams were, so a lost message can be told from
// presence dropped by a flood and from traffic that never concerned this copy.
void TestReceiveQueue::dropReportNamesWhatWasDropped()
{
    qint64 now = 1000000;
    ReceiveQueue t;
    t.setClock([&now] { return now; });
    t.setQueueBounds(1, 1000);
    t.setArrivalFilter([](const QString &d) { return !d.startsWith(QLatin1String("junk")); });
    t.setBoxOpen(true);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("\\b1 not for this copy\\b")));
    QVERIFY(!t.arrive(QStringLiteral("junk")));
    QVERIFY(t.arrive(QStringLiteral("***[P1\\U]=1")));
    QVERIFY(t.arrive(QStringLiteral("[A\\X][ALL]X> one")));
    QVERIFY(!t.arrive(QStringLiteral("***[P2\\U]=2")));
    QVERIFY(!t.arrive(QStringLiteral("**-[P3\\U]=3")));
    QVERIFY(!t.arrive(QStringLiteral("[A\\X][ALL]X> two")));
    now += 60000;
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^(?=.*\\b2 presence\\b)(?=.*\\b1 message)"
                                                        "(?=.*\\b1 not for this copy\\b)")));
    QVERIFY(!t.arrive(QStringLiteral("junk")));
}

// Messages wait per source address and sender identity and are served in rounds, each
// sender's own in order; a full lane makes room for an address that holds less by dropping
// the newest message of the address that holds the most.
void TestReceiveQueue::messageLaneIsSharedBySenders_data()
{
    QTest::addColumn<QStringList>("arriving"); // "address|datagram"
    QTest::addColumn<int>("bound");
    QTest::addColumn<QStringList>("served");
    QTest::newRow("addresses and identities take turns, each in its order")
        << QStringList{"X|[A][ME]a1", "X|[A][ME]a2", "X|[A][ME]a3", "X|[B][ME]b1", "Y|[C][ME]c1"}
        << 100 << QStringList{"[A][ME]a1", "[C][ME]c1", "[B][ME]b1", "[A][ME]a2", "[A][ME]a3"};
    QTest::newRow("one sender alone: the order of arrival")
        << QStringList{"X|[A][ME]1", "X|[A][ME]2", "X|[A][ME]3"} << 100
        << QStringList{"[A][ME]1", "[A][ME]2", "[A][ME]3"};
    QTest::newRow("full lane: the newcomer of the address that holds most is dropped")
        << QStringList{"X|[A][ME]1", "X|[A][ME]2", "X|[A][ME]3", "X|[A][ME]4"} << 3
        << QStringList{"[A][ME]1", "[A][ME]2", "[A][ME]3"};
    QTest::newRow("full lane: another address takes the place of the newest")
        << QStringList{"X|[A][ME]1", "X|[B][ME]2", "X|[A][ME]3", "Y|[C][ME]c"} << 3
        << QStringList{"[A][ME]1", "[C][ME]c", "[B][ME]2"};
}

void TestReceiveQueue::messageLaneIsSharedBySenders()
{
    QFETCH(QStringList, arriving);
    QFETCH(int, bound);
    QFETCH(QStringList, served);
    ReceiveQueue t;
    t.setQueueBounds(bound, 100000);
    t.setBoxOpen(true);
    for (const QString &entry : std::as_const(arriving))
        t.arrive(entry.section(QLatin1Char('|'), 1), entry.section(QLatin1Char('|'), 0, 0));
    QCOMPARE(t.cue(), served);
    QCOMPARE(t.dropped(), quint64(arriving.size() - served.size()));
    Drain drain(t);
    t.setTimerInterval(1);
    t.setBoxOpen(false);
    QTRY_VERIFY(t.isEmpty());
    QCOMPARE(drain.handled, served);
}

// 20,000 messages to this desk from 2,000 forged identities of one host, within a second,
// then a colleague's message from her desk: it is served next, not after thousands of the
// flood (nor dropped), and only a small budget of the flood is kept for the log and history;
// the rest is dropped on arrival and reported.
void TestReceiveQueue::messageFloodDoesNotSilenceAColleague()
{
    qint64 now = 5000000;
    ReceiveQueue t;
    t.setClock([&now] { return now; });
    t.setBoxOpen(true);
    QSignalSpy reports(&t, &ReceiveQueue::dropsReported);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("over its share")));
    const QString hostile = QStringLiteral("10.99.0.66");
    for (int i = 0; i < 20000; ++i) {
        now += i % 20 == 0 ? 1 : 0;
        t.arrive(QStringLiteral("[EVIL\\U%1][PC1\\ME]U> spam %2").arg(i % 2000).arg(i), hostile);
    }
    const QString colleague = QStringLiteral("[PC7\\ANNA][PC1\\ME]ANNA> Patient in room 2");
    QVERIFY(t.arrive(colleague, QStringLiteral("10.99.0.7")));
    QVERIFY2(t.cue().indexOf(colleague) <= 1,
             qPrintable(QString::number(t.cue().indexOf(colleague))));
    QVERIFY(t.size() <= ReceiveQueue::MessageBurst + 1);
    QCOMPARE(t.drops().flood, quint64(20000 - ReceiveQueue::MessageBurst));
    QCOMPARE(reports.count(), 1);
}

// The budget comes back with time: a host that floods may send again later, one message per
// refill interval, up to a whole burst.
void TestReceiveQueue::floodBudgetRefills()
{
    qint64 now = 5000000;
    ReceiveQueue t;
    t.setClock([&now] { return now; });
    t.setBoxOpen(true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("over its share")));
    const QString host = QStringLiteral("10.99.0.5");
    const QString text = QStringLiteral("[PC5\\BOT][PC1\\ME]BOT> backup done");
    for (int i = 0; i < ReceiveQueue::MessageBurst; ++i)
        QVERIFY(t.arrive(text, host));
    QVERIFY(!t.arrive(text, host));
    QVERIFY(t.arrive(text, QStringLiteral("10.99.0.6")));
    now += ReceiveQueue::MessageRefillMs;
    QVERIFY(t.arrive(text, host));
    QVERIFY(!t.arrive(text, host));
    now += qint64(ReceiveQueue::MessageRefillMs) * ReceiveQueue::MessageBurst * 2;
    for (int i = 0; i < ReceiveQueue::MessageBurst; ++i)
        QVERIFY(t.arrive(text, host));
    QVERIFY(!t.arrive(text, host));
}

QTEST_GUILESS_MAIN(TestReceiveQueue)
#include "test_receivequeue.moc"
