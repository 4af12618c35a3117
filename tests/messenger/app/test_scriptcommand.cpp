// `vtmessenger --send` and `--list` as a script runs them, the built program against a
// control channel held by this test (standing in for the running copy) or against a program
// folder with no copy: what reaches the copy, what the script prints and its exit status;
// usage errors; a second start that brings the running copy's window to the front.
#include "common/singleinstance.h"
#include "messenger/app/controlchannel.h"
#include "messenger/settings/settingsfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// status stays -1 when the program did not end within the wait, and is set to -2 when it crashed;
// otherwise it holds the exit code.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Sorted full paths of every file below the folder, hidden ones included; folders themselves are
// not listed.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}
} // namespace

class TestScriptCommand : public QObject
{
    Q_OBJECT

private:
    // Replaced in init and removed in cleanup, so each test function and each data row gets a
    // fresh home.
    std::unique_ptr<QTemporaryDir> home;
    // The folder given to the program as XDG_RUNTIME_DIR, where this test's SingleInstance and
    // ControlChannel are created too, so the script finds them there.
    QString runtime() const { return home->filePath(QStringLiteral("run")); }
    // Given to the program as VTMESSENGER_HOME. Only setUpFolder creates it, so tests without that
    // call can show the script never made it.
    QString folder() const { return home->filePath(QStringLiteral("folder")); }

    // Runs the program; the event loop goes on meanwhile, so a channel of this test answers.
    Run run(const QStringList &arguments, const QByteArray &input = QByteArray())
    {
        const QString bin =
            qEnvironmentVariable("VT_BIN_DIR", QCoreApplication::applicationDirPath());
        // Both display variables are removed while the offscreen platform is set below, so a
        // window the program opens stays offscreen.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home->path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home->filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home->filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        env.insert(QStringLiteral("VTMESSENGER_HOME"), folder());
        // The "already running" text appears on standard error in secondStartRaisesTheRunningCopy,
        // so that test can read it.
        env.insert(QStringLiteral("VTMESSENGER_NO_BOXES"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The sender's computer and user name. In the desk channel test they show up in the queued
        // text as "[PC1\ANN]".
        env.insert(QStringLiteral("COMPUTERNAME"), QStringLiteral("pc1"));
        env.insert(QStringLiteral("USERNAME"), QStringLiteral("ann"));
        QProcess process;
        process.setProcessEnvironment(env);
        // Waiting through the spy keeps this thread's event loop running, so a ControlChannel of
        // this test can accept and answer the script. Blocking in waitForFinished would stall that
        // loop while the script waits for an answer.
        QSignalSpy finished(&process, &QProcess::finished);
        process.start(QDir(bin).filePath(QStringLiteral("vtmessenger")), arguments);
        // Closing the write channel gives the script end of input at once: "--send -" reads
        // exactly these bytes, and a run with no input does not block on standard input.
        process.write(input);
        process.closeWriteChannel();
        Run result;
        // On timeout the Run comes back with status -1 and empty output.
        if (!finished.wait(30000))
            return result;
        // A crash becomes -2, so it can never be mistaken for any exit code the program returns
        // itself.
        result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // A program folder set up for ANN that knows BOB.
    void setUpFolder()
    {
        QVERIFY(QDir().mkpath(folder()));
        QVERIFY(SettingsFile::writeDefaults(SettingsFile::path(folder()), QStringLiteral("ANN"),
                                            folder(), 0, 0));
        QFile users(QDir(folder()).filePath(QStringLiteral("users.txt")));
        QVERIFY(users.open(QIODevice::WriteOnly));
        // The file holds one known user, BOB on PC2, as the line "[PC2\BOB]=BOB" ended by CR LF.
        users.write("[PC2\\BOB]=BOB\r\n");
        // The shared datagrams only, unless a test turns the desk channel on.
        QFile conf(QDir(folder()).filePath(QStringLiteral("vtmessenger.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // desk-port=0 turns the desk channel off. withoutACopyWithTheDeskChannel rewrites this
        // file with a real port.
        conf.write("[network]\ndesk-port=0\n");
    }

private Q_SLOTS:
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(runtime()));
        // Owner-only permissions (0700), as the XDG base directory specification requires of a
        // runtime folder.
        QVERIFY(QFile::setPermissions(runtime(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void cleanup() { home.reset(); }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("says");
        QTest::newRow("--to without --send")
            << QStringList{"--to", "Bob"} << QByteArray() << QStringLiteral("belong to --send");
        QTest::newRow("no recipient") << QStringList{"--send", "hi"} << QByteArray()
                                      << QStringLiteral("--to NAME, --group GROUP or --all");
        QTest::newRow("two kinds of recipient")
            << QStringList{"--send", "hi", "--to", "Bob", "--all"} << QByteArray()
            << QStringLiteral("one of them");
        QTest::newRow("send and list") << QStringList{"--send", "hi", "--all", "--list"}
                                       << QByteArray() << QStringLiteral("do not go together");
        QTest::newRow("--groups alone")
            << QStringList{"--groups"} << QByteArray() << QStringLiteral("belongs to --list");
        QTest::newRow("list with a recipient")
            << QStringList{"--list", "--all"} << QByteArray() << QStringLiteral("belong to --send");
        QTest::newRow("empty text") << QStringList{"--send", "", "--all"} << QByteArray()
                                    << QStringLiteral("the text is empty");
        // Input made only of line breaks counts as an empty text, just as an empty argument does.
        QTest::newRow("empty standard input")
            << QStringList{"--send", "-", "--all"} << QByteArray("\r\n\n")
            << QStringLiteral("the text is empty");
        // A recipient made only of a blank counts as an empty --to.
        QTest::newRow("blank recipient") << QStringList{"--send", "hi", "--to", " "} << QByteArray()
                                         << QStringLiteral("an empty --to");
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, says);
        const Run result = run(arguments, input);
        // Status 2 is the usage status, and nothing may reach standard output.
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains(says), qPrintable(result.err));
        QCOMPARE(result.out, QString());
        // Nothing was asked of a copy or written anywhere.
        QCOMPARE(filesUnder(home->path()), QStringList());
    }

    // The running copy gets the request as given (standard input as the compose box would
    // take it) and its answer becomes the script's output and exit status.
    void throughTheRunningCopy_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The three lines of input come through as "one\r\ntwö": the trailing line breaks are
        // dropped, the inner CR LF and the UTF-8 letter are kept, and both --to names arrive in
        // order as typed. The copy's answer goes to standard error after "vtmessenger: ", and the
        // status is 0.
        QTest::newRow("sent") << QStringList{"--send",    "-",    "--to",
                                             "bob stone", "--to", "PC3\\CARL"}
                              << QByteArray("one\r\ntw\xc3\xb6\n\n")
                              << ControlReply::ok(QStringLiteral("Message sent to Bob Stone, Carl"))
                              << QStringLiteral("to=bob stone|to=PC3\\CARL|text=one\r\ntwö") << 0
                              << QString()
                              << QStringLiteral("vtmessenger: Message sent to Bob Stone, Carl\n");
        // The error number in the copy's answer becomes the script's exit status; here 3 for an
        // unknown group.
        QTest::newRow("unknown") << QStringList{"--send", "hi", "--group", "Kitchen"}
                                 << QByteArray()
                                 << ControlReply::error(3,
                                                        QStringLiteral("unknown group \"Kitchen\""))
                                 << QStringLiteral("group=Kitchen|text=hi") << 3 << QString()
                                 << QStringLiteral("vtmessenger: unknown group \"Kitchen\"\n");
        QTest::newRow("no network")
            << QStringList{"--send", "hi", "--all"} << QByteArray()
            << ControlReply::error(4, QStringLiteral("the network could not be reached"))
            << QStringLiteral("all|text=hi") << 4 << QString()
            << QStringLiteral("vtmessenger: the network could not be reached\n");
        // A list answer is rows followed by an ok. Each row goes to standard output without its
        // first field, the kind "user", with the rest joined by tabs; the ok text goes to standard
        // error.
        QTest::newRow("list") << QStringList{"--list"} << QByteArray()
                              << QByteArray(ControlReply::row({QStringLiteral("user"),
                                                               QStringLiteral("Bob Stone"),
                                                               QStringLiteral("PC2\\BOB")}) +
                                            ControlReply::ok(QStringLiteral("1 users")))
                              << QStringLiteral("list") << 0
                              << QStringLiteral("Bob Stone\tPC2\\BOB\n")
                              << QStringLiteral("vtmessenger: 1 users\n");
    }
    void throughTheRunningCopy()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, answer);
        QFETCH(QString, request);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Holding the instance lock makes the script take this test for the running copy.
        SingleInstance copy(QStringLiteral("vtmessenger"), runtime());
        QCOMPARE(copy.acquire(), SingleInstance::Status::Acquired);
        QStringList received;
        // Each request the copy gets is recorded as one line: "list" for a list, otherwise its
        // to=, group=, all and text= parts joined by "|". Every request is answered with the row's
        // answer.
        ControlChannel channel(
            [&](const ControlRequest &r) {
                if (r.command == ControlRequest::Command::List) {
                    received << QStringLiteral("list");
                    return answer;
                }
                QStringList parts;
                for (const QString &name : r.message.to)
                    parts << QStringLiteral("to=") + name;
                if (!r.message.group.isEmpty())
                    parts << QStringLiteral("group=") + r.message.group;
                if (r.message.all)
                    parts << QStringLiteral("all");
                parts << QStringLiteral("text=") + r.message.text;
                received << parts.join(QLatin1Char('|'));
                return answer;
            },
            runtime());
        QVERIFY2(channel.listen(), qPrintable(channel.errorString()));
        const Run result = run(arguments, input);
        // Exactly one request reached the copy, so the script neither retried nor split the send.
        QCOMPARE(received, QStringList{request});
        QCOMPARE(result.status, status);
        QCOMPARE(result.out, out);
        QCOMPARE(result.err, err);
        // With a running copy the script leaves the program folder alone; here it was never
        // created.
        QVERIFY(!QFile::exists(folder()));
    }

    // Every connection of the copy is taken by clients that say nothing: the script is turned
    // away as busy, tries again, and either gets through once they go, or ends with a status
    // of its own and a line that says why (never the usage status).
    void busyCopyIsTriedAgain_data()
    {
        QTest::addColumn<bool>("freed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("freed after two refusals")
            << true << 0 << QStringLiteral("vtmessenger: Message sent to Bob\n");
        QTest::newRow("busy throughout") << false << 5 << QStringLiteral("stayed busy");
    }
    void busyCopyIsTriedAgain()
    {
        QFETCH(bool, freed);
        QFETCH(int, status);
        QFETCH(QString, err);
        SingleInstance copy(QStringLiteral("vtmessenger"), runtime());
        QCOMPARE(copy.acquire(), SingleInstance::Status::Acquired);
        int sent = 0;
        ControlChannel channel(
            [&](const ControlRequest &) {
                ++sent;
                return ControlReply::ok(QStringLiteral("Message sent to Bob"));
            },
            runtime());
        // Two minutes, so the channel does not close the silent clients while the script is still
        // retrying.
        channel.setIdleTimeout(120000);
        QVERIFY(channel.listen());
        const QByteArray path = QFile::encodeName(channel.path());
        QList<int> silent;
        // Takes every connection slot with raw sockets that never send anything.
        for (int i = 0; i < ControlChannel::MaxConnections; ++i) {
            // Not inherited by the script, which would hold them open.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            // The address was zeroed first, so the copied path stays terminated as long as it is
            // shorter than sun_path; the length is not checked here.
            std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
            QVERIFY(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
            silent << fd;
        }
        // The raw connects can return before the channel has accepted them, so the test waits
        // until all of them are counted.
        QTRY_COMPARE_WITH_TIMEOUT(channel.connections(), ControlChannel::MaxConnections, 10000);
        int refusals = 0;
        // The handler never runs for a refused attempt, yet refusals must reach 2 in the busy
        // case, so requestAnswered also fires when the script is turned away. On the second
        // refusal the "freed" row closes the silent clients, and the next retry finds room.
        connect(&channel, &ControlChannel::requestAnswered, this, [&] {
            if (++refusals == 2 && freed) {
                for (const int fd : std::as_const(silent))
                    ::close(fd);
                silent.clear();
            }
        });
        const Run result = run({QStringLiteral("--send"), QStringLiteral("Lunch"),
                                QStringLiteral("--to"), QStringLiteral("Bob")});
        // In the busy row the sockets are still open; they are closed here. In the freed row the
        // list is already empty.
        for (const int fd : std::as_const(silent))
            ::close(fd);
        QCOMPARE(result.status, status);
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        // Freed: one message handled and status 0. Busy throughout: none handled and status 5.
        QCOMPARE(sent, freed ? 1 : 0);
        QVERIFY(refusals >= 2);
    }

    // A second start asks the running copy to show its window and ends: without a box when
    // the window came to the front, with the "already running" box when it could not.
    void secondStartRaisesTheRunningCopy_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("box");
        QTest::newRow("window shown") << true << false;
        QTest::newRow("window cannot be shown") << false << true;
    }
    void secondStartRaisesTheRunningCopy()
    {
        QFETCH(bool, shown);
        QFETCH(bool, box);
        SingleInstance copy(QStringLiteral("vtmessenger"), runtime());
        QCOMPARE(copy.acquire(), SingleInstance::Status::Acquired);
        int raised = 0;
        ControlChannel channel(
            [&](const ControlRequest &r) {
                // A Raise adds 1 and any other request 100, so a total of 1 proves exactly one
                // Raise and nothing else.
                raised += r.command == ControlRequest::Command::Raise ? 1 : 100;
                return shown ? ControlReply::ok(QStringLiteral("shown"))
                             : ControlReply::error(ControlReply::BadRequest,
                                                   QStringLiteral("cannot be shown"));
            },
            runtime());
        QVERIFY(channel.listen());
        // Started without arguments, as a user would start a second copy.
        const Run result = run({});
        // Both cases end with 0; only the "already running" text on standard error tells them
        // apart.
        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.contains(QStringLiteral("is already running")) == box,
                 qPrintable(result.err));
        QCOMPARE(raised, 1);
    }

    // No copy runs: the script sends by itself and leaves the log line for the next start;
    // an unknown name sends and writes nothing. Without a network (a namespace with loopback
    // only) it ends with status 4.
    void withoutACopy()
    {
        setUpFolder();
        const QString logtemp = QDir(folder()).filePath(QStringLiteral("logs/logtemp.txt"));
        // "Bobby" matches no user; the script ends with 3, offers "Bob" as a close match and
        // writes no log line.
        const Run unknown = run({"--send", "hi", "--to", "Bobby"});
        QCOMPARE(unknown.status, 3);
        QCOMPARE(unknown.err,
                 QStringLiteral("vtmessenger: unknown recipient \"Bobby\"; close matches: Bob\n"));
        QVERIFY(!QFile::exists(logtemp));

        // Without a copy the list comes from users.txt, and its ok line is not checked.
        const Run listed = run({"--list"});
        QCOMPARE(listed.status, 0);
        QCOMPARE(listed.out, QStringLiteral("Bob\tPC2\\BOB\n"));

        // Set by whoever runs the tests when only loopback is available; it chooses which outcome
        // the send must have.
        const bool loopbackOnly = qEnvironmentVariable("VT_LOOPBACK_ONLY") == QLatin1String("1");
        const Run sent = run({"--send", "Door bell", "--to", "bob"});
        QFile log(logtemp);
        // The log file must exist after the send in both branches, even when the network could not
        // be reached.
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray logged = log.readAll();
        if (loopbackOnly) {
            QCOMPARE(sent.status, 4);
            QVERIFY2(sent.err.contains(QStringLiteral("network could not be reached")),
                     qPrintable(sent.err));
            // Without a network the log holds no "Msg to" entry for the failed send.
            QVERIFY2(!logged.contains("Msg to"), logged.constData());
        } else {
            QCOMPARE(sent.status, 0);
            QCOMPARE(sent.err, QStringLiteral("vtmessenger: Message sent to Bob\n"));
            // The entry is "Msg to   BOB", then a tab and CR LF, then the text, then a "---" line,
            // all ended by CR LF.
            QVERIFY2(logged.contains("Msg to   BOB\t\r\nDoor bell\r\n---\r\n"), logged.constData());
        }
        // A send by the script creates neither hist.dat nor groups.txt in the program folder.
        QVERIFY(!QFile::exists(QDir(folder()).filePath(QStringLiteral("hist.dat"))));
        QVERIFY(!QFile::exists(QDir(folder()).filePath(QStringLiteral("groups.txt"))));
    }

    // With the desk channel on and no copy running: a desk whose key is pinned gets nothing
    // in clear; its message waits in the queue for the copy's next run. Any other desk gets
    // the datagram, which nothing confirms.
    void withoutACopyWithTheDeskChannel()
    {
        if (qEnvironmentVariable("VT_LOOPBACK_ONLY") == QLatin1String("1"))
            QSKIP("sends on the LAN");
        setUpFolder();
        QFile conf(QDir(folder()).filePath(QStringLiteral("vtmessenger.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Replaces the "desk-port=0" written by setUpFolder, turning the desk channel on at port
        // 4113.
        conf.write("[network]\ndesk-port=4113\n");
        conf.close();
        QFile pins(QDir(folder()).filePath(QStringLiteral("desk-pins.txt")));
        QVERIFY(pins.open(QIODevice::WriteOnly));
        // Pins a key for PC2\BOB and only for him; CAROL, added below, has none.
        pins.write("[PC2\\BOB]\t" + QByteArray(64, 'b') + "\r\n");
        pins.close();
        QFile users(QDir(folder()).filePath(QStringLiteral("users.txt")));
        QVERIFY(users.open(QIODevice::Append));
        users.write("[PC3\\CAROL]=CAROL\r\n");
        users.close();

        const Run queued = run({"--send", "Mrs Smith is here", "--to", "bob"});
        // Status 7 means the message was queued, not sent.
        QCOMPARE(queued.status, 7);
        QVERIFY2(queued.err.contains(QStringLiteral("queued")), qPrintable(queued.err));
        QFile queue(QDir(folder()).filePath(QStringLiteral("desk-queue.txt")));
        QVERIFY(queue.open(QIODevice::ReadOnly));
        // The queue holds one line of four tab-separated fields. The second is the recipient and
        // the fourth is the message in Base64. The decoded message starts with "[PC1\ANN]", built
        // from COMPUTERNAME pc1 and USERNAME ann in upper case, then the recipient "[PC2\BOB]",
        // then "ANN> " and the text.
        const QList<QByteArray> fields = queue.readAll().trimmed().split('\t');
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[1], QByteArray("[PC2\\BOB]"));
        QCOMPARE(QByteArray::fromBase64(fields[3]),
                 QByteArray("[PC1\\ANN][PC2\\BOB]ANN> Mrs Smith is here"));

        const Run datagram = run({"--send", "Lunch", "--to", "carol"});
        // Status 6 says the message went out as a datagram that nothing confirms.
        QCOMPARE(datagram.status, 6);
        QVERIFY2(datagram.err.contains(QStringLiteral("datagram")), qPrintable(datagram.err));
        // To everybody: a broadcast, nothing to confirm, as before.
        QCOMPARE(run({"--send", "Fire drill", "--all"}).status, 0);
        // The desk key file the script created must be readable and writable by its owner only.
        QVERIFY(deskKeyIsPrivate());
    }

private:
    // Compares the exact permission set, so any group or other bit, or a missing file (no
    // permissions), gives false.
    bool deskKeyIsPrivate() const
    {
        return QFile::permissions(QDir(folder()).filePath(QStringLiteral("desk-key.pem"))) ==
               (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
};

QTEST_GUILESS_MAIN(TestScriptCommand)
#include "test_scriptcommand.moc"
