// Desks talking over the channel inside one process, each on its own loopback address
// (127.0.0.N) and the same desk port, as desks of an office are on their own PCs: the first
// contact pins the keys, messages arrive as the datagram would and are confirmed, a desk
// claiming a pinned identity with another key gets nothing, a resend is taken once, a desk
// that is away gets its messages when it is back, and a flood of idle connections from one
// address leaves room for the office.
#include "messenger/desks/deskchannel.h"
#include "messenger/net/datagram.h"

#include <QDir>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace
{
constexpr quint16 kPort = 4113;
constexpr int kWaitMs = 30000;

// One desk: its folder, its channel and what reached its receive queue.
struct Desk {
    QString identity;
    QHostAddress address;
    QString folder;
    QStringList arrived;
    bool refuseAll = false;
    QString passphrase;
    std::function<void()> onArrival;
    std::unique_ptr<DeskChannel> channel;
    QList<QPair<quint64, DeskChannel::Outcome>> outcomes;

    Desk(const QString &id, const QString &addr, const QString &dir)
        : identity(id), address(addr), folder(dir)
    {
    }

    bool start()
    {
        DeskChannel::Config c;
        c.folder = folder;
        c.port = kPort;
        c.passphrase = passphrase;
        c.listenAddress = address;
        c.ownIdentity = [this] { return identity; };
        c.ownName = [this] { return identity.mid(1, identity.size() - 2); };
        c.nameOf = [](const QString &who) { return who.mid(1, who.size() - 2); };
        c.arrive = [this](const QString &text) {
            if (refuseAll)
                return false;
            arrived << text;
            if (onArrival)
                onArrival();
            return true;
        };
        channel = std::make_unique<DeskChannel>(c);
        QObject::connect(channel.get(), &DeskChannel::outcome, channel.get(),
                         [this](quint64 id, DeskChannel::Outcome o) {
                             outcomes.append({id, o});
                         });
        return channel->start();
    }
    // What a presence datagram of this desk makes `other` do.
    void announceTo(Desk &other) const
    {
        other.channel->observe(Datagram::announce(identity, QStringLiteral("N")), address);
    }
    DeskChannel::Outcome last(quint64 id) const
    {
        DeskChannel::Outcome o = DeskChannel::Outcome::Datagram;
        for (const auto &p : outcomes)
            if (p.first == id)
                o = p.second;
        return o;
    }
};

QString message(const Desk &from, const Desk &to, const QString &text)
{
    return Datagram::message(from.identity, to.identity, text);
}
} // namespace

class TestDeskChannel : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir root_;
    int folders_ = 0;
    QString newFolder() { return root_.filePath(QString::number(++folders_)); }
    std::unique_ptr<Desk> desk(const QString &identity, const QString &address, QString folder = {},
                               const QString &passphrase = {})
    {
        if (folder.isEmpty()) {
            folder = newFolder();
            QDir().mkpath(folder);
        }
        auto d = std::make_unique<Desk>(identity, address, folder);
        d->passphrase = passphrase;
        if (!d->start())
            return nullptr;
        return d;
    }
    // A and B learn each other from their presence and link.
    static bool link(Desk &a, Desk &b)
    {
        b.announceTo(a);
        a.announceTo(b);
        return QTest::qWaitFor(
            [&] { return a.channel->hasLink(b.identity) && b.channel->hasLink(a.identity); },
            kWaitMs);
    }

private Q_SLOTS:
    void messageGoesOverTheChannelAndIsConfirmed()
    {
        auto alice = desk("[PC1\\ALICE]", "127.0.0.1");
        auto bob = desk("[PC2\\BOB]", "127.0.0.2");
        QVERIFY(alice && bob);
        // Unknown desks are left to the datagrams, as are messages to everybody.
        QVERIFY(!alice->channel->route(message(*alice, *bob, "before")));
        QVERIFY(link(*alice, *bob));
        QCOMPARE(alice->channel->pins().pinned(bob->identity), bob->channel->ownFingerprint());
        QVERIFY(
            !alice->channel->route(Datagram::message(alice->identity, Datagram::everybody, "x")));
        QVERIFY(!alice->channel->route(Datagram::announce(alice->identity, "ALICE")));

        const QString text =
            message(*alice, *bob, QString::fromLatin1("ALICE> Mrs Smith in room 2\r\n\xe9t\xe9"));
        quint64 id = 0;
        QVERIFY(alice->channel->route(text, &id));
        QTRY_COMPARE_WITH_TIMEOUT(alice->last(id), DeskChannel::Outcome::Delivered, kWaitMs);
        QCOMPARE(bob->arrived, QStringList{text});
        QCOMPARE(alice->channel->queue().count(), 0);
    }

    void refusedMessagesAreNotDelivered_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("refuseAll");
        QTest::newRow("speaks for another desk") << "[PC9\\EVE]" << false;
        QTest::newRow("the queue refuses it") << "" << true;
    }
    void refusedMessagesAreNotDelivered()
    {
        QFETCH(QString, sender);
        QFETCH(bool, refuseAll);
        auto alice = desk("[PC1\\ALICE]", "127.0.0.1");
        auto bob = desk("[PC2\\BOB]", "127.0.0.2");
        QVERIFY(alice && bob && link(*alice, *bob));
        bob->refuseAll = refuseAll;
        const QString from = sender.isEmpty() ? alice->identity : sender;
        quint64 id = 0;
        QVERIFY(alice->channel->route(Datagram::message(from, bob->identity, "x"), &id));
        QTRY_COMPARE_WITH_TIMEOUT(alice->last(id), DeskChannel::Outcome::Undeliverable, kWaitMs);
        QVERIFY(bob->arrived.isEmpty());
        QCOMPARE(alice->channel->queue().count(), 0);
    }

    void impostorGetsNothing()
    {
        auto alice = desk("[PC1\\ALICE]", "127.0.0.1");
        auto bob = desk("[PC2\\BOB]", "127.0.0.2");
        QVERIFY(alice && bob && link(*alice, *bob));
        bob.reset(); // the real desk goes away
        QTRY_VERIFY_WITH_TIMEOUT(!alice->channel->hasLink("[PC2\\BOB]"), kWaitMs);

        // Another machine claims BOB's identity with a key of its own.
        auto impostor = desk("[PC2\\BOB]", "127.0.0.3");
        QVERIFY(impostor);
        QSignalSpy changed(alice->channel.get(), &DeskChannel::keyChanged);
        impostor->announceTo(*alice);
        QVERIFY(changed.wait(kWaitMs));
        QCOMPARE(changed.first().at(0).toString(), QStringLiteral("[PC2\\BOB]"));
        QCOMPARE(changed.first().at(1).toString(), QStringLiteral("PC2\\BOB"));
        QSignalSpy status(alice->channel.get(), &DeskChannel::statusText);
        quint64 id = 0;
        QVERIFY2(
            alice->channel->route(Datagram::message(alice->identity, "[PC2\\BOB]", "secret"), &id),
            "a message to a changed key must not go out as a datagram either");
        QCOMPARE(alice->last(id), DeskChannel::Outcome::Undeliverable);
        QVERIFY(
            status.last().at(0).toString().startsWith("The key of PC2\\BOB's desk has changed"));
        QCOMPARE(alice->channel->changedKeys(), QStringList{"[PC2\\BOB]"});
        QVERIFY(!alice->channel->hasLink("[PC2\\BOB]"));
        QVERIFY(impostor->arrived.isEmpty());

        // Accepted on purpose (a replaced PC): the new key is pinned and messages flow.
        QVERIFY(alice->channel->acceptNewKey("[PC2\\BOB]"));
        QCOMPARE(alice->channel->pins().pinned("[PC2\\BOB]"), impostor->channel->ownFingerprint());
        QTRY_VERIFY_WITH_TIMEOUT(alice->channel->hasLink("[PC2\\BOB]"), kWaitMs);
        QVERIFY(
            alice->channel->route(Datagram::message(alice->identity, "[PC2\\BOB]", "now"), &id));
        QTRY_COMPARE_WITH_TIMEOUT(impostor->arrived.size(), 1, kWaitMs);
    }

    // With the office passphrase, a desk that knows it is trusted at once, also with a new
    // key (a replaced PC, no question); a desk that does not know it gets no link.
    void officePassphrase()
    {
        const QString phrase = QStringLiteral("seven blue chairs");
        auto alice = desk("[PC1\\ALICE]", "127.0.0.1", {}, phrase);
        auto bob = desk("[PC2\\BOB]", "127.0.0.2", {}, phrase);
        QVERIFY(alice && bob && link(*alice, *bob));

        // BOB's PC is replaced: a new folder, a new key, the same passphrase.
        bob.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!alice->channel->hasLink("[PC2\\BOB]"), kWaitMs);
        QSignalSpy changed(alice->channel.get(), &DeskChannel::keyChanged);
        bob = desk("[PC2\\BOB]", "127.0.0.2", {}, phrase);
        QVERIFY(bob);
        bob->announceTo(*alice);
        QTRY_VERIFY_WITH_TIMEOUT(alice->channel->hasLink("[PC2\\BOB]"), kWaitMs);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(alice->channel->pins().pinned("[PC2\\BOB]"), bob->channel->ownFingerprint());
        quint64 id = 0;
        QVERIFY(alice->channel->route(message(*alice, *bob, "hello again"), &id));
        QTRY_COMPARE_WITH_TIMEOUT(alice->last(id), DeskChannel::Outcome::Delivered, kWaitMs);

        // A desk with another passphrase (or none) is refused.
        // (Each on an address of its own: a refused address counts as datagram-only a while.)
        const QList<QPair<QString, QString>> others = {{"six red chairs", "127.0.0.3"},
                                                       {QString(), "127.0.0.4"}};
        for (const auto &[other, address] : others) {
            auto eve = desk("[PC3\\EVE]", address, {}, other);
            QVERIFY(eve);
            // Whichever side checks first ends the link: the other may never see a hello.
            QSignalSpy aliceRefused(alice->channel.get(), &DeskChannel::diagnostic);
            QSignalSpy eveRefused(eve->channel.get(), &DeskChannel::diagnostic);
            const auto refusal = [](const QSignalSpy &spy) {
                return std::any_of(spy.begin(), spy.end(), [](const QList<QVariant> &args) {
                    return args.at(0).toString().contains("passphrase");
                });
            };
            eve->announceTo(*alice);
            QTRY_VERIFY_WITH_TIMEOUT(refusal(aliceRefused) || refusal(eveRefused), kWaitMs);
            QCOMPARE(refusal(aliceRefused), other.isEmpty() || refusal(aliceRefused));
            QVERIFY(!alice->channel->hasLink("[PC3\\EVE]"));
            QVERIFY(!alice->channel->pins().isPinned("[PC3\\EVE]"));
            QVERIFY(!alice->channel->route(message(*alice, *eve, "not for you")));
        }
    }

    void resendAfterACutLinkIsTakenOnce()
    {
        auto alice = desk("[PC1\\ALICE]", "127.0.0.1");
        auto bob = desk("[PC2\\BOB]", "127.0.0.2");
        QVERIFY(alice && bob && link(*alice, *bob));
        // The link breaks after BOB queued the message, before ALICE has the confirmation.
        Desk *b = bob.get();
        bob->onArrival = [b] {
            b->onArrival = nullptr;
            b->channel->stop();
        };
        quint64 id = 0;
        QVERIFY(alice->channel->route(message(*alice, *bob, "once"), &id));
        QTRY_COMPARE_WITH_TIMEOUT(bob->arrived.size(), 1, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!alice->channel->hasLink(bob->identity), kWaitMs);
        QCOMPARE(alice->channel->queue().count(), 1);

        // BOB is back on the same channel object (it remembers what it took).
        QVERIFY(bob->channel->start());
        bob->announceTo(*alice);
        QTRY_COMPARE_WITH_TIMEOUT(alice->last(id), DeskChannel::Outcome::Delivered, kWaitMs);
        QCOMPARE(bob->arrived.size(), 1);
        QCOMPARE(alice->channel->queue().count(), 0);
    }

    void awayDeskGetsItsMessagesWhenBack()
    {
        auto alice = desk("[PC1\\ALICE]", "127.0.0.1");
        auto bob = desk("[PC2\\BOB]", "127.0.0.2");
        QVERIFY(alice && bob && link(*alice, *bob));
        const QString bobFolder = bob->folder;
        bob.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!alice->channel->hasLink("[PC2\\BOB]"), kWaitMs);

        const QStringList texts = {Datagram::message(alice->identity, "[PC2\\BOB]", "first"),
                                   Datagram::message(alice->identity, "[PC2\\BOB]", "second")};
        quint64 first = 0, second = 0;
        QVERIFY(alice->channel->route(texts[0], &first));
        QVERIFY(alice->channel->route(texts[1], &second));
        QTRY_COMPARE_WITH_TIMEOUT(alice->last(second), DeskChannel::Outcome::Queued, kWaitMs);
        QCOMPARE(alice->last(first), DeskChannel::Outcome::Queued);

        // ALICE restarts meanwhile: the queue is in her folder.
        const QString aliceFolder = alice->folder;
        alice.reset();
        alice = desk("[PC1\\ALICE]", "127.0.0.1", aliceFolder);
        QVERIFY(alice);
        QCOMPARE(alice->channel->queue().count(), 2);
        QSignalSpy log(alice->channel.get(), &DeskChannel::logEntry);

        bob = desk("[PC2\\BOB]", "127.0.0.2", bobFolder);
        QVERIFY(bob);
        bob->announceTo(*alice);
        QTRY_COMPARE_WITH_TIMEOUT(bob->arrived, texts, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(alice->channel->queue().count(), 0, kWaitMs);
        QCOMPARE(alice->last(first), DeskChannel::Outcome::Delivered);
    }

    void idleConnectionsCannotStopTheDesk()
    {
        auto alice = desk("[PC1\\ALICE]", "127.0.0.1");
        QVERIFY(alice);
        alice->channel->setLinkTimeouts(kWaitMs * 10, kWaitMs * 10);
        // A machine opens connections and never says a word.
        std::vector<std::unique_ptr<QTcpSocket>> flood;
        for (int i = 0; i < DeskChannel::MaxLinksPerAddress * 4; ++i) {
            auto s = std::make_unique<QTcpSocket>();
            QVERIFY(s->bind(QHostAddress("127.0.0.5")));
            s->connectToHost(QHostAddress("127.0.0.1"), kPort);
            flood.push_back(std::move(s));
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(flood.begin(), flood.end(),
                                             [](const auto &s) {
                                                 return s->state() !=
                                                        QAbstractSocket::ConnectingState;
                                             }),
                                 kWaitMs);
        // Beyond the limit per address the connections are closed at once.
        QTRY_COMPARE_WITH_TIMEOUT(int(std::count_if(flood.begin(), flood.end(),
                                                    [](const auto &s) {
                                                        return s->state() ==
                                                               QAbstractSocket::ConnectedState;
                                                    })),
                                  DeskChannel::MaxLinksPerAddress, kWaitMs);

        auto bob = desk("[PC2\\BOB]", "127.0.0.2");
        QVERIFY(bob && link(*alice, *bob));
        quint64 id = 0;
        QVERIFY(bob->channel->route(message(*bob, *alice, "still here"), &id));
        QTRY_COMPARE_WITH_TIMEOUT(bob->last(id), DeskChannel::Outcome::Delivered, kWaitMs);
    }

    void halfOpenConnectionTimesOut()
    {
        auto alice = desk("[PC1\\ALICE]", "127.0.0.1");
        QVERIFY(alice);
        alice->channel->setLinkTimeouts(200, kWaitMs);
        QTcpSocket silent;
        QVERIFY(silent.bind(QHostAddress("127.0.0.6")));
        silent.connectToHost(QHostAddress("127.0.0.1"), kPort);
        QVERIFY(silent.waitForConnected(kWaitMs));
        QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, kWaitMs);
    }
};

QTEST_GUILESS_MAIN(TestDeskChannel)
#include "test_deskchannel.moc"
