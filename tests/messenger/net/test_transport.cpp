// The UDP link: own broadcasts come back, bytes are decoded whole, taken ports fail, an
// unreachable network is named as such, socket errors get the program's numbers, and a proxy
// set for the program's other connections never stands between it and the office. Socket
// cases broadcast, so they refuse to run outside a private network namespace.
#include "messenger/net/receivequeue.h"
#include "messenger/net/transport.h"
#include "tests/support/testsupport.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>

namespace
{
// The link as the session wires it: what the listening socket receives is queued.
struct Link {
    Link()
    {
        QObject::connect(&transport, &Transport::datagramReceived, &queue, &ReceiveQueue::arrive);
    }
    Transport transport;
    ReceiveQueue queue;
};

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

class TestTransport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void errorClassification_data();
    void errorClassification();

    // Real sockets, inside the private namespace
    void ownBroadcastComesBack();
    void proxyOfTheProgramIsNotUsed();
    void extraTargetsGetTheBroadcastsBytes();
    void foreignBytesDecodedWhole();
    void burstArrivesInOrderAndDrains();
    void fullSpeedBurstIsNotDroppedUnseen();
    void takenPortFails_data();
    void takenPortFails();
    void sendOnClosedSocketBindsOrFails();
    void statesAndPorts();
    void noRouteOnLoopbackOnly();
};

void TestTransport::errorClassification_data()
{
    QTest::addColumn<int>("qtError");
    QTest::addColumn<int>("osError");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::newRow("taken port") << int(QAbstractSocket::AddressInUseError) << EADDRINUSE << 10048
                                << QStringLiteral("Address in use");
    QTest::newRow("network unreachable") << int(QAbstractSocket::NetworkError) << ENETUNREACH
                                         << 10065 << QStringLiteral("No route to host.");
    QTest::newRow("host unreachable") << int(QAbstractSocket::NetworkError) << EHOSTUNREACH << 10065
                                      << QStringLiteral("No route to host.");
    QTest::newRow("too large keeps Qt's text") << int(QAbstractSocket::DatagramTooLargeError)
                                               << EMSGSIZE << 10040 << QStringLiteral("qt text");
    QTest::newRow("access keeps Qt's text")
        << int(QAbstractSocket::SocketAccessError) << EACCES << 10013 << QStringLiteral("qt text");
    QTest::newRow("unknown") << int(QAbstractSocket::UnknownSocketError) << 0 << 20999
                             << QStringLiteral("qt text");
}

void TestTransport::errorClassification()
{
    QFETCH(int, qtError);
    QFETCH(int, osError);
    const SocketError e = Transport::classify(static_cast<QAbstractSocket::SocketError>(qtError),
                                              QStringLiteral("qt text"), osError);
    QTEST(e.number, "number");
    QTEST(e.description, "description");
}

void TestTransport::ownBroadcastComesBack()
{
    REQUIRE_PRIVATE_NETWORK();
    Link link;
    Transport &t = link.transport;
    ReceiveQueue &q = link.queue;
    SocketError err;
    QVERIFY2(t.bind(47311, 47312, &err), qPrintable(err.description));
    // Characters of the 8-bit code page survive the trip; one outside it arrives as "?".
    const QString text = QStringLiteral("[PC7\\OPÉRATEUR][ALL]CAFÉ € ok");
    QVERIFY2(t.send(text, &err), qPrintable(err.description));
    QVERIFY(t.send(QStringLiteral("snow \u2603"), &err));
    QTRY_COMPARE_WITH_TIMEOUT(q.cue().size(), 2, 5000);
    QCOMPARE(q.cue().at(0), text);
    QCOMPARE(q.cue().at(1), QStringLiteral("snow ?"));
    QCOMPARE(q.queuedText(), QStringLiteral("1"));
    QVERIFY(q.timerActive());
}

// The broadcasts belong on the office's own network: a proxy the system or the program sets
// (here one that nobody answers) is not asked, so it can neither refuse the ports nor delay
// the start while it is looked up.
void TestTransport::proxyOfTheProgramIsNotUsed()
{
    REQUIRE_PRIVATE_NETWORK();
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), 9));
    Link link;
    SocketError err;
    const bool bound = link.transport.bind(47321, 47322, &err);
    const bool sent = bound && link.transport.send(QStringLiteral("through no proxy"), &err);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::DefaultProxy);
    QVERIFY2(bound, qPrintable(err.description));
    QVERIFY2(sent, qPrintable(err.description));
    QTRY_COMPARE_WITH_TIMEOUT(link.queue.cue(), QStringList{QStringLiteral("through no proxy")},
                              5000);
}

// A second subnet hears us through the extra targets: each gets the very bytes of the
// broadcast, from the sending port to the listening port, after the broadcast.
void TestTransport::extraTargetsGetTheBroadcastsBytes()
{
    REQUIRE_PRIVATE_NETWORK();
    const QString lanAddr = qEnvironmentVariable("NETNS_RUN_ADDR", QStringLiteral("127.0.0.2"));
    Transport t;
    t.setListenPortWithoutListening(47331);
    QVERIFY(t.bindSending(47332));
    t.setExtraTargets({QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress(lanAddr)});
    QUdpSocket wire;
    QVERIFY(wire.bind(QHostAddress::AnyIPv4, 47331));
    const QString text =
        QStringLiteral("[PC7\\OP\u00c9RATEUR][ALL]CAF\u00c9 \u20ac \u2603\r\nzwei");
    SocketError err;
    QVERIFY2(t.send(text, &err), qPrintable(err.description));
    QList<QNetworkDatagram> seen;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 while (wire.hasPendingDatagrams())
                                     seen << wire.receiveDatagram();
                                 return seen.size() >= 3;
                             }()),
                             5000);
    const QByteArray expected("[PC7\\OP\xc9RATEUR][ALL]CAF\xc9 \x80 ?\r\nzwei");
    QStringList destinations;
    for (const QNetworkDatagram &d : std::as_const(seen)) {
        QCOMPARE(d.data(), expected);
        QCOMPARE(d.senderPort(), 47332);
        destinations << QHostAddress(d.destinationAddress().toIPv4Address()).toString();
    }
    destinations.sort();
    QStringList targets{QStringLiteral("255.255.255.255"), QStringLiteral("127.0.0.1"), lanAddr};
    targets.sort();
    QCOMPARE(destinations, targets);
    QCOMPARE(t.unreachedTargets(), 0);
    // No target: the broadcast alone, nothing more.
    t.setExtraTargets(QList<QHostAddress>());
    seen.clear();
    QVERIFY(t.send(QStringLiteral("alone"), &err));
    QTRY_VERIFY_WITH_TIMEOUT(wire.hasPendingDatagrams(), 5000);
    QCOMPARE(wire.receiveDatagram().data(), QByteArray("alone"));
    QVERIFY(t.send(QStringLiteral("end"), &err));
    QTRY_VERIFY_WITH_TIMEOUT(wire.hasPendingDatagrams(), 5000);
    QCOMPARE(wire.receiveDatagram().data(), QByteArray("end"));
}

// What another program puts on the wire arrives as one entry per datagram, bytes decoded
// from the code page, line breaks and brackets kept.
void TestTransport::foreignBytesDecodedWhole()
{
    REQUIRE_PRIVATE_NETWORK();
    Link link;
    Transport &t = link.transport;
    ReceiveQueue &q = link.queue;
    QVERIFY(t.bind(47321, 47322));
    QUdpSocket other;
    QVERIFY(other.bind(QHostAddress::AnyIPv4, 47323));
    const QByteArray first("[PC2\\ANNA][ALL]ANNA> caf\xe9 \x80 ]x[\r\nline two");
    const QByteArray second("**-[PC2\\ANNA]=ANNA");
    QCOMPARE(other.writeDatagram(first, QHostAddress::Broadcast, 47321), qint64(first.size()));
    QCOMPARE(other.writeDatagram(second, QHostAddress::Broadcast, 47321), qint64(second.size()));
    QTRY_COMPARE_WITH_TIMEOUT(q.cue().size(), 2, 5000);
    QCOMPARE(q.cue().at(0),
             QStringLiteral("[PC2\\ANNA][ALL]ANNA> caf\u00e9 \u20ac ]x[\r\nline two"));
    QCOMPARE(q.cue().at(1), QString::fromLatin1(second));
}

void TestTransport::burstArrivesInOrderAndDrains()
{
    REQUIRE_PRIVATE_NETWORK();
    Link link;
    Transport &t = link.transport;
    ReceiveQueue &q = link.queue;
    QVERIFY(t.bind(47331, 47332));
    q.setBoxOpen(true); // let the whole burst land before draining
    QStringList sent;
    for (int i = 0; i < 30; ++i) {
        sent << QStringLiteral("[PC%1\\U][ALL]U> burst %1").arg(i);
        QVERIFY(t.send(sent.last()));
    }
    QTRY_COMPARE_WITH_TIMEOUT(q.cue().size(), sent.size(), 5000);
    QCOMPARE(q.cue(), sent);
    QCOMPARE(q.traffic(), 100);
    QVERIFY(!q.timerActive());

    q.setTimerInterval(5);
    Drain drain(q);
    q.setBoxOpen(false);
    QTRY_VERIFY_WITH_TIMEOUT(q.isEmpty(), 5000);
    QCOMPARE(drain.handled, sent);
    QCOMPARE(drain.ticks, sent.size());
}

// A burst at full speed lands in the socket while the copy is busy elsewhere: with the
// system's default buffer the kernel dropped most of it unseen (a colleague's message once
// among them). Every datagram of a burst an office can produce is received.
void TestTransport::fullSpeedBurstIsNotDroppedUnseen()
{
    REQUIRE_PRIVATE_NETWORK();
    Transport t;
    QVERIFY(t.bind(47341, 47342));
    if (t.receiveBufferBytes() < Transport::ReceiveBufferBytes)
        QSKIP("the system caps the receive buffer below what is asked for (reported)");
    int received = 0;
    QString last;
    QObject::connect(&t, &Transport::datagramReceived, &t, [&](const QString &text) {
        ++received;
        last = text;
    });
    QUdpSocket other;
    QVERIFY(other.bind(QHostAddress::AnyIPv4, 47343));
    const int burst = 3000;
    // No event is handled meanwhile: everything waits in the listening socket.
    for (int i = 0; i < burst; ++i) {
        const QByteArray presence =
            "**-[PC" + QByteArray::number(i) + "\\U]=USER " + QByteArray::number(i);
        QCOMPARE(other.writeDatagram(presence, QHostAddress::LocalHost, 47341),
                 qint64(presence.size()));
    }
    const QByteArray message("[PC9\\ANNA][ALL]ANNA> after the burst");
    QCOMPARE(other.writeDatagram(message, QHostAddress::LocalHost, 47341), qint64(message.size()));
    QTRY_COMPARE_WITH_TIMEOUT(received, burst + 1, 20000);
    QCOMPARE(last, QString::fromLatin1(message));
}

void TestTransport::takenPortFails_data()
{
    QTest::addColumn<int>("listenPort");
    QTest::addColumn<int>("sendPort");
    QTest::addColumn<int>("takenPort");
    QTest::addColumn<int>("listeningState");
    QTest::newRow("listening port taken") << 47341 << 47342 << 47341 << 0;
    QTest::newRow("sending port taken") << 47343 << 47344 << 47344 << 1;
}

void TestTransport::takenPortFails()
{
    REQUIRE_PRIVATE_NETWORK();
    QFETCH(int, listenPort);
    QFETCH(int, sendPort);
    QFETCH(int, takenPort);
    // Even a holder that offers to share the port keeps it.
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, takenPort, QAbstractSocket::ShareAddress));
    Transport t;
    SocketError err;
    QVERIFY(!t.bind(listenPort, sendPort, &err));
    QCOMPARE(err.description, QStringLiteral("Address in use"));
    QCOMPARE(err.number, 10048);
    QCOMPARE(err.port, takenPort);
    QTEST(t.listeningState(), "listeningState");
    QCOMPARE(t.sendingState(), 0);

    // A second copy on the same ports is refused too.
    holder.close();
    QVERIFY(t.bind(listenPort, sendPort));
    Transport second;
    QVERIFY(!second.bind(listenPort, sendPort, &err));
    QCOMPARE(err.description, QStringLiteral("Address in use"));
    QCOMPARE(err.port, listenPort);
}

// Sending after the sockets were closed takes the sending port again; when someone else
// holds it meanwhile, the send fails as a taken port rather than going out from another one.
void TestTransport::sendOnClosedSocketBindsOrFails()
{
    REQUIRE_PRIVATE_NETWORK();
    Link link;
    Transport &t = link.transport;
    ReceiveQueue &q = link.queue;
    QVERIFY(t.bind(47351, 47352));
    t.close();
    QVERIFY(t.bindListening(47351));
    QVERIFY(t.send(QStringLiteral("again")));
    QCOMPARE(t.sendingState(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(q.cue().size(), 1, 5000);

    t.close();
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 47352));
    SocketError err;
    QVERIFY(!t.send(QStringLiteral("lost"), &err));
    QCOMPARE(err.description, QStringLiteral("Address in use"));
    QCOMPARE(err.number, 10048);
}

void TestTransport::statesAndPorts()
{
    REQUIRE_PRIVATE_NETWORK();
    Transport t;
    QCOMPARE(t.listeningState(), 0);
    QCOMPARE(t.sendingState(), 0);
    QVERIFY(t.bind(47361, 47362));
    QCOMPARE(t.listeningState(), 1);
    QCOMPARE(t.sendingState(), 1);
    QCOMPARE(t.localListenPort(), 47361);
    QCOMPARE(t.remoteSendPort(), 47362);
    // Re-binding to other ports releases the old ones.
    QVERIFY(t.bind(47363, 47364));
    Transport other;
    QVERIFY(other.bind(47361, 47362));
    t.close();
    QCOMPARE(t.listeningState(), 0);
    QCOMPARE(t.sendingState(), 0);

    QVERIFY(!Transport::localHostName().isEmpty());
    const QByteArray lanAddr = qgetenv("NETNS_RUN_ADDR");
    if (!lanAddr.isEmpty())
        QCOMPARE(Transport::localIp(), QString::fromLatin1(lanAddr));
}

// Registered as its own test that runs in a namespace with loopback only.
void TestTransport::noRouteOnLoopbackOnly()
{
    if (qEnvironmentVariable("VT_LOOPBACK_ONLY") != QLatin1String("1"))
        QSKIP("runs only in the loopback-only namespace (VT_LOOPBACK_ONLY=1)");
    REQUIRE_PRIVATE_NETWORK();
    QCOMPARE(Transport::localIp(), QStringLiteral("127.0.0.1"));
    Transport t;
    QVERIFY(t.bind(47371, 47372));
    SocketError err;
    QVERIFY(!t.send(QStringLiteral(" "), &err));
    QCOMPARE(err.description, QStringLiteral("No route to host."));
    QCOMPARE(err.number, 10065);
    QCOMPARE(t.sendingState(), 1);
}

QTEST_GUILESS_MAIN(TestTransport)
#include "test_transport.moc"
