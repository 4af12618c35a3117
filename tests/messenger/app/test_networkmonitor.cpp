// The network monitor and the port management over a real session: the caption and status
// line of each tick, the probe while the network is down and the recovery after it, the
// port changes with their questions and refusals, "Reset Port", and binds that fail; a
// monitor with nothing to do holds no timer.
// Socket cases broadcast, so they refuse to run outside a private network namespace; the
// no-network cases run in a namespace with loopback only (VT_LOOPBACK_ONLY=1).
#include "common/text.h"
#include "messenger/app/messenger.h"
#include "messenger/app/networkmonitor.h"
#include "tests/support/sessionfixture.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QUdpSocket>

#include <memory>
#include <optional>

namespace
{
const int kListen = 48111;
const int kSend = 48112;
const QString kSameMessage =
    QStringLiteral("   Listening and Sending\r\nPorts cannot be the same.");
const QString kRangeMessage = QStringLiteral("Please enter a port number from 1 to 65535.");

// The timers that `object` and its children hold on the event loop.
int timersOf(QObject &object)
{
    QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
    int timers = int(loop->registeredTimers(&object).size());
    for (QObject *child : object.findChildren<QObject *>())
        timers += int(loop->registeredTimers(child).size());
    return timers;
}

bool loopbackOnly()
{
    return qEnvironmentVariable("VT_LOOPBACK_ONLY") == QLatin1String("1");
}

QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Answers the boxes from a script and notes every box with the state it was opened in.
class ScriptedPrompter final : public Prompter
{
public:
    struct Box {
        QString text;
        QString title;
        QString defaultText;
        bool held = false;          // the receive queue was held
        bool monitorActive = false; // monitorTimer_ was running
    };

    Messenger *session = nullptr;
    QList<std::optional<QString>> inputs; // nullopt = Cancel; none left = the default text
    QList<Box> messages;
    QList<Box> inputBoxes;

    void message(const QString &text, const QString &title) override
    {
        messages << note(text, title, QString());
    }
    Answer question(const QString &, const QString &, bool) override { return Answer::No; }
    bool input(const QString &prompt, const QString &title, const QString &defaultText,
               QString *answer) override
    {
        inputBoxes << note(prompt, title, defaultText);
        const std::optional<QString> next =
            inputs.isEmpty() ? std::optional<QString>(defaultText) : inputs.takeFirst();
        if (!next)
            return false;
        *answer = *next;
        return true;
    }

private:
    Box note(const QString &text, const QString &title, const QString &defaultText) const
    {
        Box box{text, title, defaultText, false, false};
        if (session) {
            box.held = session->receiveQueue().boxOpen();
            box.monitorActive = session->monitor().isActive();
        }
        return box;
    }
};
} // namespace

class TestNetworkMonitor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void stateNames_data();
    void stateNames();
    void captionFollowsReceivingSocket();
    void hidesWindowWhileMinimized_data();
    void hidesWindowWhileMinimized();
    void timerDrivesTicks();
    void restsWhileNothingChanges();
    void startUpEnablesMonitor();

    void probeRestoresNetwork();
    void probeFailsWhileNoRoute();
    void startUpWithoutNetworkHandsOverToMonitor();

    void changePort_data();
    void changePort();
    void changeToTakenPortKeepsOldPorts();

    void resetPortsRebindsAndAnnounces();
    void resetPortsKeepsNetworkErrorForProbe();
    void resetWithTakenPortIsReported();

private:
    // A session with display name "JOHN SMITH" on the test ports, sockets not yet bound.
    void makeSession();
    bool bindSession() { return f->session.transport().bind(kListen, kSend); }
    QString announceDatagram() const
    {
        return Datagram::announce(f->session.directory().ownIdentity(),
                                  QStringLiteral("JOHN SMITH"));
    }
    QString lastLogEntry() const
    {
        return f->session.log().entries().value(f->session.log().entries().size() - 1);
    }

    // A session on real sockets, made by makeSession().
    std::unique_ptr<TestSupport::SessionFixture<ScriptedPrompter>> f;
};

void TestNetworkMonitor::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestNetworkMonitor::init()
{
    if (QByteArray(QTest::currentTestFunction()) != "stateNames") {
        REQUIRE_PRIVATE_NETWORK();
    }
}

void TestNetworkMonitor::cleanup()
{
    f.reset();
}

void TestNetworkMonitor::makeSession()
{
    f = std::make_unique<TestSupport::SessionFixture<ScriptedPrompter>>(
        TestSupport::Identity{"PC7", "jsmith"}, QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    QVERIFY(f->dir.isValid());
    qputenv("VTMESSENGER_HOME", f->dir.path().toLocal8Bit());
    f->sendThroughSockets();
    f->prompter.session = &f->session;
    f->session.options().displayName = QStringLiteral("JOHN SMITH");
    f->session.options().listenPort = kListen;
    f->session.options().sendPort = kSend;
}

void TestNetworkMonitor::stateNames_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("name");
    const char *names[] = {
        "Closed",        "Listening",  "Listening", "Connection pending",      "Resolving host",
        "Host resolved", "Connecting", "Connected", "Server is disconnecting", "Error"};
    for (int state = 0; state <= 9; ++state)
        QTest::newRow(qPrintable(QString::number(state)))
            << state << QString::fromLatin1(names[state]);
    QTest::newRow("unknown number") << 42 << QStringLiteral("Error");
}

void TestNetworkMonitor::stateNames()
{
    QFETCH(int, state);
    QFETCH(QString, name);
    QCOMPARE(NetworkMonitor::stateName(state), name);
}

void TestNetworkMonitor::captionFollowsReceivingSocket()
{
    makeSession();
    NetworkMonitor &monitor = f->session.monitor();
    QSignalSpy captions(&monitor, &NetworkMonitor::captionChanged);

    monitor.checkNetwork();
    QCOMPARE(monitor.caption(), QStringLiteral("QM - John Smith Closed"));
    QCOMPARE(f->session.status(), monitor.caption());

    QVERIFY(bindSession());
    f->session.setStatus(QStringLiteral("Reset Port"));
    monitor.checkNetwork();
    QCOMPARE(monitor.caption(), QStringLiteral("QM - John Smith Listening"));
    QCOMPARE(f->session.status(), QStringLiteral("QM - John Smith Listening"));

    // An unchanged caption is not set again, but the status line always gets it.
    f->session.setStatus(QStringLiteral("Reset Port"));
    monitor.checkNetwork();
    QCOMPARE(captions.count(), 2);
    QCOMPARE(captions.at(1).at(0).toString(), QStringLiteral("QM - John Smith Listening"));
    QCOMPARE(f->session.status(), QStringLiteral("QM - John Smith Listening"));
    // A normal tick sends nothing and shows nothing.
    QVERIFY(f->prompter.messages.isEmpty());
}

void TestNetworkMonitor::hidesWindowWhileMinimized_data()
{
    QTest::addColumn<bool>("minimized");
    QTest::addColumn<int>("hides");
    QTest::newRow("in the tray") << true << 1;
    QTest::newRow("shown") << false << 0;
}

void TestNetworkMonitor::hidesWindowWhileMinimized()
{
    QFETCH(bool, minimized);
    QFETCH(int, hides);
    makeSession();
    f->session.setMinimizedToTray(minimized);
    QSignalSpy hide(&f->session.monitor(), &NetworkMonitor::hideMainWindow);
    QSignalSpy show(&f->session.monitor(), &NetworkMonitor::showMainWindow);
    f->session.monitor().checkNetwork();
    QCOMPARE(hide.count(), hides);
    QCOMPARE(show.count(), 0);
}

void TestNetworkMonitor::timerDrivesTicks()
{
    makeSession();
    NetworkMonitor &monitor = f->session.monitor();
    QCOMPARE(monitor.interval(), 5000);
    QVERIFY(!monitor.isActive());
    monitor.setInterval(10);
    QSignalSpy captions(&monitor, &NetworkMonitor::captionChanged);
    monitor.start();
    QVERIFY(captions.wait(2000));
    QCOMPARE(captions.at(0).at(0).toString(), QStringLiteral("QM - John Smith Closed"));

    {
        NetworkMonitor::Pause pause(monitor);
        QVERIFY(!monitor.isActive());
    }
    QVERIFY(monitor.isActive());
    monitor.stop();
    {
        NetworkMonitor::Pause pause(monitor);
    }
    QVERIFY(!monitor.isActive()); // a pause does not start a monitor that was off
}

// A tick that would change nothing is not waited for: the monitor stays on but holds no
// timer until something a tick looks at changes, and then ticks in its rhythm again.
void TestNetworkMonitor::restsWhileNothingChanges()
{
    makeSession();
    QVERIFY(bindSession());
    NetworkMonitor &monitor = f->session.monitor();
    const QString listening = QStringLiteral("QM - John Smith Listening");
    monitor.setInterval(20);
    monitor.start();
    QTRY_COMPARE_WITH_TIMEOUT(f->session.status(), listening, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(timersOf(monitor), 0, 10000);
    QVERIFY(monitor.isActive());

    // Another text on the status line gives way to the state at the next tick.
    f->session.setStatus(QStringLiteral("Reset Port"));
    QTRY_COMPARE_WITH_TIMEOUT(f->session.status(), listening, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(timersOf(monitor), 0, 10000);

    // The receiving socket's state shows in the caption.
    f->session.transport().close();
    QTRY_COMPARE_WITH_TIMEOUT(monitor.caption(), QStringLiteral("QM - John Smith Closed"), 10000);

    // Minimised to the tray, a tick hides the window; it is hidden again each time it is
    // shown meanwhile.
    QSignalSpy hides(&monitor, &NetworkMonitor::hideMainWindow);
    f->session.setMinimizedToTray(true);
    QTRY_VERIFY_WITH_TIMEOUT(hides.count() >= 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(timersOf(monitor), 0, 10000);
    const int hidden = int(hides.count());
    f->session.mainWindowShown();
    QTRY_VERIFY_WITH_TIMEOUT(hides.count() > hidden, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(timersOf(monitor), 0, 10000);
    f->session.setMinimizedToTray(false);

    // Switched off, nothing wakes it.
    monitor.stop();
    f->session.setStatus(QStringLiteral("Reset Port"));
    QCOMPARE(timersOf(monitor), 0);
    QVERIFY(!monitor.isActive());
}

void TestNetworkMonitor::startUpEnablesMonitor()
{
    if (loopbackOnly())
        QSKIP("needs the simulated LAN");
    // A settings file on the test ports, so the start binds where nothing else runs.
    makeSession();
    const QString settings = SettingsFile::path(f->dir.path());
    QVERIFY(
        SettingsFile::writeDefaults(settings, QStringLiteral("JOHN SMITH"), f->dir.path(), 0, 0));
    QString text = readFile(settings);
    text.replace(QStringLiteral("]=4111"), QStringLiteral("]=") + QString::number(kListen));
    text.replace(QStringLiteral("]=4112"), QStringLiteral("]=") + QString::number(kSend));
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toLatin1());
    file.close();

    QVERIFY(!f->session.monitor().isActive());
    QCOMPARE(f->session.start(), Messenger::StartResult::Running);
    QVERIFY(f->session.monitor().isActive());
    QCOMPARE(f->session.monitor().interval(), 5000);
    QCOMPARE(f->session.transport().localListenPort(), kListen);
}

void TestNetworkMonitor::probeRestoresNetwork()
{
    if (loopbackOnly())
        QSKIP("needs the simulated LAN");
    makeSession();
    QVERIFY(bindSession());
    f->session.receiveQueue().setBoxOpen(true); // keep what arrives in `cue` for inspection
    f->session.setStatus(NetworkMonitor::networkErrorText());
    NetworkMonitor &monitor = f->session.monitor();
    QSignalSpy statuses(&f->session, &Messenger::statusChanged);
    QSignalSpy lists(&monitor, &NetworkMonitor::listsEnabledChanged);
    QSignalSpy show(&monitor, &NetworkMonitor::showMainWindow);

    monitor.checkNetwork();

    QCOMPARE(statuses.count(), 2);
    QCOMPARE(statuses.at(0).at(0).toString(), QStringLiteral("Network restored"));
    QCOMPARE(f->session.status(), QStringLiteral("QM - John Smith Listening"));
    QCOMPARE(lists.count(), 1);
    QCOMPARE(lists.at(0).at(0).toBool(), true);
    QVERIFY(monitor.listsEnabled());
    QCOMPARE(show.count(), 0);
    QVERIFY(lastLogEntry().endsWith(QStringLiteral(":Network Connection Restored")));
    QVERIFY(readFile(f->session.log().currentFile())
                .contains(QStringLiteral("Network Connection Restored")));

    // The test datagram, then the announcement, both on the wire. The test datagram never
    // concerns a copy, so it is dropped on arrival (and counted) instead of queued.
    QTRY_COMPARE(f->session.receiveQueue().cue().size(), 1);
    QCOMPARE(f->session.receiveQueue().cue(), (QStringList{announceDatagram()}));
    QTRY_COMPARE(f->session.receiveQueue().dropped(), quint64(1));

    // Back to normal: the next tick probes no more. A datagram this copy sends after the tick
    // comes back after anything the tick sent, so once it is here nothing else is on its way.
    monitor.checkNetwork();
    const QString later = QStringLiteral("**-[PC9\\EVE]=EVE");
    QVERIFY(f->session.outbox().broadcast(later));
    QTRY_COMPARE(f->session.receiveQueue().cue(), (QStringList{announceDatagram(), later}));
    QCOMPARE(f->session.receiveQueue().dropped(), quint64(1));
}

void TestNetworkMonitor::probeFailsWhileNoRoute()
{
    if (!loopbackOnly())
        QSKIP("runs only in the loopback-only namespace (VT_LOOPBACK_ONLY=1)");
    makeSession();
    QVERIFY(bindSession());
    f->session.setMinimizedToTray(true);
    f->session.setStatus(NetworkMonitor::networkErrorText());
    NetworkMonitor &monitor = f->session.monitor();
    QSignalSpy captions(&monitor, &NetworkMonitor::captionChanged);
    QSignalSpy lists(&monitor, &NetworkMonitor::listsEnabledChanged);
    QSignalSpy show(&monitor, &NetworkMonitor::showMainWindow);
    QSignalSpy hide(&monitor, &NetworkMonitor::hideMainWindow);
    const qsizetype before = f->session.log().entries().size();

    monitor.checkNetwork();
    monitor.checkNetwork();

    // Every tick: one entry, the lists off, the window brought up; the status line keeps
    // the trigger, so the caption is never put over it.
    QCOMPARE(f->session.status(), NetworkMonitor::networkErrorText());
    QCOMPARE(f->session.log().entries().size(), before + 2);
    QVERIFY(lastLogEntry().endsWith(QStringLiteral(":Network Error No route to host.")));
    QCOMPARE(readFile(f->session.log().currentFile())
                 .count(QStringLiteral("Network Error No route to host.")),
             2);
    QCOMPARE(lists.count(), 2);
    QCOMPARE(lists.at(1).at(0).toBool(), false);
    QVERIFY(!monitor.listsEnabled());
    QCOMPARE(show.count(), 2);
    QCOMPARE(hide.count(), 2);
    QCOMPARE(captions.count(), 0);
    QVERIFY(f->prompter.messages.isEmpty()); // an unattended copy is never stopped by a box
}

void TestNetworkMonitor::startUpWithoutNetworkHandsOverToMonitor()
{
    if (!loopbackOnly())
        QSKIP("runs only in the loopback-only namespace (VT_LOOPBACK_ONLY=1)");
    makeSession();
    QCOMPARE(f->session.start(), Messenger::StartResult::NoNetwork);
    QCOMPARE(f->session.status(), NetworkMonitor::networkErrorText());
    // The box was shown with the queue held and the monitor resting; after it, the
    // monitor runs and takes over.
    QCOMPARE(f->prompter.messages.size(), 1);
    QCOMPARE(f->prompter.messages.at(0).text, QStringLiteral("No Network Connection."));
    QVERIFY(f->prompter.messages.at(0).held);
    QVERIFY(!f->prompter.messages.at(0).monitorActive);
    QVERIFY(f->session.monitor().isActive());
}

void TestNetworkMonitor::changePort_data()
{
    QTest::addColumn<int>("which"); // 1 listening, 2 sending
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<int>("listen");
    QTest::addColumn<int>("send");
    QTest::addColumn<QString>("message");

    const std::optional<QString> cancel;
    auto answer = [](const char *text) {
        return std::optional<QString>(QString::fromLatin1(text));
    };
    QTest::newRow("cancelled") << 1 << cancel << kListen << kSend << QString();
    QTest::newRow("empty") << 2 << answer("") << kListen << kSend << QString();
    QTest::newRow("the current port") << 1 << answer("48111") << kListen << kSend << QString();
    QTest::newRow("the current port and more")
        << 2 << answer(" 48112 ok") << kListen << kSend << QString();
    QTest::newRow("listening = sending")
        << 1 << answer("48112") << kListen << kSend << kSameMessage;
    QTest::newRow("sending = listening")
        << 2 << answer("48111") << kListen << kSend << kSameMessage;
    QTest::newRow("new listening") << 1 << answer("48121") << 48121 << kSend << QString();
    QTest::newRow("new sending, words after")
        << 2 << answer("48122 please") << kListen << 48122 << QString();
    QTest::newRow("no number") << 1 << answer("abc") << kListen << kSend << kRangeMessage;
    QTest::newRow("too large") << 1 << answer("70000") << kListen << kSend << kRangeMessage;
    QTest::newRow("negative") << 2 << answer("-5") << kListen << kSend << kRangeMessage;
}

void TestNetworkMonitor::changePort()
{
    QFETCH(int, which);
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, listen);
    QFETCH(int, send);
    QFETCH(QString, message);
    makeSession();
    QVERIFY(bindSession());
    f->prompter.inputs << answer;
    QSignalSpy ports(&f->session.monitor(), &NetworkMonitor::portsChanged);
    const QString settings = SettingsFile::path(f->dir.path());

    if (which == 1)
        f->session.monitor().changeListeningPort();
    else
        f->session.monitor().changeSendingPort();

    QCOMPARE(f->prompter.inputBoxes.size(), 1);
    const ScriptedPrompter::Box &box = f->prompter.inputBoxes.at(0);
    QCOMPARE(box.text, (which == 1 ? QStringLiteral("Please enter the new Listening Port #:")
                                   : QStringLiteral("Please enter the new Sending Port #:")) +
                           kCrLf);
    QCOMPARE(box.title, QStringLiteral("Change your Ports"));
    QCOMPARE(box.defaultText, QString::number(which == 1 ? kListen : kSend));
    QVERIFY(box.held);
    QVERIFY(!f->session.receiveQueue().boxOpen());

    QCOMPARE(f->session.options().listenPort, listen);
    QCOMPARE(f->session.options().sendPort, send);
    if (message.isEmpty()) {
        QVERIFY(f->prompter.messages.isEmpty());
    } else {
        QCOMPARE(f->prompter.messages.size(), 1);
        QCOMPARE(f->prompter.messages.at(0).text, message);
        QVERIFY(f->prompter.messages.at(0).held);
    }

    const bool changed = listen != kListen || send != kSend;
    QCOMPARE(ports.count(), changed ? 1 : 0);
    // Only a change is saved, and the sockets are then on the new ports.
    QCOMPARE(QFile::exists(settings), changed);
    QCOMPARE(f->session.transport().localListenPort(), listen);
    QCOMPARE(f->session.transport().remoteSendPort(), send);
    QCOMPARE(f->session.transport().listeningState(), 1);
    QCOMPARE(f->session.transport().sendingState(), 1);
    if (changed) {
        const QString text = readFile(settings);
        QVERIFY(text.contains(QStringLiteral("[LISTENINGPORT       ]=%1\r\n").arg(listen)));
        QVERIFY(text.contains(QStringLiteral("[SENDINGPORT         ]=%1\r\n").arg(send)));
    }
}

void TestNetworkMonitor::changeToTakenPortKeepsOldPorts()
{
    QUdpSocket other; // another program holds the port
    QVERIFY(other.bind(QHostAddress::AnyIPv4, 48131, QAbstractSocket::DontShareAddress));
    makeSession();
    QVERIFY(bindSession());
    f->prompter.inputs << QStringLiteral("48131");
    QSignalSpy ports(&f->session.monitor(), &NetworkMonitor::portsChanged);

    f->session.monitor().changeListeningPort();

    QCOMPARE(f->session.options().listenPort, kListen);
    QCOMPARE(f->session.transport().localListenPort(), kListen);
    QCOMPARE(f->session.transport().listeningState(), 1);
    QCOMPARE(f->session.transport().sendingState(), 1);
    QCOMPARE(ports.count(), 0);
    QVERIFY(!QFile::exists(SettingsFile::path(f->dir.path())));
    QCOMPARE(f->session.status(), QStringLiteral("Port 48131 is in use."));
    QVERIFY(lastLogEntry().endsWith(QStringLiteral(":Network Error Address in use (port 48131)")));
    QCOMPARE(f->prompter.messages.size(), 1);
    QCOMPARE(f->prompter.messages.at(0).text, QStringLiteral("Port 48131 is in use."));

    // Still running on the old ports.
    f->session.monitor().checkNetwork();
    QCOMPARE(f->session.status(), QStringLiteral("QM - John Smith Listening"));
}

void TestNetworkMonitor::resetPortsRebindsAndAnnounces()
{
    if (loopbackOnly())
        QSKIP("needs the simulated LAN");
    makeSession();
    f->session.receiveQueue().setBoxOpen(true);
    QSignalSpy statuses(&f->session, &Messenger::statusChanged);

    // From closed sockets as well as from bound ones.
    QVERIFY(f->session.monitor().resetPorts());
    QCOMPARE(f->session.transport().listeningState(), 1);
    QCOMPARE(f->session.transport().sendingState(), 1);
    QCOMPARE(f->session.status(), QStringLiteral("Reset Port"));
    QTRY_COMPARE(f->session.receiveQueue().cue(), QStringList{announceDatagram()});

    QVERIFY(f->session.monitor().resetPorts());
    QTRY_COMPARE(f->session.receiveQueue().cue().size(), 2);
    QCOMPARE(statuses.count(), 2);
    QVERIFY(f->prompter.messages.isEmpty());
}

void TestNetworkMonitor::resetPortsKeepsNetworkErrorForProbe()
{
    if (loopbackOnly())
        QSKIP("needs the simulated LAN");
    makeSession();
    QVERIFY(bindSession());
    f->session.receiveQueue().setBoxOpen(true);
    f->session.setStatus(NetworkMonitor::networkErrorText());

    // A send failed and the ports were reset after it: the outage must still be probed.
    QVERIFY(f->session.monitor().resetPorts());
    QCOMPARE(f->session.status(), NetworkMonitor::networkErrorText());
    f->session.monitor().checkNetwork();
    QVERIFY(lastLogEntry().endsWith(QStringLiteral(":Network Connection Restored")));
    QCOMPARE(f->session.status(), QStringLiteral("QM - John Smith Listening"));
}

void TestNetworkMonitor::resetWithTakenPortIsReported()
{
    QUdpSocket other;
    QVERIFY(other.bind(QHostAddress::AnyIPv4, 48141, QAbstractSocket::DontShareAddress));
    makeSession();
    QVERIFY(bindSession());
    f->session.options().listenPort = 48141; // taken meanwhile by another program

    QVERIFY(!f->session.monitor().resetPorts());

    QCOMPARE(f->session.status(), QStringLiteral("Port 48141 is in use."));
    QVERIFY(lastLogEntry().endsWith(QStringLiteral(":Network Error Address in use (port 48141)")));
    QVERIFY(readFile(f->session.log().currentFile())
                .contains(QStringLiteral("Address in use (port 48141)")));
    QVERIFY(f->prompter.messages.isEmpty());
    // The sending socket still works; the caption shows the closed receiving socket.
    QCOMPARE(f->session.transport().sendingState(), 1);
    f->session.monitor().checkNetwork();
    QCOMPARE(f->session.status(), QStringLiteral("QM - John Smith Closed"));
}

QTEST_GUILESS_MAIN(TestNetworkMonitor)
#include "test_networkmonitor.moc"
