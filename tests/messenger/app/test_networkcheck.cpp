// The network check: what it reads of firewalld and ufw (a fixture of /etc and /proc), and
// the probe on real sockets: a desk that answers is named with its address, a held port
// and a session that could not take its port are told and end the check at once. Socket
// cases broadcast, so they refuse to run outside a private network namespace.
#include "messenger/app/networkcheck.h"
#include "messenger/net/datagram.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

namespace
{
// Writes the bytes to `path` taken relative to `root`, creating the parent directories first; a
// failed mkpath or open fails the current test through QVERIFY.
void writeFile(const QString &root, const QString &path, const QByteArray &bytes)
{
    const QString full = QDir(root).filePath(path);
    // The fixture starts as an empty temporary directory, so nested paths such as
    // etc/firewalld/zones/public.xml need their directories made before the file can be opened.
    QVERIFY(QDir().mkpath(QFileInfo(full).path()));
    QFile file(full);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds a config for the desk ANNA on the given ports; root names a directory that is not there,
// so the check reads no firewall files from the machine running the test.
NetworkCheck::Config deskConfig(int listenPort, int sendPort)
{
    NetworkCheck::Config config;
    // The backslash is escaped in the literal, so the identity is [PC1\ANNA], which the Bob socket
    // in the answering case matches after the "***" prefix.
    config.identity = QStringLiteral("[PC1\\ANNA]");
    config.displayName = QStringLiteral("ANNA");
    config.listenPort = listenPort;
    config.sendPort = sendPort;
    config.root = QStringLiteral("/nonexistent-root");
    return config;
}

} // namespace

// Each _data slot supplies rows to the slot of the same name without the suffix, and QFETCH reads
// them by column name.
class TestNetworkCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firewallFindings_data();
    void firewallFindings();
    void answeringDeskIsNamedWithItsAddress();
    void nobodyAnswersAndTheTargetsNeedAWayBack();
    void heldPortEndsTheCheck_data();
    void heldPortEndsTheCheck();
};

void TestNetworkCheck::firewallFindings_data()
{
    // Each entry splits at its first '=' only, so "etc/ufw/ufw.conf=ENABLED=yes" gives path
    // etc/ufw/ufw.conf and content ENABLED=yes.
    QTest::addColumn<QStringList>("files"); // path=content
    QTest::addColumn<QStringList>("expected");
    const QString running = QStringLiteral("proc/812/comm=firewalld\n");
    // The \1 marks stand for the NUL separators of /proc cmdline and are replaced before writing,
    // so firewalld must be recognised as the script argument of python3.
    const QString python = QStringLiteral("proc/90/cmdline=/usr/bin/python3\1/usr/sbin/firewalld");
    QTest::newRow("neither") << QStringList{QStringLiteral("proc/1/comm=systemd")} << QStringList();
    QTest::newRow("firewalld, port closed")
        << QStringList{running, QStringLiteral("etc/firewalld/zones/public.xml=<zone><service "
                                               "name=\"ssh\"/></zone>")}
        << QStringList{QStringLiteral("none of its saved zones opens UDP port 4111")};
    QTest::newRow("firewalld as a python script, service in a zone")
        << QStringList{python, QStringLiteral("etc/firewalld/zones/work.xml=<zone><service "
                                              "name=\"vtmessenger\"/></zone>")}
        << QStringList{QStringLiteral("open in zone work")};
    QTest::newRow("firewalld, the port itself in a zone")
        << QStringList{running, QStringLiteral("etc/firewalld/zones/home.xml=<port "
                                               "port=\"4111\" protocol=\"udp\"/>")}
        << QStringList{QStringLiteral("open in zone home")};
    // Saved zones alone give no finding: a firewall is reported only when its process is seen.
    QTest::newRow("zone files without firewalld running")
        << QStringList{QStringLiteral("etc/firewalld/zones/public.xml=<zone/>")} << QStringList();
    QTest::newRow("ufw active, rules unreadable")
        << QStringList{QStringLiteral("etc/ufw/ufw.conf=# comment\nENABLED=yes\n")}
        << QStringList{QStringLiteral("ufw is active; its rules cannot be read")};
    QTest::newRow("ufw active, port allowed")
        << QStringList{QStringLiteral("etc/ufw/ufw.conf=ENABLED=\"yes\""),
                       QStringLiteral("etc/ufw/user.rules=-A ufw-user-input -p udp --dport 4111 "
                                      "-j ACCEPT")}
        << QStringList{QStringLiteral("ufw is active and allows UDP port 4111")};
    QTest::newRow("ufw installed, off")
        << QStringList{QStringLiteral("etc/ufw/ufw.conf=ENABLED=no")} << QStringList();
    // Both firewalls are found, and the expected texts are compared by position, so firewalld must
    // come before ufw.
    QTest::newRow("both") << QStringList{running, QStringLiteral("etc/ufw/ufw.conf=ENABLED=yes")}
                          << QStringList{QStringLiteral("firewalld is running"),
                                         QStringLiteral("ufw is active")};
}

void TestNetworkCheck::firewallFindings()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    QTemporaryDir root;
    for (const QString &entry : std::as_const(files)) {
        const int eq = entry.indexOf(QLatin1Char('='));
        QByteArray content = entry.mid(eq + 1).toUtf8();
        // Replacing after the UTF-8 conversion keeps the NUL bytes in the file that is written.
        content.replace('\1', '\0'); // /proc's cmdline separates its words with NUL
        writeFile(root.path(), entry.left(eq), content);
    }
    // The listening port is 4111, and that is the port each expected finding names.
    const QStringList found = NetworkCheck::firewallFindings(root.path(), 4111, 4112);
    // The sizes are compared first, so a missing or extra finding fails here; each found text must
    // contain the expected text at the same index.
    QCOMPARE(found.size(), expected.size());
    for (int i = 0; i < found.size(); ++i)
        QVERIFY2(found.at(i).contains(expected.at(i)), qPrintable(found.at(i)));
}

void TestNetworkCheck::answeringDeskIsNamedWithItsAddress()
{
    REQUIRE_PRIVATE_NETWORK();
    Transport transport;
    // The session binds listening port 47411 and sending port 47412 before the check starts, and
    // the check works on these sockets.
    QVERIFY(transport.bind(47411, 47412));
    // Bob's copy on another desk: the session holds the port alone, so Bob is played by a
    // socket of its own that answers each announcement it sees arrive, as a copy does.
    QUdpSocket bob;
    QVERIFY(bob.bind(QHostAddress::AnyIPv4, 47413));
    // Any datagram the session hears runs this lambda, but only ANNA's announcement gets an
    // answer, broadcast to 47411 so that the session's listening socket receives BOB's reply.
    QObject::connect(&transport, &Transport::datagramFrom, &bob, [&bob](const QString &text) {
        if (text.startsWith(QLatin1String("***[PC1\\ANNA]")))
            bob.writeDatagram("**-[PC2\\BOB]=BOB STONE", QHostAddress::Broadcast, 47411);
    });
    NetworkCheck check(transport, deskConfig(47411, 47412));
    QSignalSpy finished(&check, &NetworkCheck::finished);
    check.start();
    // Up to 30 seconds may pass before the check emits finished.
    QVERIFY(finished.wait(30000));
    const QString report = check.findings().join(QLatin1Char('\n'));
    QCOMPARE(check.status(), NetworkCheck::DesksAnswered);
    QVERIFY2(report.contains(QStringLiteral("hears its own broadcast on UDP port 47411")),
             qPrintable(report));
    // Bob runs in this process, so his reply comes from the namespace's own address, which this
    // variable provides.
    const QString lan = qEnvironmentVariable("NETNS_RUN_ADDR");
    QVERIFY2(report.contains(QStringLiteral("1 answered: BOB STONE at ") + lan),
             qPrintable(report));
    QVERIFY(!report.contains(QStringLiteral("Firewall")));
    // The session's sockets stay as they were: the check borrowed them.
    QCOMPARE(transport.listeningState(), 1);
}

void TestNetworkCheck::nobodyAnswersAndTheTargetsNeedAWayBack()
{
    REQUIRE_PRIVATE_NETWORK();
    Transport transport;
    NetworkCheck::Config config = deskConfig(47421, 47422);
    // The check binds and closes its own sockets here, and waits only 300 ms for answers.
    config.ownSockets = true;
    config.maxWaitMs = 300;
    config.extraTargets = {QStringLiteral("10.99.7.1")};
    // Each problem passed in is expected back in the report, prefixed with "vtmessenger.conf: ".
    config.confProblems = {QStringLiteral("extra-targets: \"pc7\" is not an IPv4 address")};
    // A copy of this desk answering its own announcement is no colleague.
    QObject::connect(&transport, &Transport::datagramFrom, &transport,
                     [&transport](const QString &t) {
                         if (t.startsWith(QLatin1String("***")))
                             transport.send(QStringLiteral("**-[PC1\\ANNA]=ANNA"));
                     });
    NetworkCheck check(transport, config);
    QSignalSpy finished(&check, &NetworkCheck::finished);
    check.start();
    QVERIFY(finished.wait(30000));
    const QString report = check.findings().join(QLatin1Char('\n'));
    QCOMPARE(check.status(), NetworkCheck::NoDeskAnswered);
    for (const char *expected :
         {"vtmessenger.conf: extra-targets: \"pc7\" is not an IPv4 address",
          "every datagram also goes to 10.99.7.1", "hears its own broadcast",
          "Desks: none answered", "needs this desk's address among its own extra targets"})
        QVERIFY2(report.contains(QLatin1String(expected)), qPrintable(report));
    // Its own sockets are closed again, after the sign-off.
    QCOMPARE(transport.listeningState(), 0);
}

void TestNetworkCheck::heldPortEndsTheCheck_data()
{
    QTest::addColumn<bool>("ownSockets");
    QTest::addColumn<bool>("messengerRuns");
    QTest::addColumn<QString>("expected");
    // ownSockets true and no messenger running: the check's own bind fails against the holder.
    QTest::newRow("another program") << true << false << QStringLiteral("held by another program");
    QTest::newRow("a copy on this desk")
        << true << true << QStringLiteral("the messenger runs on this desk and holds UDP port");
    // With ownSockets false the check uses the session, whose bind has already failed.
    QTest::newRow("the session could not bind")
        << false << false << QStringLiteral("the messenger could not take UDP port");
}

void TestNetworkCheck::heldPortEndsTheCheck()
{
    REQUIRE_PRIVATE_NETWORK();
    QFETCH(bool, ownSockets);
    QFETCH(bool, messengerRuns);
    QFETCH(QString, expected);
    QUdpSocket holder;
    // DontShareAddress keeps every other socket off port 47431, so both the session's bind and the
    // check's own bind fail.
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 47431, QAbstractSocket::DontShareAddress));
    Transport transport;
    // In the "the session could not bind" row the session bind is expected to fail, so the check
    // starts on a session without its port.
    if (!ownSockets)
        QVERIFY(!transport.bind(47431, 47432));
    NetworkCheck::Config config = deskConfig(47431, 47432);
    config.ownSockets = ownSockets;
    config.messengerRuns = messengerRuns;
    NetworkCheck check(transport, config);
    QSignalSpy finished(&check, &NetworkCheck::finished);
    check.start();
    // The count is taken right after start() with no wait, so finished must be emitted from inside
    // start().
    QCOMPARE(finished.size(), 1); // at once: nothing is sent
    QCOMPARE(check.status(), NetworkCheck::PortHeld);
    // The reason and the port number are both expected in the last finding.
    QVERIFY2(check.findings().last().contains(expected), qPrintable(check.findings().last()));
    QVERIFY2(check.findings().last().contains(QLatin1String("47431")),
             qPrintable(check.findings().last()));
    // The held port receives no datagram, which shows that nothing was sent before the check
    // ended.
    QVERIFY(!holder.hasPendingDatagrams());
}

// Runs the tests without a GUI application object, since the cases use only core and network
// classes.
QTEST_GUILESS_MAIN(TestNetworkCheck)
#include "test_networkcheck.moc"
