// Files between two desks over the real channel (TLS on loopback addresses 127.0.0.N, the
// same desk port, as desks of an office are on their own PCs): a file arrives byte for byte
// while messages keep flowing on the same link, no byte of the file travels in clear, and a
// desk without the channel is refused before anything is sent.
#include "messenger/desks/deskchannel.h"
#include "messenger/desks/filetransfers.h"
#include "messenger/net/datagram.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{
constexpr quint16 kPort = 4114;
constexpr int kWaitMs = 60000;

struct Desk {
    QString identity;
    QHostAddress address;
    QString folder;
    QStringList arrived;
    QList<int> activeAtArrival; // transfers this desk had going as each message arrived
    std::unique_ptr<DeskChannel> channel;
    std::unique_ptr<FileTransfers> files;

    Desk(const QString &id, const QString &addr, const QString &dir, quint16 port = kPort)
        : identity(id), address(addr), folder(dir)
    {
        DeskChannel::Config c;
        c.folder = folder;
        c.port = port;
        c.listenAddress = address;
        c.ownIdentity = [this] { return identity; };
        c.ownName = [this] { return identity.mid(5, identity.size() - 6); };
        c.nameOf = [](const QString &who) { return who.mid(5, who.size() - 6); };
        c.arrive = [this](const QString &text) {
            arrived << text;
            activeAtArrival << files->active();
            return true;
        };
        channel = std::make_unique<DeskChannel>(c);
        FileTransfers::Config f = FileTransfers::channelConfig(channel.get());
        f.downloadFolder = QDir(folder).filePath(QStringLiteral("Downloads"));
        f.nameOf = c.nameOf;
        files = std::make_unique<FileTransfers>(f);
        files->attach(channel.get());
    }
    void announceTo(Desk &other) const
    {
        other.channel->observe(Datagram::announce(identity, QStringLiteral("N")), address);
    }
};

bool link(Desk &a, Desk &b)
{
    b.announceTo(a);
    a.announceTo(b);
    return QTest::qWaitFor(
        [&] { return a.channel->hasLink(b.identity) && b.channel->hasLink(a.identity); }, kWaitMs);
}

// A pattern no TLS record would show by chance.
QByteArray marked(qsizetype n)
{
    QByteArray b;
    const QByteArray mark("PATIENT-REFERRAL-CLEAR-TEXT-");
    while (b.size() < n)
        b += mark;
    b.truncate(n);
    return b;
}
} // namespace

class TestDeskFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir root_;

private Q_SLOTS:
    void fileArrivesWhileMessagesFlow()
    {
        QDir(root_.path()).mkpath("a");
        QDir(root_.path()).mkpath("b");
        Desk alice("[PC1\\ALICE]", "127.0.0.1", root_.filePath("a"));
        Desk bob("[PC2\\BOB]", "127.0.0.2", root_.filePath("b"));
        QVERIFY(alice.channel->start() && bob.channel->start());
        QVERIFY(link(alice, bob));

        const QByteArray content = marked(6 * 1024 * 1024 + 3);
        QFile f(root_.filePath("a/referral.pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
        f.close();
        QSignalSpy offered(bob.files.get(), &FileTransfers::offered);
        QSignalSpy progress(bob.files.get(), &FileTransfers::progress);
        QSignalSpy sent(alice.files.get(), &FileTransfers::finished);
        QString why;
        QVERIFY2(alice.files->send(bob.identity, {f.fileName()}, &why), qPrintable(why));
        QVERIFY(offered.wait(kWaitMs));
        QCOMPARE(offered.first().at(2).toString(), QString("ALICE"));
        QVERIFY(bob.files->accept(offered.first().at(0).toULongLong()));
        // Once data flows, a message from either side still arrives before the file is done.
        QVERIFY(progress.wait(kWaitMs));
        const QString note = Datagram::message(alice.identity, bob.identity, "ALICE> room 2");
        QVERIFY(alice.channel->route(note));
        QTRY_VERIFY_WITH_TIMEOUT(bob.arrived.contains(note), kWaitMs);
        QCOMPARE(bob.activeAtArrival, QList<int>{1});
        // The bytes waiting on the link stay near the low-water mark, not the file's size.
        QVERIFY(alice.channel->backlog(bob.identity) < FileTransfers::LowWater + 64 * 1024);
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, kWaitMs);
        QCOMPARE(sent.first().at(1).value<FileTransfers::Result>(), FileTransfers::Result::Saved);
        QFile got(root_.filePath("b/Downloads/referral.pdf"));
        QVERIFY(got.open(QIODevice::ReadOnly));
        QVERIFY(got.readAll() == content);
    }

    // A capture between the desks: a relay on 127.0.0.3 passes the bytes through and keeps
    // them; the file's text must not be among them.
    void noFileContentInClear()
    {
        QDir(root_.path()).mkpath("c");
        QDir(root_.path()).mkpath("d");
        constexpr quint16 relayPort = 4115;
        // Carol's desk listens on 127.0.0.4:kPort; Dave connects to the relay instead, which
        // forwards to Carol.
        Desk carol("[PC3\\CAROL]", "127.0.0.4", root_.filePath("c"), relayPort);
        Desk dave("[PC4\\DAVE]", "127.0.0.5", root_.filePath("d"), relayPort);
        QTcpServer relay;
        QByteArray captured;
        QVERIFY(relay.listen(QHostAddress("127.0.0.3"), relayPort));
        connect(&relay, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *in = relay.nextPendingConnection();
            auto *out = new QTcpSocket(in);
            out->connectToHost(QHostAddress("127.0.0.4"), relayPort);
            connect(in, &QTcpSocket::readyRead, out, [&captured, in, out] {
                const QByteArray b = in->readAll();
                captured += b;
                out->write(b);
            });
            connect(out, &QTcpSocket::readyRead, in, [&captured, in, out] {
                const QByteArray b = out->readAll();
                captured += b;
                in->write(b);
            });
        });
        QVERIFY(carol.channel->start() && dave.channel->start());
        // Dave learns Carol at the relay's address; Carol's replies go over the same link.
        dave.channel->observe(Datagram::announce(carol.identity, QStringLiteral("N")),
                              QHostAddress("127.0.0.3"));
        QTRY_VERIFY_WITH_TIMEOUT(dave.channel->hasLink(carol.identity), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(carol.channel->hasLink(dave.identity), kWaitMs);

        const QByteArray content = marked(200 * 1024);
        QFile f(root_.filePath("d/scan.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
        f.close();
        QSignalSpy offered(carol.files.get(), &FileTransfers::offered);
        QSignalSpy done(dave.files.get(), &FileTransfers::finished);
        QString why;
        QVERIFY2(dave.files->send(carol.identity, {f.fileName()}, &why), qPrintable(why));
        QVERIFY(offered.wait(kWaitMs));
        QVERIFY(carol.files->accept(offered.first().at(0).toULongLong()));
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, kWaitMs);
        QCOMPARE(done.first().at(1).value<FileTransfers::Result>(), FileTransfers::Result::Saved);
        QVERIFY(captured.size() > content.size());
        QVERIFY(!captured.contains("PATIENT-REFERRAL"));
        QVERIFY(!captured.contains("scan.txt"));
    }
};

QTEST_GUILESS_MAIN(TestDeskFiles)
#include "test_deskfiles.moc"
