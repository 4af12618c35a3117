// The session core's start-up and shutdown over real sockets: binding, the two announcements
// and their echo filling the directory, a taken port, the first run, a start without a
// network, and the shutdown (sign-off, archived log, saved files, nothing handled after it);
// the announcement waits for no desk key.
// Every case binds sockets, so each refuses to run outside a private network namespace; the
// no-network cases run in a loopback-only one of their own (VT_LOOPBACK_ONLY=1).
#include "common/text.h"
#include "common/textfile.h"
#include "messenger/app/messenger.h"
#include "messenger/app/xdgautostartentry.h"
#include "messenger/desks/deskkeys.h"
#include "tests/support/sessionfixture.h"

#include <QDir>
#include <QNetworkInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <memory>

namespace
{
using namespace TestSupport::FromMeAtPc1;
const QDateTime kNow(QDate(2008, 10, 21), QTime(22, 15, 30));

bool loopbackOnly()
{
    return qgetenv("VT_LOOPBACK_ONLY") == "1";
}

#define REQUIRE_NETWORK(wantLoopbackOnly)                                                          \
    do {                                                                                           \
        if (loopbackOnly() != (wantLoopbackOnly))                                                  \
            QSKIP((wantLoopbackOnly)                                                               \
                      ? "runs in the loopback-only namespace (VT_LOOPBACK_ONLY=1)"                 \
                      : "needs the namespace with a LAN, not the loopback-only one");              \
        REQUIRE_PRIVATE_NETWORK();                                                                 \
    } while (false)

QString readFile(const QString &path)
{
    QString text;
    TextFile::read(path, &text);
    return text;
}
} // namespace

using TestSupport::ScriptedPrompter;

class TestMessenger : public QObject
{
    Q_OBJECT

private:
    // A session on real sockets.
    std::unique_ptr<TestSupport::SessionFixture<ScriptedPrompter>> f;

    QString path(const QString &name) const { return f->dir.filePath(name); }

    // A settings file as a previous run saved it: no first-run box.
    void prepareSettings(int listenPort, int sendPort)
    {
        Options options;
        options.displayName = QStringLiteral("ME");
        options.listenPort = listenPort;
        options.sendPort = sendPort;
        options.playSound = false;
        options.startWithDesktop = false;
        QVERIFY(SettingsFile::save(SettingsFile::path(f->dir.path()), options, 0, 0));
    }

    // Qt's TLS backend is loaded in this process.
    static bool tlsLoaded()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/plugins/tls/");
    }

    // hist.dat with one received row.
    void prepareHistory()
    {
        History stored;
        stored.addRow(History::receivedRow(kNow.addDays(-1), QStringLiteral("Ann"),
                                           QStringLiteral("ANN> yesterday"), kMe,
                                           QStringLiteral("Ann Msg 10:15 pm")));
        QVERIFY(stored.save(path(QStringLiteral("hist.dat"))));
    }

    QList<HistoryRow> storedHistory() const
    {
        History stored;
        stored.load(f->dir.filePath(QStringLiteral("hist.dat")));
        return stored.rows();
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        f = std::make_unique<TestSupport::SessionFixture<ScriptedPrompter>>(TestSupport::kMeAtPc1,
                                                                            kNow);
        QVERIFY(f->dir.isValid());
        TestSupport::isolateUser(f->dir.path());
        f->sendThroughSockets();
    }

    void cleanup() { f.reset(); }

    // The announcement is the copy's first word to the office: the desk port is open when it
    // goes out, as colleagues that hear it may try the port at once, but the desk keys are
    // read (on a first start made and written to the disk) only after it. The channel runs
    // once the start is over.
    void announcementWaitsForNoDeskKey()
    {
        REQUIRE_NETWORK(false);
        prepareSettings(47595, 47596);
        QFile conf(QDir(f->dir.path()).filePath(QStringLiteral("vtmessenger.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[network]\ndesk-port=47597\n");
        conf.close();
        const QString folder = f->dir.path();
        int announcements = 0;
        bool keysMade = true;
        bool portOpen = false;
        // The TLS library is not loaded for it either (unless an earlier case of this process
        // loaded it already).
        const bool tlsBefore = tlsLoaded();
        bool tlsAtAnnouncement = false;
        QTcpSocket probe;
        f->session.outbox().setSendHook([&](const QString &text, SocketError *) {
            if (text.startsWith(QLatin1String("***")) && announcements++ == 0) {
                tlsAtAnnouncement = tlsLoaded();
                keysMade = QFile::exists(DeskKeys::keyFile(folder)) ||
                           QFile::exists(DeskKeys::certificateFile(folder));
                probe.connectToHost(QHostAddress::LocalHost, 47597);
                portOpen = probe.waitForConnected(10000);
            }
            return true;
        });
        QCOMPARE(f->session.start(), Messenger::StartResult::Running);
        QVERIFY(announcements > 0);
        QVERIFY(portOpen);
        QVERIFY(!keysMade);
        QVERIFY(tlsBefore || !tlsAtAnnouncement);
        QVERIFY(QFile::exists(DeskKeys::keyFile(folder)));
        QVERIFY(f->session.desks() && f->session.desks()->channel().running());
    }

    // Nobody answered a while after the start-up: the status line points to the network
    // check, unless a colleague's presence arrived (the desk's own announcement coming back
    // is no answer) or the line shows what the network monitor watches.
    void noAnswerHintAfterTheStart_data()
    {
        QTest::addColumn<QByteArray>("colleague"); // a datagram from another desk, or none
        QTest::addColumn<QString>("statusBefore");
        QTest::addColumn<bool>("hint");
        QTest::newRow("alone") << QByteArray() << QString() << true;
        QTest::newRow("a colleague answered")
            << QByteArray("**-[PC9\\BOB]=BOB") << QString() << false;
        QTest::newRow("a colleague announced")
            << QByteArray("***[PC9\\BOB]=BOB") << QString() << false;
        QTest::newRow("own reply only") << QByteArray("**-[PC1\\ME]=ME") << QString() << true;
        QTest::newRow("network error kept")
            << QByteArray() << QStringLiteral("Network Error") << false;
    }

    void noAnswerHintAfterTheStart()
    {
        REQUIRE_NETWORK(false);
        QFETCH(QByteArray, colleague);
        QFETCH(QString, statusBefore);
        QFETCH(bool, hint);
        Messenger::Config config;
        // Long enough for the colleague's datagram, sent at once, to arrive before it on a
        // loaded machine; the test waits on the timer, never on a time of its own.
        config.noAnswerHintMs = 4000;
        f = std::make_unique<TestSupport::SessionFixture<ScriptedPrompter>>(
            config, TestSupport::kMeAtPc1, kNow);
        TestSupport::isolateUser(f->dir.path());
        f->sendThroughSockets();
        prepareSettings(47591, 47592);
        QCOMPARE(f->session.start(), Messenger::StartResult::Running);
        QUdpSocket other;
        if (!colleague.isEmpty()) {
            QVERIFY(other.bind(QHostAddress::AnyIPv4, 47593));
            QCOMPARE(other.writeDatagram(colleague, QHostAddress::Broadcast, 47591),
                     qint64(colleague.size()));
        }
        if (!statusBefore.isEmpty())
            f->session.setStatus(statusBefore);
        QTRY_VERIFY_WITH_TIMEOUT(!f->session.waitingForAnswer(), 30000);
        QCOMPARE(f->session.status() == Messenger::noAnswerHint(), hint);
        if (!statusBefore.isEmpty())
            QCOMPARE(f->session.status(), statusBefore);
    }

    // The first announcement goes out before the start waits for the disk: the log with this
    // start's mark is written right after it, before the start is complete.
    void firstAnnouncementBeforeTheLogIsWritten()
    {
        REQUIRE_NETWORK(false);
        prepareSettings(47511, 47512);
        const QString mark = QStringLiteral("QM.\t\r\n---");
        bool markWrittenAtFirstSend = true;
        int sends = 0;
        QObject scope;
        connect(&f->session.directory(), &Directory::send, &scope, [&] {
            if (sends++ == 0)
                markWrittenAtFirstSend = readFile(f->session.log().currentFile()).contains(mark);
        });
        QCOMPARE(f->session.start(), Messenger::StartResult::Running);
        QVERIFY(sends > 0);
        QVERIFY(!markWrittenAtFirstSend);
        QVERIFY(readFile(f->session.log().currentFile()).contains(mark));
    }

    void startBindsAnnouncesTwiceAndHearsItself()
    {
        REQUIRE_NETWORK(false);
        prepareSettings(47511, 47512);
        prepareHistory();
        QSignalSpy sent(&f->session.directory(), &Directory::send);
        QCOMPARE(f->session.start(), Messenger::StartResult::Running);
        QVERIFY(f->prompter.boxes.isEmpty());
        QVERIFY(f->session.startupComplete());
        QCOMPARE(f->session.transport().listeningState(), 1);
        QCOMPARE(f->session.transport().sendingState(), 1);
        // The replies are held while announcing, so the list is still empty after the first.
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("***") + kMe + QStringLiteral("=ME"));
        QCOMPARE(sent.at(1).at(0).toString(), sent.at(0).at(0).toString());
        QVERIFY(readFile(f->session.log().currentFile()).contains(QStringLiteral("QM.\t\r\n---")));
        QVERIFY(f->session.historyLoaded());
        QCOMPARE(f->session.history().rows().size(), 1);

        // The own announcements come back through the socket and the dispatcher.
        QTRY_COMPARE_WITH_TIMEOUT(f->session.directory().visibleUsers(),
                                  QStringList{QStringLiteral("Me")}, 5000);
        QCOMPARE(f->session.directory().knownUsers(), QStringList{kMe + QStringLiteral("=ME")});
        QTRY_COMPARE_WITH_TIMEOUT(readFile(path(QStringLiteral("users.txt"))),
                                  kMe + QStringLiteral("=ME") + kCrLf, 5000);
    }

    // A copy killed at any step of its start-up keeps the log of the run before on disk:
    // in logtemp.txt or an archive, every line in its order.
    void killedDuringStartUpKeepsTheLog_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("oldLines");
        for (const int lines : {3, 400}) {
            for (const int step : {50, 55, 60, 70, 80, 100, 15})
                QTest::addRow("%d lines, killed at step %d", lines, step) << step << lines;
        }
    }

    void killedDuringStartUpKeepsTheLog()
    {
        REQUIRE_NETWORK(false);
        QFETCH(int, step);
        QFETCH(int, oldLines);
        prepareSettings(47511, 47512);
        QStringList old;
        for (int i = 0; i < oldLines; ++i)
            old.append(QStringLiteral("01-02-25:09:15a:entry %1 of the killed run").arg(i));
        QVERIFY(QDir(f->dir.path()).mkpath(QStringLiteral("logs")));
        QVERIFY(TextFile::writeLines(path(QStringLiteral("logs/logtemp.txt")), old));

        QProcess copy;
        copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy.start(QCoreApplication::applicationDirPath() + QStringLiteral("/startupkill"),
                   {f->dir.path(), QString::number(step)});
        QVERIFY(copy.waitForFinished(60000));
        QVERIFY2(copy.exitStatus() == QProcess::CrashExit,
                 "the copy did not reach the step it was to be killed at");

        // Archives by name (their time order), then the current log.
        QDir logs(path(QStringLiteral("logs")));
        QStringList onDisk;
        for (const QString &name :
             logs.entryList({QStringLiteral("log*.txt")}, QDir::Files, QDir::Name)) {
            if (name == QLatin1String("logtemp.txt"))
                continue;
            QStringList lines;
            QVERIFY(TextFile::readLines(logs.filePath(name), &lines));
            onDisk += lines;
        }
        QStringList current;
        if (QFile::exists(logs.filePath(QStringLiteral("logtemp.txt"))))
            QVERIFY(TextFile::readLines(logs.filePath(QStringLiteral("logtemp.txt")), &current));
        onDisk += current;
        const qsizetype first = onDisk.indexOf(old.first());
        QVERIFY2(first >= 0, "the recovered log is on disk nowhere");
        QCOMPARE(onDisk.mid(first, old.size()), old);
    }

    // The list starts afresh from the files, with the name the settings file holds now, and
    // every copy is asked to answer.
    void findOtherUsersStartsTheListAfresh()
    {
        prepareSettings(47511, 47512);
        QStringList sent;
        f->session.outbox().setSendHook([&sent](const QString &text, SocketError *) {
            sent.append(text);
            return true;
        });
        f->session.options().displayName = QStringLiteral("OLD NAME");
        f->session.directory().setVisibleUsers({QStringLiteral("Bob"), QStringLiteral("Carl")});
        QSignalSpy changed(&f->session.directory(), &Directory::visibleUsersChanged);

        f->session.findOtherUsers();

        QVERIFY(!changed.isEmpty());
        QVERIFY(f->session.directory().visibleUsers().isEmpty());
        QCOMPARE(f->session.options().displayName, QStringLiteral("ME"));
        QCOMPARE(sent, QStringList{QStringLiteral("***") + kMe + QStringLiteral("=ME")});
    }

    void takenPortEndsTheStart_data()
    {
        QTest::addColumn<int>("taken");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("listening port")
            << 47521 << false << QStringList{QStringLiteral("Port 47521 is in use.")};
        QTest::newRow("sending port")
            << 47522 << false << QStringList{QStringLiteral("Port 47522 is in use.")};
        QTest::newRow("listening port, /m") << 47521 << true << QStringList();
    }

    void takenPortEndsTheStart()
    {
        REQUIRE_NETWORK(false);
        QFETCH(int, taken);
        QFETCH(bool, silent);
        QFETCH(QStringList, messages);
        prepareSettings(47521, 47522);
        QUdpSocket holder;
        QVERIFY(
            holder.bind(QHostAddress::AnyIPv4, quint16(taken), QAbstractSocket::DontShareAddress));
        f->session.setSilent(silent);
        QSignalSpy quit(&f->session, &Messenger::quitRequested);
        QSignalSpy sent(&f->session.directory(), &Directory::send);

        QCOMPARE(f->session.start(), Messenger::StartResult::PortInUse);
        QCOMPARE(f->prompter.messages(), messages);
        for (const ScriptedPrompter::Box &box : std::as_const(f->prompter.boxes))
            QVERIFY(box.held);
        QVERIFY(!f->session.receiveQueue().boxOpen());
        QCOMPARE(quit.count(), 1);
        QCOMPARE(sent.count(), 0);
        QVERIFY(!f->session.startupComplete());
    }

    void shutdownSignsOffArchivesAndSaves()
    {
        REQUIRE_NETWORK(false);
        prepareSettings(47531, 47532);
        prepareHistory();
        QCOMPARE(f->session.start(), Messenger::StartResult::Running);
        Transport &transport = f->session.transport();
        ReceiveQueue &queue = f->session.receiveQueue();
        queue.setBoxOpen(true); // the echo of the announcements stays out of the way
        queue.enqueue(kAnn + kMe + QStringLiteral("ANN> shown before the end"));
        queue.setBoxOpen(false);
        f->session.dispatcher().tick();
        QCOMPARE(f->session.history().rows().size(), 2);
        // Arrives just before the end: it must not be handled any more.
        queue.enqueue(kAnn + kMe + QStringLiteral("ANN> too late"));

        QSignalSpy sent(&f->session.directory(), &Directory::send);
        QSignalSpy quit(&f->session, &Messenger::quitRequested);
        f->session.shutdown();
        QCOMPARE(quit.count(), 1);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("-**") + kMe + QStringLiteral("=ME"));
        QCOMPARE(transport.listeningState(), 0);

        QVERIFY(!QFile::exists(f->session.log().currentFile()));
        const QString archive = readFile(path(QStringLiteral("logs/log081021221530.txt")));
        QVERIFY(archive.contains(
            QStringLiteral("Msg from [PC2\\ANN]\t\r\nANN> shown before the end\r\n---")));
        QVERIFY2(archive.endsWith(QStringLiteral("QM.\t\r\n---\r\n")),
                 qPrintable(archive.right(40)));
        QVERIFY(f->session.log().entries().isEmpty());
        QVERIFY(readFile(path(QStringLiteral("settings.txt")))
                    .contains(QStringLiteral("[MY NAME             ]=ME")));
        QVERIFY(QFile::exists(path(QStringLiteral("users.txt"))));
        const QList<HistoryRow> rows = storedHistory();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.last()[HistoryRow::MessageMain], QStringLiteral("shown before the end"));

        // Whatever is still queued stays unhandled, however often the timer fires.
        QVERIFY(!queue.timerActive());
        f->session.dispatcher().tick();
        QVERIFY(!QFile::exists(f->session.log().currentFile()));
        QCOMPARE(f->session.popupSlots().freeCountText(), QStringLiteral("9"));
    }

    // Every load and every save of the settings brings the start-at-logon entry in line with
    // STARTWITHWINDOWS; a session given no entry leaves the desktop alone.
    void settingsLoadAndSaveApplyTheAutoStartEntry()
    {
        const QString config = path(QStringLiteral("config"));
        const QString entryFile = config + QStringLiteral("/autostart/vtmessenger.desktop");
        prepareSettings(4111, 4112); // option off

        // Without an entry nothing is written, whatever the option says.
        f->session.options().startWithDesktop = true;
        QVERIFY(f->session.saveSettings());
        QVERIFY(!QFileInfo::exists(entryFile));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral(".config/autostart"))));

        auto entry = std::make_unique<XdgAutoStartEntry>(config);
        const XdgAutoStartEntry &desktopEntry = *entry;
        f->session.setAutoStart(std::move(entry), QStringLiteral("/opt/vt/vtmessenger"));
        // The file says on (just saved): the load writes the entry.
        f->session.options().startWithDesktop = false;
        f->session.reloadSettingsAndUsers();
        QVERIFY(f->session.options().startWithDesktop);
        QCOMPARE(desktopEntry.read(), QStringLiteral("\"/opt/vt/vtmessenger\" /m"));

        // Off and saved: gone; the next load (the file now says off) keeps it gone.
        f->session.options().startWithDesktop = false;
        QVERIFY(f->session.saveSettings());
        QVERIFY(!QFileInfo::exists(entryFile));
        f->session.reloadSettingsAndUsers();
        QVERIFY(!QFileInfo::exists(entryFile));

        // On and saved: back again.
        f->session.options().startWithDesktop = true;
        QVERIFY(f->session.saveSettings());
        QVERIFY(QFileInfo::exists(entryFile));
    }

    // A start that puts the program into the desktop's start-up says so on the status line,
    // with where to turn it off; a start that finds the entry there says nothing about it.
    void startThatWritesTheAutoStartEntrySaysSo_data()
    {
        QTest::addColumn<bool>("entryBefore");
        QTest::addColumn<bool>("told");
        QTest::newRow("entry written") << false << true;
        QTest::newRow("entry already there") << true << false;
    }

    void startThatWritesTheAutoStartEntrySaysSo()
    {
        REQUIRE_NETWORK(false);
        QFETCH(bool, entryBefore);
        QFETCH(bool, told);
        Options options;
        options.displayName = QStringLiteral("ME");
        options.listenPort = 47531;
        options.sendPort = 47532;
        options.playSound = false;
        options.startWithDesktop = true;
        QVERIFY(SettingsFile::save(SettingsFile::path(f->dir.path()), options, 0, 0));
        auto entry = std::make_unique<XdgAutoStartEntry>(path(QStringLiteral("config")));
        if (entryBefore)
            QVERIFY(entry->write(QStringLiteral("/opt/vt/vtmessenger")));
        f->session.setAutoStart(std::move(entry), QStringLiteral("/opt/vt/vtmessenger"));

        QCOMPARE(f->session.start(), Messenger::StartResult::Running);
        QCOMPARE(f->session.status() == Messenger::autoStartNotice(), told);
        if (told)
            QVERIFY(Messenger::autoStartNotice().contains(QStringLiteral("Settings")));
    }

    // A sign-off that finds the sending port taken abandons the end: the copy runs on. Any
    // other failure still ends it, with the history saved.
    void shutdownWhenTheSignOffFails_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("ends");
        QTest::newRow("port taken") << Transport::addressInUseText << false;
        QTest::newRow("network gone") << Transport::noRouteText << true;
    }

    void shutdownWhenTheSignOffFails()
    {
        QFETCH(QString, description);
        QFETCH(bool, ends);
        prepareHistory();
        QVERIFY(f->session.loadHistory());
        f->session.history().addRow(History::receivedRow(kNow, QStringLiteral("Ann"),
                                                         QStringLiteral("ANN> today"), kMe,
                                                         QStringLiteral("Ann Msg 10:15 pm")));
        f->session.outbox().setSendHook([&](const QString &, SocketError *err) {
            err->number = description == Transport::addressInUseText ? Transport::addressInUseNumber
                                                                     : Transport::noRouteNumber;
            err->description = description;
            return false;
        });
        QSignalSpy quit(&f->session, &Messenger::quitRequested);
        QSignalSpy abandoned(&f->session, &Messenger::shutdownAbandoned);
        f->session.shutdown();
        QCOMPARE(quit.count(), ends ? 1 : 0);
        QCOMPARE(abandoned.count(), ends ? 0 : 1);
        QCOMPARE(f->session.receiveQueue().boxOpen(), ends);
        QCOMPARE(f->session.monitor().isActive(), !ends);
        QCOMPARE(storedHistory().size(), ends ? 2 : 1);
        // Users and settings were saved before the sign-off either way.
        QVERIFY(QFile::exists(path(QStringLiteral("users.txt"))));
    }

    void firstRunWithoutNetwork_data()
    {
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages");
        const QStringList noNetwork{QStringLiteral("No Network Connection.")};
        QTest::newRow("name typed")
            << true << QStringLiteral("ann lee") << false << QStringLiteral("ANN LEE") << noNetwork;
        QTest::newRow("box cancelled")
            << false << QStringLiteral("ignored") << false << QString() << noNetwork;
        QTest::newRow("/m: still asked for the name, no network box")
            << true << QStringLiteral("Ann") << true << QStringLiteral("ANN") << QStringList();
    }

    void firstRunWithoutNetwork()
    {
        REQUIRE_NETWORK(true);
        QFETCH(bool, given);
        QFETCH(QString, answer);
        QFETCH(bool, silent);
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        f->prompter.inputGiven = given;
        f->prompter.inputAnswer = answer;
        f->session.setSilent(silent);

        QCOMPARE(f->session.start(), Messenger::StartResult::NoNetwork);
        QVERIFY(!f->prompter.boxes.isEmpty());
        const ScriptedPrompter::Box &box = f->prompter.boxes.first();
        QCOMPARE(box.kind, QStringLiteral("input"));
        QCOMPARE(box.text, QStringLiteral("Please enter your name:\r\n"));
        QCOMPARE(box.title, QStringLiteral("Vantrell Messenger Setup"));
        QCOMPARE(box.defaultText, QStringLiteral("me"));
        for (const ScriptedPrompter::Box &b : std::as_const(f->prompter.boxes))
            QVERIFY(b.held);
        QCOMPARE(f->prompter.messages(), messages);

        QCOMPARE(f->session.options().displayName, name);
        const QString settings = readFile(SettingsFile::path(f->dir.path()));
        QVERIFY2(settings.contains(QStringLiteral("[MY NAME             ]=") + name + kCrLf),
                 qPrintable(settings));
        QCOMPARE(f->session.status(), QStringLiteral("Network Error"));
        QVERIFY(readFile(f->session.log().currentFile())
                    .contains(QStringLiteral("Network Error No route to host.")));
        QVERIFY(!f->session.receiveQueue().boxOpen());
        QVERIFY(f->session.startupComplete());
    }

    // The start stops after the failed announcement; the history must still be read, or the
    // messages of this run could only be saved by throwing the stored ones away.
    void noNetworkStartKeepsTheHistory()
    {
        REQUIRE_NETWORK(true);
        prepareSettings(4111, 4112);
        prepareHistory();
        QCOMPARE(f->session.start(), Messenger::StartResult::NoNetwork);
        QCOMPARE(f->session.history().rows().size(), 1);
        f->session.receiveQueue().enqueue(kAnn + kMe + QStringLiteral("ANN> while offline"));
        f->session.dispatcher().tick();
        f->session.shutdown();
        const QList<HistoryRow> rows = storedHistory();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first()[HistoryRow::MessageMain], QStringLiteral("yesterday"));
        QCOMPARE(rows.last()[HistoryRow::MessageMain], QStringLiteral("while offline"));
        QVERIFY(!QFile::exists(f->session.log().currentFile()));
    }
};

QTEST_GUILESS_MAIN(TestMessenger)
#include "test_messenger.moc"
