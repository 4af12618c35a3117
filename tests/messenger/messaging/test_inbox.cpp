// The inbox: what a shown message leaves in its window, the activity log, the history and
// the slots (the sender's name, the caption and its time, the "(Sent to ALL)" marker, the
// reply-to-all box, the oldest window taken when all are busy), and a received message's
// "Msg from" entry in logs/logtemp.txt by the time its window is filled (the window's first
// showing takes milliseconds and must not hold up the entry), with the files the same
// afterwards as when it is written at the end of the message's handling: an archive past
// 301 entries included.
#include "messenger/messaging/inbox.h"

#include "common/codec.h"
#include "common/prompter.h"
#include "common/text.h"
#include "common/textfile.h"
#include "tests/support/fixturetest.h"
#include "tests/support/messagingfixture.h"

#include <QSignalSpy>
#include <QTest>

namespace
{
using namespace TestSupport::FromMeAtPc1;

// 21 Oct 2008, 22:15:30: a pm time, so a 24-hour clock in any pattern would show.
const QDateTime kEvening(QDate(2008, 10, 21), QTime(22, 15, 30));
// The stamp that opens each log entry for kEvening is sixteen characters long. That is why the
// checks below cut entries with left(16) for the stamp and mid(16) for the rest, and why 22:15
// appears as 10:15 with a "p".
const QString kEveningStamp = QStringLiteral("10-21-08:10:15p:");

// Reads a whole file as raw bytes, so the encoded log on disk can be compared byte for byte. A
// file that cannot be opened gives an empty array rather than a failure.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the expected text of a received message's entry after its stamp: "Msg from", the name and
// a tab, then the body between two kCrLf, then "---". For name BOB and body "BOB> hi" that is "Msg
// from BOB", a tab, kCrLf, "BOB> hi", kCrLf and "---".
QString logEntry(const QString &name, const QString &body)
{
    return QStringLiteral("Msg from ") + name + QLatin1Char('\t') + kCrLf + body + kCrLf +
           QStringLiteral("---");
}

// ME at PC1 in the evening, with the sound off and the log on file, as the start-up
// leaves it.
struct Fixture : TestSupport::MessagingFixture<SilentPrompter> {
    // The own display name is ME. Sound is off so that only shownMessage, which turns it on,
    // counts playSound.
    Fixture() : MessagingFixture(TestSupport::kMeAtPc1, kEvening)
    {
        options.displayName = QStringLiteral("ME");
        options.playSound = false;
        log.clearLog();
    }

    // Shows the message of `datagram`, as the dispatcher passes it on.
    void show(const QString &datagram)
    {
        // splitMessage takes sender, recipient and body out of the raw datagram. A failing QVERIFY
        // in a helper returns only from the helper: the failure is recorded, but the calling test
        // runs on.
        const Datagram::Message message = Datagram::splitMessage(datagram);
        QVERIFY(message.ok);
        inbox.show(message);
    }

    // Builds a message from [PC2\BOB] to the own identity without going through splitMessage, so a
    // test can hand it to inbox.show directly. Only the body depends on i: 1 gives "BOB> message
    // 1".
    Datagram::Message message(int i) const
    {
        Datagram::Message m;
        m.ok = true;
        m.sender = QStringLiteral("[PC2\\BOB]");
        m.recipient = directory.ownIdentity();
        m.body = QStringLiteral("BOB> message %1").arg(i);
        return m;
    }

    // Reads the log file on disk, not log.entries() in memory. A check against this text proves
    // that the entry was actually written out.
    QString logtemp() const
    {
        QString text;
        TextFile::read(log.currentFile(), &text);
        return text;
    }

    // Counts the entries whose text after the 16-character stamp is a received-message entry.
    // Entries of other kinds are not counted.
    int msgFromEntries() const
    {
        int count = 0;
        for (const QString &entry : log.entries())
            count += entry.mid(16).startsWith(QLatin1String("Msg from ")) ? 1 : 0;
        return count;
    }
};
} // namespace

class TestInbox : public TestSupport::FixtureTest<Fixture>
{
    Q_OBJECT

private Q_SLOTS:
    void shownMessage_data()
    {
        QTest::addColumn<QStringList>("knownUsers");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("logName");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("marker");
        // The sender is in the directory. The log uses the stored name "ANN LEE", while the window
        // and history use "Ann Lee". A message to kMe gets no marker, and 22:15:30 appears as
        // "10:15 pm" in the caption.
        QTest::newRow("known sender, to me")
            << QStringList{kAnn + QStringLiteral("=ANN LEE")} << kMe << QTime(22, 15, 30)
            << QStringLiteral("ANN LEE") << QStringLiteral("Ann Lee")
            << QStringLiteral("Ann Lee Msg 10:15 pm") << QString();
        // The recipient [ALL] brings the "(Sent to ALL)" marker. 9:05 keeps its leading zero as
        // "09:05 am".
        QTest::newRow("known sender, to all, morning")
            << QStringList{kAnn + QStringLiteral("=ANN LEE")} << QStringLiteral("[ALL]")
            << QTime(9, 5, 0) << QStringLiteral("ANN LEE") << QStringLiteral("Ann Lee")
            << QStringLiteral("Ann Lee Msg 09:05 am") << QStringLiteral("(Sent to ALL)");
        // With no directory entry, the sender's identity is used as the name: unchanged in the
        // log, lower-cased in the window. Noon appears as "12:00 pm".
        QTest::newRow("unknown sender: the identity")
            << QStringList() << kMe << QTime(12, 0, 0) << QStringLiteral("[PC2\\ANN]")
            << QStringLiteral("[pc2\\ann]") << QStringLiteral("[pc2\\ann] Msg 12:00 pm")
            << QString();
        // ANN is second in the list, so the lookup must look past BOB. 00:30 appears as "12:30
        // am".
        QTest::newRow("sender after another user, just after midnight")
            << QStringList{kBob + QStringLiteral("=BOB"), kAnn + QStringLiteral("=ANN")} << kMe
            << QTime(0, 30, 0) << QStringLiteral("ANN") << QStringLiteral("Ann")
            << QStringLiteral("Ann Msg 12:30 am") << QString();
    }

    void shownMessage()
    {
        QFETCH(QStringList, knownUsers);
        QFETCH(QString, recipient);
        QFETCH(QTime, time);
        QFETCH(QString, logName);
        QFETCH(QString, shownName);
        QFETCH(QString, caption);
        QFETCH(QString, marker);
        f->seedDirectory(QStringLiteral("ME"), knownUsers);
        f->now = QDateTime(kEvening.date(), time);
        f->options.playSound = true;
        // Slot 0 starts with a half-typed answer and a marker. The checks can then show that
        // showing a message empties temp and overwrites the marker, instead of finding them empty
        // by chance.
        PopupState &window = f->popupSlots.state(0);
        window.temp = QStringLiteral("half-typed answer");
        window.broadcast = QStringLiteral("(Sent to ALL)");
        // popupFilled's first argument is the slot that was filled.
        QSignalSpy filled(&f->inbox, &Inbox::popupFilled);
        QSignalSpy sound(&f->inbox, &Inbox::playSound);

        const QString body = QStringLiteral("ANN> Room 2 is ready\r\nfor you");
        // A datagram is the sender, the recipient and the body written one after another, which is
        // the form show splits.
        f->show(kAnn + recipient + body);

        QCOMPARE(sound.count(), 1);
        QCOMPARE(filled.count(), 1);
        QCOMPARE(filled.at(0).at(0).toInt(), 0);
        QCOMPARE(window.slot, 0);
        QCOMPARE(window.senderName, shownName);
        QCOMPARE(window.message, body);
        QCOMPARE(window.caption, caption);
        QCOMPARE(window.broadcast, marker);
        QCOMPARE(window.temp, QString());
        // The newest slot record is last in popups: the time as yyMMddHHmmss, then "popup" and the
        // slot number.
        QCOMPARE(f->popupSlots.popups().last(),
                 f->now.toString(QStringLiteral("yyMMddHHmmss")) + QStringLiteral("popup0"));
        // One of the ten slots is now taken.
        QCOMPARE(f->popupSlots.freeCountText(), QStringLiteral("9"));

        const QString entry = f->log.entries().last();
        // Past its stamp, the entry uses the log name, which can differ from the shown name.
        QCOMPARE(entry.mid(16), logEntry(logName, body));
        // The entry must be in the file too, not only in memory.
        QVERIFY2(f->logtemp().contains(logEntry(logName, body)), qPrintable(f->logtemp()));

        const HistoryRow row = f->history.currentRow();
        QCOMPARE(row[HistoryRow::User], shownName);
        QCOMPARE(row[HistoryRow::Caption], caption);
        // History keeps the raw recipient, kMe or [ALL], not a marker.
        QCOMPARE(row[HistoryRow::Addressee], recipient);
    }

    void stampsOfTheShownMessage()
    {
        // One moment, four formats. For kEvening these are: log stamp kEveningStamp, history index
        // "20081021221530", date "10/21/08 10:15 pm", and slot record "081021221530popup0".
        f->show(kAnn + kMe + QStringLiteral("ANN> hi"));
        QCOMPARE(f->log.entries().last().left(16), kEveningStamp);
        const HistoryRow row = f->history.currentRow();
        QCOMPARE(row[HistoryRow::Index], QStringLiteral("20081021221530"));
        QCOMPARE(row[HistoryRow::Date], QStringLiteral("10/21/08 10:15 pm"));
        QCOMPARE(row[HistoryRow::Kind], QStringLiteral("From"));
        QCOMPARE(f->popupSlots.popups().last(), QStringLiteral("081021221530popup0"));
    }

    void historyRowSplitsTheBody_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("main");
        // The head is the text up to the first "> ", keeping the ">", and main is everything after
        // it.
        QTest::newRow("speaker") << QStringLiteral("ANN> hello") << QStringLiteral("ANN>")
                                 << QStringLiteral("hello");
        // With no "> " there is no head, and the whole body goes to main.
        QTest::newRow("no \"> \"")
            << QStringLiteral("hello>there") << QString() << QStringLiteral("hello>there");
        // Only the first "> " splits, so later speakers stay inside main.
        QTest::newRow("conversation: first speaker only")
            << QStringLiteral("ANN> hi\r\nME> yes") << QStringLiteral("ANN>")
            << QStringLiteral("hi\r\nME> yes");
        QTest::newRow("empty body") << QString() << QString() << QString();
        // A body that ends right after "> " leaves main empty.
        QTest::newRow("ends with \"> \"")
            << QStringLiteral("ANN> ") << QStringLiteral("ANN>") << QString();
    }

    void historyRowSplitsTheBody()
    {
        QFETCH(QString, body);
        QFETCH(QString, head);
        QFETCH(QString, main);
        f->history.addRow(HistoryRow()); // an older row: the new one must become current
        f->show(kAnn + kMe + body);
        // The new row is appended after the older one and becomes current, at index 1.
        QCOMPARE(f->history.rows().size(), 2);
        QCOMPARE(f->history.current(), 1);
        const HistoryRow row = f->history.currentRow();
        QCOMPARE(row[HistoryRow::MessageHead], head);
        QCOMPARE(row[HistoryRow::MessageMain], main);
        // A received message starts with an empty Reply.
        QCOMPARE(row[HistoryRow::Reply], QString());
    }

    void replyToAllFollowsTheOption_data()
    {
        QTest::addColumn<bool>("option");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        // With the option on, the box is ticked. With it off, the box is never cleared: it keeps
        // whatever the window had.
        QTest::newRow("on ticks the box") << true << false << true;
        QTest::newRow("off keeps it ticked") << false << true << true;
        QTest::newRow("off keeps it clear") << false << false << false;
    }

    void replyToAllFollowsTheOption()
    {
        QFETCH(bool, option);
        QFETCH(bool, before);
        QFETCH(bool, after);
        f->options.replyToAll = option;
        f->popupSlots.state(0).replyToAll = before;
        f->show(kAnn + QStringLiteral("[ALL]ANN> lunch"));
        QCOMPARE(f->popupSlots.state(0).replyToAll, after);
    }

    void directMessageInAWindowThatShowedABroadcastHasNoMarker()
    {
        // The marker follows the [ALL] recipient; the "(To All)" in the body is just text.
        f->show(kAnn + QStringLiteral("[ALL]ANN> (To All) lunch"));
        QCOMPARE(f->popupSlots.state(0).broadcast, QStringLiteral("(Sent to ALL)"));
        // Freeing slot 0 makes it the lowest free slot, so the next message lands in the window
        // that still holds the old marker.
        f->popupSlots.free(0);
        f->show(kAnn + kMe + QStringLiteral("ANN> just you"));
        QCOMPARE(f->popupSlots.state(0).message, QStringLiteral("ANN> just you"));
        QCOMPARE(f->popupSlots.state(0).broadcast, QString());
    }

    void eleventhMessageReusesTheOldestWindow()
    {
        for (int i = 0; i < PopupSlots::SlotCount; ++i) {
            // Messages one second apart give each slot a distinct record time, so slot 0 holds the
            // oldest.
            f->now = kEvening.addSecs(i);
            f->show(kAnn + kMe + QStringLiteral("ANN> message %1").arg(i));
            QCOMPARE(f->popupSlots.state(i).message, QStringLiteral("ANN> message %1").arg(i));
        }
        // All ten slots are busy.
        QCOMPARE(f->popupSlots.freeCountText(), QStringLiteral("0"));
        // Slot 3 is closed and reopened: it is now the newest, slot 0 stays the oldest.
        f->popupSlots.free(3);
        f->show(kAnn + kMe + QStringLiteral("ANN> into three"));
        QCOMPARE(f->popupSlots.state(3).message, QStringLiteral("ANN> into three"));

        // The spy starts only now, so it sees just the reuse.
        QSignalSpy filled(&f->inbox, &Inbox::popupFilled);
        f->show(kAnn + kMe + QStringLiteral("ANN> eleventh"));
        QCOMPARE(filled.count(), 1);
        // With no slot free, the window with the oldest record, 0, is taken.
        QCOMPARE(filled.at(0).at(0).toInt(), 0);
        QCOMPARE(f->popupSlots.state(0).message, QStringLiteral("ANN> eleventh"));
        f->show(kAnn + kMe + QStringLiteral("ANN> twelfth"));
        // Slot 1 is the next oldest. Slot 3 is passed over because it was refilled after the loop.
        QCOMPARE(f->popupSlots.state(1).message, QStringLiteral("ANN> twelfth"));
        QCOMPARE(f->popupSlots.freeCountText(), QStringLiteral("0"));
        // popups stays at ten records no matter how many messages arrive.
        QCOMPARE(f->popupSlots.popups().size(), PopupSlots::SlotCount);
        // 10 from the loop, 1 for "into three" and 2 reuses make 13. Every shown message writes
        // its own entry, reused windows included.
        QCOMPARE(f->msgFromEntries(), 13);
    }

    void entryOnFileBeforeTheWindow_data()
    {
        QTest::addColumn<int>("before");
        // The entry is the fourth, far from the limit.
        QTest::newRow("a short log") << 3;
        // The message's entry is the 302nd: the persist at the end archives the list.
        QTest::newRow("the entry that fills the log") << 301;
    }
    void entryOnFileBeforeTheWindow()
    {
        QFETCH(int, before);
        // Entries of another kind fill the log, so the received message becomes entry before + 1.
        for (int i = 0; i < before; ++i)
            f->log.addNetworkRestored();
        QVERIFY(f->log.clearLog()); // as the start-up leaves it
        QByteArray atFill;
        // The lambda runs when popupFilled is emitted, so atFill captures the file as it stands
        // when the window is filled, before show returns.
        QObject::connect(&f->inbox, &Inbox::popupFilled, &f->inbox,
                         [this, &atFill] { atFill = bytesOf(f->log.currentFile()); });
        f->inbox.show(f->message(1));
        // By then the entry is already in the file, in Codec's encoding, with the body followed by
        // the closing line.
        QVERIFY(atFill.contains(Codec::encode(QStringLiteral("BOB> message 1\r\n---\r\n"))));
        // Nothing has been written after the entry yet.
        QVERIFY(atFill.endsWith("---\r\n"));

        // The end of the handling: the files are what a single persist there makes.
        QVERIFY(f->log.clearLog());
        // 301 earlier entries make this one the 302nd. Past 301 the log is archived, which leaves
        // no current file and an empty list.
        if (before + 1 > 301) {
            QVERIFY(!QFileInfo::exists(f->log.currentFile()));
            QVERIFY(f->log.entries().isEmpty());
        } else {
            QString whole;
            for (const QString &entry : f->log.entries())
                whole += entry + QStringLiteral("\r\n");
            // Otherwise the file holds every entry, each followed by CRLF and encoded as a whole,
            // just as a single write at the end would leave it.
            QCOMPARE(bytesOf(f->log.currentFile()), Codec::encode(whole));
        }
    }
};

QTEST_GUILESS_MAIN(TestInbox)
#include "test_inbox.moc"
