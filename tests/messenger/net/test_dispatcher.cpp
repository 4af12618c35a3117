// The receive dispatcher, driven tick by tick over a receive queue and a directory without
// sockets: what the arrival filter keeps, the hold while a box is open, a message for this
// copy before waiting presence, presence handed to the directory, malformed datagrams and
// the addressee filter. Each message it passes on, and each message datagram it finishes,
// is counted; what the session makes of them is the app layer's test (test_receivepath).
#include "messenger/net/dispatcher.h"
#include "tests/support/fixturetest.h"
#include "tests/support/netfixture.h"

#include <QSignalSpy>
#include <QTest>

namespace
{
using namespace TestSupport::FromMeAtPc1;

// The network side of ME at PC1 with its dispatcher, the arrival filter set as the session
// sets it. Every message passed on is kept in `forMe`; `handled` counts the message
// datagrams the dispatcher finished (after each the session saves the log).
struct Fixture : TestSupport::NetFixture {
    Dispatcher dispatcher{queue, directory, options};
    QList<Datagram::Message> forMe;
    int handled = 0;

    Fixture() : NetFixture(TestSupport::kMeAtPc1)
    {
        options.displayName = QStringLiteral("ME");
        queue.setArrivalFilter(
            [this](const QString &datagram) { return dispatcher.wanted(datagram); });
        QObject::connect(&dispatcher, &Dispatcher::messageForMe, &dispatcher,
                         [this](const Datagram::Message &message) { forMe.append(message); });
        QObject::connect(&dispatcher, &Dispatcher::messageHandled, &dispatcher,
                         [this] { ++handled; });
    }

    // Queues one datagram and runs one tick, as the pacing timer would.
    void feed(const QString &datagram)
    {
        queue.enqueue(datagram);
        dispatcher.tick();
    }

    QStringList bodiesForMe() const
    {
        QStringList bodies;
        for (const Datagram::Message &message : forMe)
            bodies.append(message.body);
        return bodies;
    }
};
} // namespace

class TestDispatcher : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT

private Q_SLOTS:
    // What the socket delivers passes the dispatcher's filter before it is queued: whatever
    // the dispatcher would only throw away never takes a place in the queue.
    void arrivalKeepsOnlyWhatCanConcernThisCopy_data()
    {
        QTest::addColumn<QString>("datagram");
        QTest::addColumn<bool>("showOwnMessages");
        QTest::addColumn<bool>("kept");
        QTest::newRow("announcement") << QStringLiteral("***[PC2\\ANN]=ANN") << false << true;
        QTest::newRow("reply") << QStringLiteral("**-[PC2\\ANN]=ANN") << false << true;
        QTest::newRow("sign-off") << QStringLiteral("-**[PC2\\ANN]=ANN") << false << true;
        QTest::newRow("presence without =") << QStringLiteral("***[PC2\\ANN]") << false << false;
        QTest::newRow("network test") << QStringLiteral(" ") << false << false;
        QTest::newRow("garbage") << QStringLiteral("x]y") << false << false;
        QTest::newRow("to me") << kAnn + kMe + QStringLiteral("ANN> hi") << false << true;
        QTest::newRow("to someone else")
            << kAnn + kBob + QStringLiteral("ANN> hi") << false << false;
        QTest::newRow("to [---]") << kAnn + QStringLiteral("[---]ANN> hi") << false << false;
        QTest::newRow("to everybody") << kAnn + QStringLiteral("[ALL]ANN> hi") << false << true;
        QTest::newRow("own echo to everybody")
            << kMe + QStringLiteral("[ALL]ME> hi") << false << false;
        QTest::newRow("own echo to everybody, SHOWOWN")
            << kMe + QStringLiteral("[ALL]ME> hi") << true << true;
        QTest::newRow("own message to myself, SHOWOWN")
            << kMe + kMe + QStringLiteral("ME> hi") << true << false;
    }

    void arrivalKeepsOnlyWhatCanConcernThisCopy()
    {
        QFETCH(QString, datagram);
        QFETCH(bool, showOwnMessages);
        QFETCH(bool, kept);
        f->options.showOwnMessages = showOwnMessages;
        ReceiveQueue &queue = f->queue;
        queue.setBoxOpen(true);
        QCOMPARE(queue.arrive(datagram), kept);
        QCOMPARE(queue.cue(), kept ? QStringList{datagram} : QStringList{});
        QCOMPARE(queue.dropped(), quint64(kept ? 0 : 1));
        // What was kept is what the dispatcher acts on: a kept message is passed on.
        queue.setBoxOpen(false);
        f->dispatcher.tick();
        if (kept && !Datagram::isPresence(datagram))
            QCOMPARE(f->forMe.size(), 1);
    }

    void holdKeepsTheDatagramUntilReleased()
    {
        ReceiveQueue &queue = f->queue;
        queue.setBoxOpen(true);
        queue.enqueue(kAnn + kMe + QStringLiteral("ANN> first"));
        queue.enqueue(kAnn + kMe + QStringLiteral("ANN> second"));
        f->dispatcher.tick();
        QCOMPARE(queue.cue().size(), 2);
        QVERIFY(f->forMe.isEmpty());
        QCOMPARE(f->handled, 0);
        QVERIFY(!queue.timerActive());

        queue.setBoxOpen(false);
        QVERIFY(queue.timerActive());
        f->dispatcher.tick();
        QCOMPARE(queue.cue().size(), 1);
        QCOMPARE(f->bodiesForMe(), QStringList{QStringLiteral("ANN> first")});
        f->dispatcher.tick();
        QVERIFY(queue.isEmpty());
        QCOMPARE(f->bodiesForMe(),
                 (QStringList{QStringLiteral("ANN> first"), QStringLiteral("ANN> second")}));
        QVERIFY(!queue.timerActive());
        // Nothing left: a further tick changes nothing.
        f->dispatcher.tick();
        QCOMPARE(f->forMe.size(), 2);
        QCOMPARE(f->handled, 2);
    }

    // A message for this copy that arrives behind a full queue of presence is passed on at
    // the next tick, before the presence of its sender (so it is shown under the identity
    // then), and the presence is handled after it in order.
    void messageForMeOvertakesWaitingPresence()
    {
        ReceiveQueue &queue = f->queue;
        queue.setQueueBounds(3, 1000);
        queue.setBoxOpen(true);
        // Replies, as an announcement would make this copy answer on the wire.
        const QStringList presence{QStringLiteral("**-") + kAnn + QStringLiteral("=ANN"),
                                   QStringLiteral("**-") + kBob + QStringLiteral("=BOB"),
                                   QStringLiteral("**-[PC4\\CY]=CY")};
        for (const QString &datagram : presence)
            QVERIFY(queue.arrive(datagram));
        QVERIFY(!queue.arrive(QStringLiteral("**-[PC5\\DI]=DI")));
        QVERIFY(queue.arrive(kAnn + kMe + QStringLiteral("ANN> are you there?")));
        queue.setBoxOpen(false);

        QStringList knownWhenPassedOn{QStringLiteral("(not passed on)")};
        QObject::connect(&f->dispatcher, &Dispatcher::messageForMe, &f->dispatcher,
                         [&] { knownWhenPassedOn = f->directory.knownUsers(); });
        f->dispatcher.tick();
        QCOMPARE(f->bodiesForMe(), QStringList{QStringLiteral("ANN> are you there?")});
        QCOMPARE(f->forMe.first().sender, kAnn);
        QCOMPARE(knownWhenPassedOn, QStringList());
        QCOMPARE(queue.cue(), presence);
        QCOMPARE(queue.drops().presence, quint64(1));
        QCOMPARE(queue.drops().messages, quint64(0));
        for (int i = 0; i < presence.size(); ++i)
            f->dispatcher.tick();
        QVERIFY(queue.isEmpty());
        QCOMPARE(f->directory.knownUsers(),
                 QStringList({kAnn + QStringLiteral("=ANN"), kBob + QStringLiteral("=BOB"),
                              QStringLiteral("[PC4\\CY]=CY")}));
    }

    // Presence goes to the directory: a newcomer is added (the session then writes the
    // users file), shown with its next datagram and taken off by its sign-off. Presence is
    // no message: nothing is passed on and no log save follows.
    void presenceGoesToTheDirectory()
    {
        QSignalSpy grew(&f->directory, &Directory::directoryGrew);
        QSignalSpy status(&f->directory, &Directory::statusText);
        f->feed(QStringLiteral("**-") + kAnn + QStringLiteral("=ann lee"));
        QVERIFY(f->queue.isEmpty());
        QCOMPARE(f->directory.knownUsers(), QStringList{kAnn + QStringLiteral("=ANN LEE")});
        QCOMPARE(grew.count(), 1);
        f->feed(QStringLiteral("**-") + kAnn + QStringLiteral("=ANN LEE"));
        QCOMPARE(f->directory.visibleUsers(), QStringList{QStringLiteral("Ann Lee")});
        f->feed(QStringLiteral("-**") + kAnn + QStringLiteral("=ANN LEE"));
        QVERIFY(f->directory.visibleUsers().isEmpty());
        QCOMPARE(status.count(), 1);
        QCOMPARE(status.at(0).at(0).toString(), QStringLiteral("ANN LEE has signed off"));
        QVERIFY(f->forMe.isEmpty());
        QCOMPARE(f->handled, 0);
    }

    void malformedDatagramsAreRemovedWithoutEffect_data()
    {
        QTest::addColumn<QString>("datagram");
        QTest::newRow("no second bracket") << kAnn + QStringLiteral("[PC1\\ME ANN> hi");
        QTest::newRow("no bracket at all") << QStringLiteral("hello");
        QTest::newRow("empty") << QString();
        QTest::newRow("network test (one blank)") << QStringLiteral(" ");
        QTest::newRow("announcement without =") << QStringLiteral("***") + kAnn;
        QTest::newRow("reply without =") << QStringLiteral("**-") + kAnn;
        QTest::newRow("sign-off without =") << QStringLiteral("-**") + kAnn;
        QTest::newRow("presence marker only") << QStringLiteral("**-");
    }

    void malformedDatagramsAreRemovedWithoutEffect()
    {
        QFETCH(QString, datagram);
        QSignalSpy sent(&f->directory, &Directory::send);
        f->feed(datagram);
        QVERIFY(f->queue.isEmpty());
        QVERIFY(f->directory.knownUsers().isEmpty());
        QVERIFY(f->forMe.isEmpty());
        QCOMPARE(f->handled, 0);
        QCOMPARE(sent.count(), 0);
        // The next datagram is handled as usual.
        f->feed(kAnn + kMe + QStringLiteral("ANN> after"));
        QVERIFY(f->queue.isEmpty());
        QCOMPARE(f->bodiesForMe(), QStringList{QStringLiteral("ANN> after")});
    }

    // Only a message to this copy, or to everybody from somebody else (or from this copy
    // with SHOWOWN on), is passed on, split into sender, recipient and body. Every message
    // datagram is finished, passed on or not: the log is saved after each.
    void addresseeFilter_data()
    {
        QTest::addColumn<QString>("datagram");
        QTest::addColumn<bool>("showOwnMessages");
        QTest::addColumn<bool>("shown");
        const QString body = QStringLiteral("X> hi");
        QTest::newRow("to me") << kAnn + kMe + body << false << true;
        QTest::newRow("to all") << kAnn + QStringLiteral("[ALL]") + body << false << true;
        QTest::newRow("own, to a user") << kMe + kAnn + body << true << false;
        QTest::newRow("own, to myself") << kMe + kMe + body << true << false;
        QTest::newRow("own, to all, SHOWOWN off")
            << kMe + QStringLiteral("[ALL]") + body << false << false;
        QTest::newRow("own, to all, SHOWOWN on")
            << kMe + QStringLiteral("[ALL]") + body << true << true;
        QTest::newRow("to another user") << kAnn + kBob + body << false << false;
        QTest::newRow("to a failed lookup")
            << kAnn + QStringLiteral("[---]") + body << false << false;
    }

    void addresseeFilter()
    {
        QFETCH(QString, datagram);
        QFETCH(bool, showOwnMessages);
        QFETCH(bool, shown);
        f->options.showOwnMessages = showOwnMessages;
        f->feed(datagram);
        QVERIFY(f->queue.isEmpty());
        QCOMPARE(f->forMe.size(), shown ? 1 : 0);
        if (shown) {
            const Datagram::Message &message = f->forMe.first();
            QVERIFY(message.ok);
            QCOMPARE(message.sender + message.recipient + message.body, datagram);
            QCOMPARE(message.body, QStringLiteral("X> hi"));
        }
        QCOMPARE(f->handled, 1);
    }
};

QTEST_GUILESS_MAIN(TestDispatcher)
#include "test_dispatcher.moc"
