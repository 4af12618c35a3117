// The session's wiring of its parts, which the tests of the lower layers stand in for with
// their own: what the session makes of a datagram its dispatcher passes on (a window with
// its sound, or the automatic response while away), the log saved after every message
// datagram, presence kept in the users file and told on the status line; and what it makes
// of its sender's signals (the status line, automatic response off, "Reset Port", a
// selection dropped with its user). Datagrams are captured, so no socket is opened but by
// the one case that rebinds the ports, which runs only inside the private network.
#include "common/text.h"
#include "common/textfile.h"
#include "tests/support/fixturetest.h"
#include "tests/support/sessionfixture.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace
{
using namespace TestSupport::FromMeAtPc1;

// 21 Oct 2008, 22:15:30.
const QDateTime kEvening(QDate(2008, 10, 21), QTime(22, 15, 30));

// The session of ME at PC1 in the evening, with the sound off and Ann known and listed.
struct Fixture : TestSupport::SessionFixture<SilentPrompter> {
    Fixture() : SessionFixture(TestSupport::kMeAtPc1, kEvening)
    {
        seedDirectory(QStringLiteral("ME"), {kAnn + QStringLiteral("=ANN")},
                      {QStringLiteral("Ann")});
        session.options().playSound = false;
    }

    // Queues one datagram and runs one tick, as the pacing timer would.
    void feed(const QString &datagram)
    {
        session.receiveQueue().enqueue(datagram);
        session.dispatcher().tick();
    }

    QString logtemp() const
    {
        QString text;
        TextFile::read(session.log().currentFile(), &text);
        return text;
    }

    int busySlots() const
    {
        int busy = 0;
        for (int n = 0; n < PopupSlots::SlotCount; ++n)
            busy += session.popupSlots().isBusy(n) ? 1 : 0;
        return busy;
    }
};
} // namespace

class TestSessionWiring : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The receive queue takes only what the dispatcher wants.
    void theQueueKeepsWhatTheDispatcherWants()
    {
        ReceiveQueue &queue = f->session.receiveQueue();
        QVERIFY(!queue.arrive(kAnn + kBob + QStringLiteral("ANN> not for me")));
        QVERIFY(queue.arrive(kAnn + kMe + QStringLiteral("ANN> for me")));
        QCOMPARE(queue.cue(), QStringList{kAnn + kMe + QStringLiteral("ANN> for me")});
    }

    // A message for this copy, while not away, is shown: its window is filled and the views
    // are told, the sound plays, and the entry is in the saved log and the history.
    void aMessageForMeIsShown()
    {
        f->session.options().playSound = true;
        QSignalSpy filled(&f->session, &Messenger::popupFilled);
        QSignalSpy sound(&f->session, &Messenger::playSound);
        f->feed(kAnn + kMe + QStringLiteral("ANN> Room 2 is ready"));
        QCOMPARE(filled.count(), 1);
        QCOMPARE(filled.at(0).at(0).toInt(), 0);
        QCOMPARE(sound.count(), 1);
        QCOMPARE(f->session.popupSlots().state(0).message, QStringLiteral("ANN> Room 2 is ready"));
        QVERIFY2(f->logtemp().contains(QStringLiteral("Msg from ANN\t\r\nANN> Room 2 is ready")),
                 qPrintable(f->logtemp()));
        QCOMPARE(f->session.history().currentRow()[HistoryRow::User], QStringLiteral("Ann"));
        QVERIFY(f->sent.isEmpty());
    }

    // While away, a message for this copy goes to the automatic response, which answers it;
    // nothing is shown, and a message for somebody else is not answered.
    void awayHandsTheMessageOver()
    {
        f->session.options().autoResponseAllowed = true;
        QVERIFY(f->session.autoResponder().switchOn(0));
        QVERIFY(f->session.away());
        f->session.options().playSound = true;
        QSignalSpy filled(&f->session, &Messenger::popupFilled);
        QSignalSpy sound(&f->session, &Messenger::playSound);
        f->feed(kAnn + kMe + QStringLiteral("ANN> are you there?"));
        f->feed(kAnn + kBob + QStringLiteral("ANN> not for me"));
        QCOMPARE(f->sent.size(), 1);
        QVERIFY2(
            f->sent.first().startsWith(kMe + kAnn + QStringLiteral(":RE: ANN> are you there?")),
            qPrintable(f->sent.first()));
        QCOMPARE(filled.count(), 0);
        QCOMPARE(sound.count(), 0);
        QCOMPARE(f->busySlots(), 0);
        QVERIFY(!f->logtemp().contains(QStringLiteral("Msg from")));
        QCOMPARE(f->session.history().rows().size(), 1);
        QCOMPARE(f->session.history().rows().first().kind(), HistoryRow::AutoRepTo);
        QVERIFY(f->session.receiveQueue().isEmpty());
        QVERIFY(QFile::exists(f->session.log().currentFile()));
    }

    // The log is saved after every message datagram (shown, filtered, own, answered while
    // away) and never for presence or a datagram that is not a message.
    void logSavedAfterEveryMessageDatagram_data()
    {
        QTest::addColumn<QString>("datagram");
        QTest::addColumn<bool>("away");
        QTest::addColumn<bool>("saved");
        QTest::newRow("shown") << kAnn + kMe + QStringLiteral("ANN> hi") << false << true;
        QTest::newRow("filtered") << kAnn + kBob + QStringLiteral("ANN> hi") << false << true;
        QTest::newRow("own broadcast") << kMe + QStringLiteral("[ALL]ME> hi") << false << true;
        QTest::newRow("away") << kAnn + kMe + QStringLiteral("ANN> hi") << true << true;
        QTest::newRow("presence") << QStringLiteral("**-") + kAnn + QStringLiteral("=ANN") << false
                                  << false;
        QTest::newRow("no second bracket") << kAnn + QStringLiteral("ANN> hi") << false << false;
    }

    void logSavedAfterEveryMessageDatagram()
    {
        QFETCH(QString, datagram);
        QFETCH(bool, away);
        QFETCH(bool, saved);
        if (away) {
            // Away, as the first entry of the automatic-response menu switches it on.
            f->session.options().autoResponseAllowed = true;
            f->session.options().autoResponses[0] = QStringLiteral("Out");
            QVERIFY(f->session.autoResponder().switchOn(0));
        }
        f->session.log().add(QStringLiteral("earlier entry"));
        f->feed(datagram);
        QCOMPARE(f->logtemp().contains(QLatin1String("earlier entry")), saved);
        if (saved) {
            QStringList lines;
            for (const QString &entry : f->session.log().entries())
                lines += entry.split(kCrLf);
            QCOMPARE(f->logtemp(), lines.join(kCrLf) + kCrLf);
        }
    }

    // A newcomer is written to the users file; a sign-off is told on the status line.
    // Presence is no message: no window, no log save.
    void presenceIsKeptAndTold()
    {
        QSignalSpy status(&f->session, &Messenger::statusChanged);
        f->session.log().add(QStringLiteral("unsaved"));
        f->feed(QStringLiteral("**-") + kBob + QStringLiteral("=bob lee"));
        QString users;
        QVERIFY(TextFile::read(f->path(QStringLiteral("users.txt")), &users));
        QCOMPARE(users,
                 kAnn + QStringLiteral("=ANN") + kCrLf + kBob + QStringLiteral("=BOB LEE") + kCrLf);
        // His reply shows him; his sign-off takes him off the list again.
        f->feed(QStringLiteral("**-") + kBob + QStringLiteral("=BOB LEE"));
        f->feed(QStringLiteral("-**") + kBob + QStringLiteral("=BOB LEE"));
        QCOMPARE(status.count(), 1);
        QCOMPARE(f->session.status(), QStringLiteral("BOB LEE has signed off"));
        QCOMPARE(f->busySlots(), 0);
        QVERIFY(!f->logtemp().contains(QLatin1String("unsaved")));
    }

    // What the sender puts on the status line is the session's status line; the hint for
    // an Enter without a recipient does not take the place of the network monitor's state.
    void theSendersStatusIsTheStatusLine()
    {
        Sender &sender = f->session.sender();
        f->session.options().enterToSend = true;
        sender.composeChanged(QStringLiteral("hi"));
        QVERIFY(!sender.enterPressed(Qt::NoModifier));
        QCOMPARE(f->session.status(), Sender::noRecipientText());
        f->session.setStatus(NetworkMonitor::networkErrorText());
        QVERIFY(!sender.enterPressed(Qt::NoModifier));
        QCOMPARE(f->session.status(), NetworkMonitor::networkErrorText());

        sender.setUserSelection({0}, 0);
        QVERIFY(sender.enterPressed(Qt::NoModifier));
        QCOMPARE(f->sent, QStringList{kMe + kAnn + QStringLiteral("ME> hi")});
        QCOMPARE(f->session.status(), QStringLiteral("Message sent to Ann"));
    }

    // Any own sending activity ends the automatic response, and the views are told.
    void typingSwitchesTheAutomaticResponseOff()
    {
        QSignalSpy off(&f->session, &Messenger::autoResponseSwitchedOff);
        f->session.options().autoResponseAllowed = true;
        QVERIFY(f->session.autoResponder().switchOn(0));
        f->session.sender().composeChanged(QStringLiteral("a"));
        QVERIFY(!f->session.away());
        QCOMPARE(f->session.autoResponder().checkedEntry(), AutoResponder::OffEntry);
        QCOMPARE(off.count(), 1);
    }

    // A user who leaves the list takes the selection with him.
    void aNewcomerDropsTheSelection()
    {
        Sender &sender = f->session.sender();
        sender.setUserSelection({0}, 0);
        QCOMPARE(sender.selectedUsers(), QStringList{QStringLiteral("Ann")});
        f->feed(QStringLiteral("**-[PC9\\EVE]=EVE"));
        QVERIFY(sender.selectedUsers().isEmpty());
    }

    // With RESETPORTS on, the end of a send has the network monitor rebind the ports and
    // announce this copy again.
    void aSendResetsThePortsWhenAsked()
    {
        REQUIRE_PRIVATE_NETWORK();
        f->session.options().listenPort = 48311;
        f->session.options().sendPort = 48312;
        f->session.options().resetPorts = true;
        Sender &sender = f->session.sender();
        sender.setUserSelection({0}, 0);
        sender.composeChanged(QStringLiteral("hi"));
        sender.sendMessage();
        QCOMPARE(f->sent, (QStringList{kMe + kAnn + QStringLiteral("ME> hi"),
                                       QStringLiteral("***") + kMe + QStringLiteral("=ME")}));
        QCOMPARE(f->session.status(), QStringLiteral("Reset Port"));
        QCOMPARE(f->session.transport().localListenPort(), 48311);
    }
};

QTEST_GUILESS_MAIN(TestSessionWiring)
#include "test_sessionwiring.moc"
