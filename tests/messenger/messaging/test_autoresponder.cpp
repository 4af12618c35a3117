// Automatic response and forwarding: switching the mode and what it shows, and what a
// message that arrives while away sends and records (answer, forward with and without the
// extra answer, the dropped ":RE:", the own message, and the refused forward loop).
#include "common/prompter.h"
#include "common/text.h"
#include "messenger/messaging/autoresponder.h"
#include "tests/support/fixturetest.h"
#include "tests/support/messagingfixture.h"

#include <QSignalSpy>
#include <QTest>

namespace
{
using namespace TestSupport::FromMeAtMyPc;

// ME at MYPC on 5 March 2024 at 14:07:09, knowing Bob, Ann and Joann, with automatic
// response allowed: entry 1 says "Back at 2", entry 3 forwards to Ann. What the responder
// sends is taken by the outbox's capture.
struct Fixture : TestSupport::MessagingFixture<SilentPrompter> {
    // Builds the messaging fixture with a fixed clock, so history rows carry a known timestamp.
    Fixture()
        : MessagingFixture(TestSupport::kMeAtMyPc, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)))
    {
        // Each directory line maps an identity to the name shown for it.
        seedDirectory(QStringLiteral("ME"),
                      {kBob + QStringLiteral("=BOB"), kAnn + QStringLiteral("=ANN"),
                       QStringLiteral("[PC3\\JOANN]=JOANN")});
        options.autoResponseAllowed = true;
        // Entry 2 stays without text, which switchingOnIsRefused relies on.
        options.autoResponses[1] = QStringLiteral("Back at 2");
        options.autoResponses[3] = QStringLiteral("Forward to: Ann");
        // Counts the free message windows up front; handling expects a count of 10 afterwards.
        popupSlots.countFree();
    }
};
} // namespace

class TestAutoResponder : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT

private:
    // The responder under test belongs to the fixture that the harness creates for each test
    // function.
    AutoResponder &responder() { return f->autoResponder; }

private Q_SLOTS:

    // The forward-target list and what a choice writes: oneself is never offered (whatever
    // the case), and only the first entry means "no target".
    void forwardTargetChoice_data()
    {
        QTest::addColumn<QStringList>("visibleUsers");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("ar3");
        QTest::addColumn<QString>("ar3temp");
        const QStringList users{QStringLiteral("ANN"), QStringLiteral("me"), QStringLiteral("BOB")};
        // Row 0 is the "None" entry, so both outputs end up empty rather than keeping "OLD".
        QTest::newRow("None") << users << 0 << QStringList{"None", "ANN", "BOB"} << QString()
                              << QString();
        QTest::newRow("a user") << users << 2 << QStringList{"None", "ANN", "BOB"}
                                << "Forward to: BOB"
                                << "BOB";
        // Only row 0 means no target; a listed user named None is forwarded to like anyone else.
        QTest::newRow("a user called None is a user")
            << QStringList{QStringLiteral("None")} << 1 << QStringList{"None", "None"}
            << "Forward to: None"
            << "None";
        // A row of -1 clears the outputs the same way as row 0.
        QTest::newRow("no selection")
            << users << -1 << QStringList{"None", "ANN", "BOB"} << QString() << QString();
        // The own name is matched without regard to case, so "ME" is dropped and only "None"
        // remains.
        QTest::newRow("nobody else listed") << QStringList{QStringLiteral("ME")} << 0
                                            << QStringList{"None"} << QString() << QString();
    }

    void forwardTargetChoice()
    {
        QFETCH(QStringList, visibleUsers);
        QFETCH(int, row);
        QFETCH(QStringList, choices);
        // The own name is given as "Me" while the list has "me" and "ME", so every spelling is
        // left out.
        QCOMPARE(AutoResponder::forwardChoices(visibleUsers, QStringLiteral("Me")), choices);
        // Both outputs start with a value so the test shows that every row overwrites them.
        QString forwardResponse = QStringLiteral("Forward to: OLD");
        QString forwardTarget = QStringLiteral("OLD");
        AutoResponder::applyForwardChoice(choices, row, &forwardResponse, &forwardTarget);
        QTEST(forwardResponse, "ar3");
        QTEST(forwardTarget, "ar3temp");
    }

    void switchingOnAndOff()
    {
        // The spy counts displayChanged, which is expected once per switch.
        QSignalSpy display(&responder(), &AutoResponder::displayChanged);
        QCOMPARE(responder().toggleText(), AutoResponder::tr("Enable Auto Respond"));
        QCOMPARE(responder().checkedEntry(), AutoResponder::OffEntry);

        // Switching on copies the entry's text into the active response and sets the away flag.
        QVERIFY(responder().switchOn(1));
        QVERIFY(f->away);
        QCOMPARE(f->options.autoResponse, QStringLiteral("Back at 2"));
        QCOMPARE(responder().checkedEntry(), 1);
        QCOMPARE(responder().noticeText(),
                 AutoResponder::tr("Auto Respond On: ") + QStringLiteral("Back at 2"));
        QVERIFY(responder().noticeVisible());
        QCOMPARE(responder().toggleText(), AutoResponder::tr("Disable Auto Respond"));
        QCOMPARE(responder().trayLook(), AutoResponder::TrayLook::Away);
        QCOMPARE(display.count(), 1);

        responder().switchOff();
        QVERIFY(!f->away);
        QCOMPARE(responder().checkedEntry(), AutoResponder::OffEntry);
        QVERIFY(!responder().noticeVisible());
        QCOMPARE(responder().toggleText(), AutoResponder::tr("Enable Auto Respond"));
        QCOMPARE(responder().trayLook(), AutoResponder::TrayLook::Idle);
        QCOMPARE(display.count(), 2);

        // Off with a message window open: the tray shows the message look.
        f->popupSlots.choose();
        QCOMPARE(responder().trayLook(), AutoResponder::TrayLook::Message);
    }

    // One rule for the tray icon's look: a change of the away mode shows away first, a change
    // of the window count and a tray that came back show an open message window first.
    void trayLookAfterEachEvent_data()
    {
        using E = AutoResponder::TrayEvent;
        using L = AutoResponder::TrayLook;
        QTest::addColumn<bool>("away");
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("look");
        // Each event gets the same four cases; only away with a window open depends on which event
        // occurred.
        const struct {
            const char *name;
            E event;
        } events[] = {{"away changed", E::AwayChanged},
                      {"count changed", E::CountChanged},
                      {"tray restarted", E::TrayRestarted}};
        for (const auto &e : events) {
            const QByteArray name(e.name);
            QTest::newRow((name + ", idle").constData())
                << false << 0 << int(e.event) << int(L::Idle);
            QTest::newRow((name + ", away").constData())
                << true << 0 << int(e.event) << int(L::Away);
            QTest::newRow((name + ", a window open").constData())
                << false << 2 << int(e.event) << int(L::Message);
            QTest::newRow((name + ", away with a window open").constData())
                << true << 2 << int(e.event)
                << int(e.event == E::AwayChanged ? L::Away : L::Message);
        }
    }
    void trayLookAfterEachEvent()
    {
        QFETCH(bool, away);
        QFETCH(int, open);
        QFETCH(int, event);
        QFETCH(int, look);
        if (away)
            QVERIFY(responder().switchOn(1));
        for (int i = 0; i < open; ++i)
            f->popupSlots.choose();
        // Counts again after taking the windows, before the tray look is asked for.
        f->popupSlots.countFree();
        QCOMPARE(int(responder().trayLook(AutoResponder::TrayEvent(event))), look);
    }

    void switchingOnIsRefused_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("allowed");
        // Automatic response is not allowed, so even an entry that has text is refused.
        QTest::newRow("automatic response not allowed") << 0 << false;
        // Entry 2 has no text in the fixture.
        QTest::newRow("an entry without text") << 2 << true;
        QTest::newRow("the off entry") << AutoResponder::OffEntry << true;
        QTest::newRow("below the menu") << -1 << true;
    }

    void switchingOnIsRefused()
    {
        QFETCH(int, entry);
        QFETCH(bool, allowed);
        f->options.autoResponseAllowed = allowed;
        QVERIFY(!responder().switchOn(entry));
        QVERIFY(!f->away);
        // The active response keeps its initial text, so a refused switch changes nothing.
        QCOMPARE(f->options.autoResponse, QStringLiteral("I'm away from my desk"));
        QCOMPARE(responder().checkedEntry(), AutoResponder::OffEntry);
    }

    void handling_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("forwardSendsAutoResponse");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("datagrams");
        QTest::addColumn<QStringList>("rows");

        const QString hello = QStringLiteral("BOB> hello");
        // The answer goes from ME back to the sender, quotes the message after ":RE:", and adds
        // the response on a second line.
        const QString answer = kMe + kBob + QStringLiteral(":RE: BOB> hello") + kCrLf +
                               QStringLiteral("ME> (Auto Resp) I'm away from my desk");
        const QString forwardAnswer = kMe + kBob + QStringLiteral(":RE: BOB> hello") + kCrLf +
                                      QStringLiteral("ME> (Auto Resp) Forward to: Ann");
        // The forward keeps Bob as the sender, is addressed to Ann, and puts a marker line naming
        // ME before the original text.
        const QString forward =
            kBob + kAnn + QStringLiteral("-- Msg auto fwded by ME --") + kCrLf + hello;
        // Expected history kinds: a received message is recorded as From, an automatic answer as
        // AutoRepTo.
        const QStringList from{HistoryRow::From};
        const QStringList answered{HistoryRow::AutoRepTo};

        QTest::newRow("a direct message is answered")
            << 0 << true << kBob << kMe << hello << QStringList{answer} << answered;
        // The reply goes to the sender alone, not back to everybody.
        QTest::newRow("a message to everybody is answered to its sender only")
            << 0 << true << kBob << "[ALL]" << hello << QStringList{answer} << answered;
        QTest::newRow("another absent user's automatic response leaves no trace")
            << 0 << true << kBob << kMe << ":RE: ME> hi" + kCrLf + "BOB> (Auto Resp) out"
            << QStringList() << QStringList();
        QTest::newRow("the own message to everybody leaves no trace")
            << 0 << true << kMe << "[ALL]"
            << "ME> (To All) hi" << QStringList() << QStringList();
        QTest::newRow("forward without the extra answer")
            << 3 << false << kBob << kMe << hello << QStringList{forward} << from;
        QTest::newRow("forward with the extra answer")
            << 3 << true << kBob << kMe << hello << QStringList{forward, forwardAnswer}
            << QStringList{HistoryRow::From, HistoryRow::AutoRepTo};
        QTest::newRow("a message forwarded by somebody else is forwarded again")
            << 3 << false << kBob << kMe << "-- Msg auto fwded by MEG --" + kCrLf + hello
            << QStringList{kBob + kAnn + "-- Msg auto fwded by ME --" + kCrLf +
                           "-- Msg auto fwded by MEG --" + kCrLf + hello}
            << from;
        QTest::newRow("a message that passed this copy before is not forwarded again")
            << 3 << true << kBob << kMe
            << "-- Msg auto fwded by ANN --" + kCrLf + "-- Msg auto fwded by ME --" + kCrLf + hello
            << QStringList() << from;
    }

    void handling()
    {
        QFETCH(int, entry);
        QFETCH(bool, forwardSendsAutoResponse);
        QFETCH(QString, sender);
        QFETCH(QString, recipient);
        QFETCH(QString, body);
        QFETCH(QStringList, datagrams);
        QFETCH(QStringList, rows);

        f->options.forwardSendsAutoResponse = forwardSendsAutoResponse;
        QVERIFY(responder().switchOn(entry));
        responder().handle(Datagram::Message{true, sender, recipient, body});
        QCOMPARE(f->sent, datagrams);
        QStringList kinds;
        for (const HistoryRow &row : f->history.rows())
            kinds.append(row.kind());
        QCOMPARE(kinds, rows);
        // Nothing is shown: no window taken, no log entry.
        QCOMPARE(f->popupSlots.freeCountText(), QStringLiteral("10"));
    }

    void historyRowsOfAForward()
    {
        f->options.forwardSendsAutoResponse = true;
        QVERIFY(responder().switchOn(3));
        responder().handle(Datagram::Message{true, kBob, kMe, QStringLiteral("BOB> hello, there")});
        const QList<HistoryRow> &rows = f->history.rows();
        QCOMPARE(rows.size(), 2);
        for (const HistoryRow &row : rows) {
            // Both rows take the index and date from the fixture's fixed clock.
            QCOMPARE(row[HistoryRow::Index], QStringLiteral("20240305140709"));
            QCOMPARE(row[HistoryRow::Date], QStringLiteral("03/05/24 02:07 pm"));
            // User holds the shown name from the directory, and the head is split from the rest of
            // the message at the first space.
            QCOMPARE(row[HistoryRow::User], QStringLiteral("Bob"));
            QCOMPARE(row[HistoryRow::MessageHead], QStringLiteral("BOB>"));
            QCOMPARE(row[HistoryRow::MessageMain], QStringLiteral("hello, there"));
            QCOMPARE(row[HistoryRow::Addressee], kMe);
            QCOMPARE(row[HistoryRow::Reply], QStringLiteral("Forward to: Ann"));
            QCOMPARE(row[HistoryRow::Caption], QStringLiteral("Bob Msg 02:07 pm"));
        }
        // The current row is the last of the two.
        QCOMPARE(f->history.current(), 1);
    }

    void forwardTargetNotInTheDirectoryReachesNobody()
    {
        f->options.autoResponses[3] = QStringLiteral("Forward to: Gone");
        f->options.forwardSendsAutoResponse = false;
        QVERIFY(responder().switchOn(3));
        responder().handle(Datagram::Message{true, kBob, kMe, QStringLiteral("BOB> hi")});
        // A name missing from the directory leaves "[---]" as the recipient, so the forward
        // reaches nobody.
        QCOMPARE(f->sent, QStringList({kBob + QStringLiteral("[---]-- Msg auto fwded by ME --") +
                                       kCrLf + QStringLiteral("BOB> hi")}));
    }

    void twoCopiesForwardingToEachOtherStop()
    {
        // A second copy, ANN at PC2, forwards to ME while ME forwards to ANN.
        TestSupport::MessagingFixture<SilentPrompter> ann(TestSupport::kAnnAtPc2);
        // The second copy's own identity must be Ann's, or the loop below would never reach it.
        QCOMPARE(ann.directory.ownIdentity(), kAnn);
        ann.seedDirectory(QStringLiteral("ANN"),
                          {kMe + QStringLiteral("=ME"), kAnn + QStringLiteral("=ANN")});
        ann.options.autoResponseAllowed = true;
        ann.options.forwardSendsAutoResponse = false;
        ann.options.autoResponses[3] = QStringLiteral("Forward to: Me");
        QStringList &sent = f->sent;
        QStringList &annSent = ann.sent;
        f->options.forwardSendsAutoResponse = false;
        QVERIFY(responder().switchOn(3));
        QVERIFY(ann.autoResponder.switchOn(3));

        // Each copy takes what the other sent; a bounded number of passes must end it.
        QString next = kBob + kMe + QStringLiteral("BOB> hello");
        int passes = 0;
        for (; passes < 10 && !next.isEmpty(); ++passes) {
            const Datagram::Message message = Datagram::splitMessage(next);
            // The recipient decides which copy handles the message and whose sent list is watched.
            const bool toMe = message.recipient == kMe;
            QStringList &out = toMe ? sent : annSent;
            const qsizetype before = out.size();
            (toMe ? responder() : ann.autoResponder).handle(message);
            // Nothing new sent means the chain has stopped, which ends the loop.
            next = out.size() > before ? out.last() : QString();
        }
        // Pass 1: ME forwards to Ann. Pass 2: Ann forwards to ME, adding her marker above ME's.
        // Pass 3: ME finds its own marker and sends nothing.
        QCOMPARE(passes, 3);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(annSent.size(), 1);
        // The returning message is still recorded, so ME's history has its first arrival and its
        // return.
        QCOMPARE(f->history.rows().size(), 2); // forwarded, then kept when it came back
    }
};

// Builds main without a GUI; the fixture test base provides the fixture f for each test function.
QTEST_GUILESS_MAIN(TestAutoResponder)
#include "test_autoresponder.moc"
