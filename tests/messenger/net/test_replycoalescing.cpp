// Repeated presence replies in the receive queue: which waiting reply an arrival makes
// superfluous, and that the directory ends the same whether or not they are dropped.
#include "messenger/net/directory.h"
#include "messenger/net/receivequeue.h"
#include "messenger/net/replycoalescing.h"
#include "messenger/settings/options.h"

#include <QRandomGenerator>
#include <QTest>

namespace
{
// Builds a reply datagram: "**-", then the bracketed identity, then "=" and the display name. The
// arrival rows treat two replies as the same only when their text matches exactly, letter case
// included.
QString reply(const QString &who, const QString &name = QStringLiteral("ANN"))
{
    return QStringLiteral("**-[WS\\") + who + QStringLiteral("]=") + name;
}
// Announcements use the reply's layout with the "***" prefix. The rows show that the queue never
// drops one.
QString announce(const QString &who, const QString &name = QStringLiteral("ANN"))
{
    return QStringLiteral("***[WS\\") + who + QStringLiteral("]=") + name;
}
// A sign-off uses the "-**" prefix. One waiting between two replies of its sender keeps both
// replies.
QString signOff(const QString &who, const QString &name = QStringLiteral("ANN"))
{
    return QStringLiteral("-**[WS\\") + who + QStringLiteral("]=") + name;
}
// A message datagram, with a source and a target identity before the text. It is queued ahead of
// presence, not among it.
const QString kMessage = QStringLiteral("[WS\\A][WS\\ME]ANN> hello");
} // namespace

class TestReplyCoalescing : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void arrival_data();
    void arrival();
    void directoryEndsTheSame_data();
    void directoryEndsTheSame();
};

// Each row gives what waits in a held queue, one arrival, and the exact cue expected after it,
// messages first.
void TestReplyCoalescing::arrival_data()
{
    QTest::addColumn<QStringList>("waiting");
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QStringList>("after");

    const QString a = reply(QStringLiteral("A"));
    const QString b = reply(QStringLiteral("B"));
    // An announcement of another sender at the head keeps entry 0 out of the rows that test
    // dropping.
    const QString head = announce(QStringLiteral("C"));
    QTest::newRow("first reply of a sender") << QStringList{head} << a << QStringList{head, a};
    QTest::newRow("second identical reply stays behind the first")
        << QStringList{head, a, b} << a << QStringList{head, a, b, a};
    // Two identical replies wait and a third arrives. The later waiting one (index 2) goes and the
    // newcomer is appended behind b, so the cue still holds four entries.
    QTest::newRow("third replaces the one in the middle")
        << QStringList{head, a, a, b} << a << QStringList{head, a, b, a};
    // The message waits in a lane of its own, ahead of presence.
    QTest::newRow("a message of the sender in between does not matter")
        << QStringList{head, a, a, kMessage} << a << QStringList{kMessage, head, a, a};
    QTest::newRow("a sign-off in between keeps every reply")
        << QStringList{head, a, signOff(QStringLiteral("A")), a} << a
        << QStringList{head, a, signOff(QStringLiteral("A")), a, a};
    QTest::newRow("another name in between keeps every reply")
        << QStringList{head, a, reply(QStringLiteral("A"), QStringLiteral("BOB")), a} << a
        << QStringList{head, a, reply(QStringLiteral("A"), QStringLiteral("BOB")), a, a};
    QTest::newRow("an announcement of the sender in between keeps every reply")
        << QStringList{head, a, announce(QStringLiteral("A")), a} << a
        << QStringList{head, a, announce(QStringLiteral("A")), a, a};
    QTest::newRow("announcements are never dropped")
        << QStringList{head, head, head} << head << QStringList{head, head, head, head};
    // A single waiting reply sits at entry 0, so nothing may be dropped and the arrival is simply
    // appended.
    QTest::newRow("entry 0, in the dispatcher's hands, is never dropped")
        << QStringList{a} << a << QStringList{a, a};
    // Given [a, a] plus a, entry 1 is removed and the new copy appended. The result is [a, a]
    // again, not three copies.
    QTest::newRow("a run starting at entry 0 loses its middle")
        << QStringList{a, a} << a << QStringList{a, a};
    QTest::newRow("a reply that differs only in letter case is another text")
        << QStringList{head, reply(QStringLiteral("a")), reply(QStringLiteral("a"))} << a
        << QStringList{head, reply(QStringLiteral("a")), reply(QStringLiteral("a")), a};
    // Identical malformed replies all stay, each in its place.
    QTest::newRow("a malformed reply is queued as it came")
        << QStringList{head, QStringLiteral("**-nothing"), QStringLiteral("**-nothing")}
        << QStringLiteral("**-nothing")
        << QStringList{head, QStringLiteral("**-nothing"), QStringLiteral("**-nothing"),
                       QStringLiteral("**-nothing")};
}

void TestReplyCoalescing::arrival()
{
    QFETCH(QStringList, waiting);
    QFETCH(QString, arriving);
    QFETCH(QStringList, after);

    ReceiveQueue queue;
    queue.setBoxOpen(true); // nothing ticks while the queue is looked at
    for (const QString &datagram : std::as_const(waiting))
        queue.enqueue(datagram);
    // This uses enqueue, not arrive, so no arrival filter or lane bound takes part in the result.
    queue.enqueue(arriving);
    QCOMPARE(queue.cue(), after);
    // queuedText counts the entries behind entry 0, so it reads the cue size minus one.
    QCOMPARE(queue.queuedText(), QString::number(after.size() - 1));
}

// An office in miniature: announcements, replies (some under a new name), sign-offs and
// messages arrive while the dispatcher takes one entry at a time, in an order drawn from the
// seed. The directory and the visible list must end the same with and without the dropping.
void TestReplyCoalescing::directoryEndsTheSame_data()
{
    // A fixed seed makes each row replay the same sequence of events on every run.
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");
    QTest::newRow("quiet office") << 1u << 60;
    QTest::newRow("busy start") << 7u << 400;
    QTest::newRow("long run") << 42u << 1500;
    QTest::newRow("another long run") << 2026u << 1500;
}

void TestReplyCoalescing::directoryEndsTheSame()
{
    QFETCH(quint32, seed);
    QFETCH(int, events);

    // Both directories get the same options and own identity, so only the dropping differs between
    // them.
    Options options;
    options.displayName = QStringLiteral("ME");
    Directory plainDirectory(options);
    Directory coalescedDirectory(options);
    plainDirectory.setOwnIdentity(QStringLiteral("[WS\\ME]"));
    coalescedDirectory.setOwnIdentity(QStringLiteral("[WS\\ME]"));
    QStringList plainQueue;
    QStringList coalescedQueue;
    qsizetype dropped = 0;

    const QStringList who{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                          QStringLiteral("D")};
    const QStringList names{QStringLiteral("ANN"), QStringLiteral("BOB")};
    QRandomGenerator random(seed);
    // One dispatcher step takes entry 0 and hands it to handlePresence whatever its kind, the
    // message included. An empty queue makes the step do nothing.
    auto handle = [](Directory &directory, QStringList &queue) {
        if (queue.isEmpty())
            return;
        const QString datagram = queue.takeFirst();
        static_cast<void>(directory.handlePresence(datagram));
    };
    for (int i = 0; i < events; ++i) {
        // The roll is split so that 0–34 takes one step on both queues, 35–84 makes a reply, 85–91
        // an announcement, 92–95 a sign-off and 96–99 a message. Half of all events are replies,
        // so runs of identical replies form.
        const int roll = int(random.bounded(100));
        if (roll < 35) {
            handle(plainDirectory, plainQueue);
            handle(coalescedDirectory, coalescedQueue);
            continue;
        }
        const QString &sender = who.at(int(random.bounded(who.size())));
        // Mostly the one name, now and then another, so that renames happen too.
        const QString &name = names.at(random.bounded(10) == 0 ? 1 : 0);
        QString datagram;
        if (roll < 85)
            datagram = reply(sender, name);
        else if (roll < 92)
            datagram = announce(sender, name);
        else if (roll < 96)
            datagram = signOff(sender, name);
        else
            datagram = kMessage;
        plainQueue.append(datagram);
        // superseded returns the index of the waiting entry that the new datagram makes redundant,
        // or a negative value. That entry is removed before the new one is appended.
        const qsizetype stale = ReplyCoalescing::superseded(coalescedQueue, datagram);
        if (stale >= 0) {
            coalescedQueue.removeAt(stale);
            ++dropped;
        }
        coalescedQueue.append(datagram);
    }
    // Both queues are drained to the end, so every waiting datagram reaches its directory before
    // the comparison.
    while (!plainQueue.isEmpty())
        handle(plainDirectory, plainQueue);
    while (!coalescedQueue.isEmpty())
        handle(coalescedDirectory, coalescedQueue);

    // Without anything dropped the comparison would prove nothing.
    QVERIFY(dropped > 0);
    // knownUsers is compared as returned. visibleUsers is compared only after sorting, so only
    // membership, not order, has to match.
    QCOMPARE(coalescedDirectory.knownUsers(), plainDirectory.knownUsers());
    QStringList plainShown = plainDirectory.visibleUsers();
    QStringList coalescedShown = coalescedDirectory.visibleUsers();
    plainShown.sort();
    coalescedShown.sort();
    QCOMPARE(coalescedShown, plainShown);
}

// Runs the slots without a GUI application. The .moc include below supplies the Q_OBJECT code for
// a class defined in this .cpp.
QTEST_GUILESS_MAIN(TestReplyCoalescing)
#include "test_replycoalescing.moc"
