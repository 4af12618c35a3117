// Two Linux desks and the datagram-only peer (the Windows copies' stand-in) on the simulated
// LAN: ALICE runs in the test process, BOB is a real copy on workstation 2, both with the
// desk channel on. A capture of everything that passes BOB's network card shows none of a
// message's text between the two desks, while the peer still gets its datagram byte for
// byte; BOB's log and history hold the message as they would after a datagram; a message to
// BOB while his copy is not running reaches him once it runs again.
//
// Runs on a workstation of the office:
//     scripts/office-lan -- ws-exec 1 test_desks
#include "common/codec.h"
#include "office.h"
#include "officetest.h"

#include "messenger/app/sessioncontrol.h"
#include "messenger/net/datagram.h"
#include "messenger/records/history.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <memory>

namespace
{
const QString kAlice = QStringLiteral("[PC1\\ALICE]");
const QString kBob = QStringLiteral("[PC2\\BOB]");

QString received(const QString &name, const QString &body)
{
    return ActivityLog::messageEntry(ActivityLog::MessageKind::From, name, body);
}

// tcpdump on one workstation's network card, writing every frame to a file.
class Capture final
{
public:
    explicit Capture(const QString &file) : file_(file) {}
    ~Capture() { stop(); }

    bool start(int workstation, QString *error)
    {
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(Office::wsExec(),
                       {QString::number(workstation), QStringLiteral("tcpdump"),
                        QStringLiteral("-i"), QStringLiteral("eth0"), QStringLiteral("-U"),
                        QStringLiteral("--immediate-mode"), QStringLiteral("-s"),
                        QStringLiteral("0"), QStringLiteral("-w"), file_});
        // tcpdump says on its error output when it listens.
        const bool up = Office::waitUntil([&] {
            stderr_ += process_.readAllStandardError();
            return process_.state() == QProcess::NotRunning || stderr_.contains("listening on");
        });
        if (up && process_.state() == QProcess::Running)
            return true;
        *error = QStringLiteral("tcpdump did not start: ") + QString::fromLocal8Bit(stderr_);
        return false;
    }
    // Ends the capture; the whole file is written once tcpdump has ended.
    QByteArray stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            process_.waitForFinished(Office::deadlineMs());
        }
        QFile f(file_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The capture's packets that match `filter`, one line each.
    QStringList packets(const QString &filter) const
    {
        QProcess read;
        read.start(QStringLiteral("tcpdump"),
                   {QStringLiteral("-nn"), QStringLiteral("-r"), file_, filter});
        read.waitForFinished(Office::deadlineMs());
        return QString::fromLocal8Bit(read.readAllStandardOutput())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString file_;
    QProcess process_;
    QByteArray stderr_;
};
} // namespace

class TestDesks : public OfficeTest
{
    Q_OBJECT

private:
    OfficeCopy *startBob(QString *error)
    {
        return office->startCopy(2, QStringLiteral("pc2"), QStringLiteral("bob"),
                                 QStringLiteral("Bob"), {}, Office::deskChannelConf(), error);
    }
    void startAlice()
    {
        alice = std::make_unique<LocalCopy>(office->folder(QStringLiteral("local")),
                                            QStringLiteral("pc1"), QStringLiteral("alice"),
                                            QStringLiteral("Alice"), QMap<QString, QString>());
        alice->writeFile(QStringLiteral("vtmessenger.conf"), Office::deskChannelConf());
        QCOMPARE(alice->start(), Messenger::StartResult::Running);
        QVERIFY(alice->session().desks());
    }
    // ALICE's desk is linked to BOB's, and BOB's copy knows ALICE by name (its log names
    // the sender as it would for a datagram).
    bool linkedToBob(const OfficeCopy *bob)
    {
        return Office::waitUntil(
                   [&] { return alice->session().desks()->channel().hasLink(kBob); }) &&
               Office::waitUntil([&] { return bob->users().contains(alice->entry()); });
    }
    // Waits until ALICE lists `name`. A newcomer's first presence empties the list; when
    // the colleague is known but not listed, ALICE announces herself and the answer lists it.
    bool listed(const QString &name)
    {
        Messenger &session = alice->session();
        const Directory &directory = session.directory();
        if (!Office::waitUntil([&] {
                return directory.visibleUsers().contains(name) ||
                       directory.lookupName(name) != Datagram::nobody;
            }))
            return false;
        if (!directory.visibleUsers().contains(name))
            session.announcePresence();
        return Office::waitUntil([&] { return directory.visibleUsers().contains(name); });
    }
    // ALICE picks `name` in her user list and sends `text` from the compose box.
    bool sendTo(const QString &name, const QString &text)
    {
        Messenger &session = alice->session();
        if (!listed(name))
            return false;
        const int row = int(session.directory().visibleUsers().indexOf(name));
        session.sender().setAllUsersChecked(false);
        session.sender().setUserSelection({row}, row);
        session.sender().setComposeText(text);
        session.sender().sendMessage();
        return true;
    }

private Q_SLOTS:
    void messagesBetweenLinuxDesksArePrivate()
    {
        Capture capture(office->folder(QStringLiteral("capture")) + QStringLiteral("/lan.pcap"));
        QString error;
        QVERIFY2(capture.start(2, &error), qPrintable(error));
        OfficeCopy *bob = startBob(&error);
        QVERIFY2(bob, qPrintable(error));
        startAlice();
        QVERIFY2(linkedToBob(bob), qPrintable(bob->diagnostics()));

        const QString secret = QStringLiteral("Mrs Smith in room 2 needs her X-ray");
        QVERIFY(sendTo(QStringLiteral("Bob"), secret));
        const QString body = QStringLiteral("ALICE> ") + secret;
        QVERIFY2(bob->waitForLog(received(QStringLiteral("ALICE"), body)),
                 qPrintable(bob->diagnostics()));
        QVERIFY(Office::waitUntil(
            [&] { return alice->session().status() == QStringLiteral("Delivered to BOB"); }));

        // The Windows stand-in gets its message as the shared protocol's datagram, byte for byte.
        const QString toPeer = QStringLiteral("Files are on the server");
        // Its presence: a newcomer empties the user list, so it is said twice.
        const QString presence =
            QStringLiteral("**-") + Office::peerIdentity() + QStringLiteral("=ROBOT");
        QVERIFY(peer->send(presence));
        QVERIFY(Office::waitUntil([&] {
            return alice->session().directory().knownUsers().contains(Office::peerIdentity() +
                                                                      QStringLiteral("=ROBOT"));
        }));
        QVERIFY(peer->send(presence));
        QVERIFY2(sendTo(QStringLiteral("Robot"), toPeer),
                 qPrintable(alice->session().directory().visibleUsers().join(", ")));
        const QString datagram =
            Datagram::message(kAlice, Office::peerIdentity(), QStringLiteral("ALICE> ") + toPeer);
        QVERIFY2(peer->waitFor(datagram), qPrintable(peer->dump()));
        QByteArray exact;
        for (const OfficePeer::Arrival &a : peer->received())
            if (a.text() == datagram)
                exact = a.bytes;
        QCOMPARE(exact, Codec::encode(datagram));
        QVERIFY2(!peer->dump().contains(secret), qPrintable(peer->dump()));

        QVERIFY2(bob->terminate(), qPrintable(bob->diagnostics()));
        const QByteArray pcap = capture.stop();
        // The capture saw the channel and the clear datagram, but not the secret.
        QVERIFY(!capture.packets(QStringLiteral("tcp port 4113")).isEmpty());
        QVERIFY2(pcap.contains(Codec::encode(datagram)),
                 qPrintable(capture.packets(QStringLiteral("udp")).join(QLatin1Char('\n'))));
        QVERIFY(!pcap.contains(Codec::encode(secret)));
        QVERIFY(!pcap.contains(QByteArray("Mrs Smith")));

        // BOB's history holds it as a received datagram would.
        History bobs;
        QVERIFY(bobs.load(bob->file(QStringLiteral("hist.dat"))));
        QCOMPARE(bobs.rows().size(), 1);
        QCOMPARE(bobs.rows().at(0).kind(), HistoryRow::From);
        QCOMPARE(bobs.rows().at(0)[HistoryRow::User], QStringLiteral("Alice"));
        QCOMPARE(bobs.rows().at(0)[HistoryRow::Addressee], kBob);
        QCOMPARE(bobs.rows().at(0)[HistoryRow::MessageMain], secret);
    }

    // `vtmessenger --send` through the running copy: its answer (and the script's exit
    // status) says what became of the message.
    void scriptSendSaysWhatBecameOfTheMessage()
    {
        QString error;
        OfficeCopy *bob = startBob(&error);
        QVERIFY2(bob, qPrintable(error));
        startAlice();
        QVERIFY2(linkedToBob(bob), qPrintable(bob->diagnostics()));
        const QString presence =
            QStringLiteral("**-") + Office::peerIdentity() + QStringLiteral("=ROBOT");
        QVERIFY(peer->send(presence));
        QVERIFY(Office::waitUntil([&] {
            return alice->session().directory().knownUsers().contains(Office::peerIdentity() +
                                                                      QStringLiteral("=ROBOT"));
        }));
        // A newcomer empties the user list: BOB is asked again, the peer says it again.
        alice->session().findOtherUsers();
        QVERIFY(peer->send(presence));
        QVERIFY(Office::waitUntil([&] {
            const QStringList &users = alice->session().directory().visibleUsers();
            return users.contains(QStringLiteral("Bob")) && users.contains(QStringLiteral("Robot"));
        }));
        const ControlChannel::Handler handle = SessionControl::handler(alice->session(), {});
        const auto send = [&](const QStringList &to, bool all) {
            ControlRequest request;
            request.command = ControlRequest::Command::Send;
            request.message.to = to;
            request.message.all = all;
            request.message.text = QStringLiteral("Scripted note");
            return ControlReply::parse(handle(request));
        };

        ControlReply::Parsed reply = send({QStringLiteral("PC2\\BOB")}, false);
        QCOMPARE(reply.status, 0);
        QCOMPARE(reply.text, QStringLiteral("Message sent to Bob: delivered"));
        reply = send({QStringLiteral("PEER\\BOT")}, false);
        QCOMPARE(reply.status, ControlReply::NotConfirmed);
        // One desk without the channel is enough for the unconfirmed status.
        reply = send({QStringLiteral("PC2\\BOB"), QStringLiteral("PEER\\BOT")}, false);
        QCOMPARE(reply.status, ControlReply::NotConfirmed);
        QCOMPARE(send({}, true).status, 0);

        bob->kill();
        QVERIFY(
            Office::waitUntil([&] { return !alice->session().desks()->channel().hasLink(kBob); }));
        reply = send({QStringLiteral("PC2\\BOB")}, false);
        QCOMPARE(reply.status, ControlReply::Queued);
        QVERIFY2(bob->start(&error), qPrintable(error));
        QVERIFY2(bob->waitForLog(
                     received(QStringLiteral("ALICE"), QStringLiteral("ALICE> Scripted note"))),
                 qPrintable(bob->diagnostics()));
    }

    // Another PC claims BOB's identity while BOB's copy is off: its key is not the pinned
    // one, so it gets nothing, neither over the channel nor as a datagram, and ALICE is told.
    void impostorDeskGetsNothing()
    {
        QString error;
        OfficeCopy *bob = startBob(&error);
        QVERIFY2(bob, qPrintable(error));
        startAlice();
        QVERIFY2(linkedToBob(bob), qPrintable(bob->diagnostics()));
        bob->kill();
        QVERIFY(
            Office::waitUntil([&] { return !alice->session().desks()->channel().hasLink(kBob); }));

        OfficeCopy *impostor =
            office->startCopy(3, QStringLiteral("pc2"), QStringLiteral("bob"),
                              QStringLiteral("Bob"), {}, Office::deskChannelConf(), &error);
        QVERIFY2(impostor, qPrintable(error));
        // The person was asked (the test's prompter answers No) and the log says why.
        const auto aliceLog = [&] {
            return alice->session().log().entries().join(QLatin1Char('\n'));
        };
        QVERIFY2(Office::waitUntil([&] {
                     return aliceLog().contains(QStringLiteral(
                         "The key of BOB's desk has changed: nothing is sent to it"));
                 }),
                 qPrintable(aliceLog()));
        QCOMPARE(alice->session().desks()->channel().changedKeys(), QStringList{kBob});

        const QString text = QStringLiteral("The lab results of Mrs Smith");
        QVERIFY(sendTo(QStringLiteral("Bob"), text));
        QVERIFY(alice->session().log().entries().join(QLatin1Char('\n')).contains(text));
        // Everything ALICE sent after it has reached the peer: the message did not go out.
        const QString announcement = Datagram::announce(kAlice, QStringLiteral("ALICE"));
        const int before = peer->count(announcement);
        alice->session().announcePresence();
        QVERIFY(peer->waitFor(announcement, before + 1));
        QVERIFY2(!peer->dump().contains(text), qPrintable(peer->dump()));
        QVERIFY(!impostor->log().contains(text));
        QVERIFY(!alice->session().desks()->channel().hasLink(kBob));
    }

    // BOB's cable is pulled while a message is on its way and plugged in again: it arrives
    // once, and nothing of it went out as a datagram.
    void pulledCableLosesNothingAndSendsNothingTwice()
    {
        QString error;
        OfficeCopy *bob = startBob(&error);
        QVERIFY2(bob, qPrintable(error));
        startAlice();
        QVERIFY2(linkedToBob(bob), qPrintable(bob->diagnostics()));
        const QString link = qEnvironmentVariable("OFFICE_LAN_LINK");
        QCOMPARE(QProcess::execute(link, {QStringLiteral("2"), QStringLiteral("unplug")}), 0);

        const QString text = QStringLiteral("Room 3 is free");
        QVERIFY(sendTo(QStringLiteral("Bob"), text));
        QCOMPARE(alice->session().desks()->channel().queue().count(), 1);
        QCOMPARE(QProcess::execute(link, {QStringLiteral("2"), QStringLiteral("plug")}), 0);

        // TCP sends it again with a growing pause in between: a generous bound.
        const QString entry = received(QStringLiteral("ALICE"), QStringLiteral("ALICE> ") + text);
        QVERIFY2(
            Office::waitUntil([&] { return bob->log().contains(entry); }, 4 * Office::deadlineMs()),
            qPrintable(bob->diagnostics()));
        QVERIFY(Office::waitUntil(
            [&] { return alice->session().desks()->channel().queue().count() == 0; }));
        QCOMPARE(bob->log().count(entry), 1);
        QVERIFY2(!peer->dump().contains(text), qPrintable(peer->dump()));
    }

    void messageWaitsForADeskThatIsAway()
    {
        QString error;
        OfficeCopy *bob = startBob(&error);
        QVERIFY2(bob, qPrintable(error));
        startAlice();
        QVERIFY2(linkedToBob(bob), qPrintable(bob->diagnostics()));
        QVERIFY(listed(QStringLiteral("Bob")));

        // BOB's PC goes off without a word.
        bob->kill();
        QVERIFY(
            Office::waitUntil([&] { return !alice->session().desks()->channel().hasLink(kBob); }));
        const QString text = QStringLiteral("Call the lab when you are back");
        QVERIFY(sendTo(QStringLiteral("Bob"), text));
        QVERIFY(Office::waitUntil([&] { return alice->session().status().contains("away"); }));
        QCOMPARE(alice->session().desks()->channel().queue().count(), 1);
        QVERIFY(!peer->dump().contains(text));

        QVERIFY2(bob->start(&error), qPrintable(error));
        QVERIFY2(
            bob->waitForLog(received(QStringLiteral("ALICE"), QStringLiteral("ALICE> ") + text)),
            qPrintable(bob->diagnostics()));
        QVERIFY(Office::waitUntil([&] {
            return alice->session()
                .log()
                .entries()
                .join(QLatin1Char('\n'))
                .contains(QStringLiteral("Delivered to BOB (the message waited for the desk)"));
        }));
        QCOMPARE(alice->session().desks()->channel().queue().count(), 0);
        QVERIFY(!peer->dump().contains(text));
    }
};

QTEST_MAIN(TestDesks)
#include "test_desks.moc"
