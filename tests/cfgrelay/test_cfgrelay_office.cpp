// Three workstations on the simulated LAN: this test is the sending desk (workstation 1, the
// utility's logic in-process, as its window drives it); two receiving desks run the utility
// on workstations 2 and 3 with a scripted person (cfgrelaydesk). Their files must come out
// byte for byte as the transfer says, with backups of the old ones; a messenger running at
// a receiving desk is closed by the person when asked, never by the utility, and started
// again afterwards on that desk's program folder.
#include "cfgrelay/relay.h"
#include "common/codec.h"
#include "common/processes.h"
#include "common/settingskeys.h"
#include "common/text.h"
#include "relaytestsupport.h"

#include <QProcess>
#include <QTest>

using RelayTest::FakeMessenger;
using RelayTest::ScriptedPrompter;

namespace
{
// Reads OFFICE_DEADLINE as seconds and turns it into milliseconds; unset, zero, negative or
// non-numeric values read as 0 and fall back to 20, so nothing set gives 20000 ms and
// OFFICE_DEADLINE=45 gives 45000 ms. Every start, finish and poll in this test uses this one
// limit.
int deadlineMs()
{
    const int seconds = qEnvironmentVariableIntValue("OFFICE_DEADLINE");
    return (seconds > 0 ? seconds : 20) * 1000;
}

// Polls `done` while QTest::qWaitFor keeps the event loop running, which lets QProcess output and
// state changes arrive. It returns the last result, so callers can QVERIFY whether the condition
// came true before the deadline.
bool waitUntil(const std::function<bool()> &done)
{
    return QTest::qWaitFor(done, deadlineMs());
}

// Returns a file's exact bytes for byte-for-byte comparisons. A file that cannot be opened yields
// the marker "<missing>", so a failed QCOMPARE shows the file is absent rather than looking like
// an empty file.
QByteArray raw(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces the file with the text encoded by Codec::encode. The QVERIFY and QCOMPARE here only
// return from this helper on failure; the failure is still recorded, but the calling test goes on.
void put(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray bytes = Codec::encode(text);
    QCOMPARE(file.write(bytes), bytes.size());
}

// Ends every line with CR LF, including the last: {"a","b"} gives "a\r\nb\r\n". A trailing empty
// element adds a blank final line: {"a",""} gives "a\r\n\r\n".
QString crlf(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Builds a complete settings file: two header lines, the MY NAME line, one line per
// TransferProtocol::settingsNames() entry, then WINPOSX and End.
QString settingsText(const QString &name, const QString &port, const QString &away)
{
    QStringList lines{QStringLiteral("Vantrell Messenger v1.5.1"), QStringLiteral("Settings file"),
                      SettingsKeys::key(QStringLiteral("MY NAME")) + name};
    // Each transferred name defaults to "0". The sending port is the listening port plus one, so
    // port "4111" gives 4112. The AUTORESPONSEMSG key ending in 3 is left empty, and the other
    // AUTORESPONSEMSG keys get the away text.
    for (const QString &key : TransferProtocol::settingsNames()) {
        QString value = QStringLiteral("0");
        if (key == QLatin1String("LISTENINGPORT"))
            value = port;
        else if (key == QLatin1String("SENDINGPORT"))
            value = QString::number(port.toInt() + 1);
        else if (key.startsWith(QLatin1String("AUTORESPONSEMSG")))
            value = key.endsWith(QLatin1Char('3')) ? QString() : away;
        else if (key == QLatin1String("MESSAGEFONTSIZE"))
            value = QStringLiteral("10");
        else if (key == QLatin1String("WAVEFILE"))
            value = QStringLiteral("C:\\Program Files\\Vantrell\\tovik.wav");
        lines << SettingsKeys::key(key) + value;
    }
    // WINPOSX and End follow the transferred block. The receiving desk's expected file in
    // configurationReachesTwoDesks has neither of these lines.
    lines << SettingsKeys::key(QStringLiteral("WINPOSX")) + QStringLiteral("1200")
          << QStringLiteral("End");
    return crlf(lines);
}

// One desk's program folder with its own private user folders.
struct Desk {
    int workstation = 0;
    // The desk's program folder, created by deskFolder as root_/wsN.
    QString folder;
    QProcess process;
    // Drains only the stdout that has arrived since the last call, so callers append the result to
    // a running log.
    QString output() { return QString::fromLocal8Bit(process.readAllStandardOutput()); }
};
} // namespace

// QtTest runs initTestCase first and then the private slots in declaration order.
// runningMessengerIsClosedByThePersonAndRestarted therefore removes what
// configurationReachesTwoDesks left on workstation 2.
class TestCfgrelayOffice final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void configurationReachesTwoDesks();
    void runningMessengerIsClosedByThePersonAndRestarted();
    void secondCopyIsRefused();
    void takenPortEndsTheProgram();

private:
    QString deskFolder(int workstation);
    bool startDesk(Desk *desk, int workstation, const QStringList &args, QString *log);
    QProcessEnvironment deskEnvironment(const QString &folder, int workstation) const;
    void prepareSender();
    void sendFromHere();

    // The temporary directory holds every desk folder, and all of it is removed when the test
    // object is destroyed.
    QTemporaryDir root_;
    // The folder where cfgrelaydesk, vtmessenger and cfgrelay are looked up.
    QString binDir_;
    // The exact texts written to workstation 1. The receiving desks' files are later compared
    // against these bytes.
    QString senderButtons_;
    QString senderSettings_;
    QString senderGroups_;
};

void TestCfgrelayOffice::initTestCase()
{
    // A skip in initTestCase skips every case, so the test only runs through the office launcher
    // on workstation 1.
    if (!qEnvironmentVariableIsSet("OFFICE_LAN_EXEC") ||
        qEnvironmentVariableIntValue("OFFICE_LAN_WS") != 1)
        QSKIP("runs on workstation 1 of scripts/office-lan");
    REQUIRE_PRIVATE_NETWORK();
    QVERIFY(root_.isValid());
    // VT_BIN_DIR overrides the test binary's own folder as the place the programs are found.
    binDir_ = qEnvironmentVariableIsSet("VT_BIN_DIR") ? qEnvironmentVariable("VT_BIN_DIR")
                                                      : QCoreApplication::applicationDirPath();
    prepareSender();
}

// Creates root_/wsN and its private home, run and config folders. mkpath succeeds on folders that
// already exist, so repeated calls for one workstation reuse the folder and keep its files. The
// run folder is limited to its owner.
QString TestCfgrelayOffice::deskFolder(int workstation)
{
    const QString path = root_.filePath(QStringLiteral("ws%1").arg(workstation));
    QDir().mkpath(path);
    for (const char *sub : {"home", "run", "config"})
        QDir().mkpath(path + QStringLiteral("/private/") + QLatin1String(sub));
    QFile::setPermissions(path + QStringLiteral("/private/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Starts from the system environment and then points the program folder, HOME and the XDG folders
// into the desk's own folder, so desks share no user state.
QProcessEnvironment TestCfgrelayOffice::deskEnvironment(const QString &folder,
                                                        int workstation) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VTMESSENGER_HOME"), folder);
    env.insert(QStringLiteral("VTMESSENGER_NO_BOXES"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // DESKn and USERn are the names that the sender's group members use, for example
    // [DESK2\USER2].
    env.insert(QStringLiteral("COMPUTERNAME"), QStringLiteral("DESK%1").arg(workstation));
    env.insert(QStringLiteral("USERNAME"), QStringLiteral("USER%1").arg(workstation));
    env.insert(QStringLiteral("HOME"), folder + QStringLiteral("/private/home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/private/run"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/private/config"));
    env.insert(QStringLiteral("VTMESSENGER_UPDATE_URL"), QStringLiteral("http://127.0.0.1:9/"));
    return env;
}

// Runs cfgrelaydesk on the given workstation through the OFFICE_LAN_EXEC launcher; the launcher
// takes the workstation number and the program path first, then the desk's own arguments. Stderr
// passes through to this test's stderr. Returns true only once "waiting\n" has been printed, and
// `log` collects all stdout read so far for failure messages.
bool TestCfgrelayOffice::startDesk(Desk *desk, int workstation, const QStringList &args,
                                   QString *log)
{
    desk->workstation = workstation;
    desk->folder = deskFolder(workstation);
    desk->process.setProcessEnvironment(deskEnvironment(desk->folder, workstation));
    desk->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    desk->process.start(qEnvironmentVariable("OFFICE_LAN_EXEC"),
                        QStringList{QString::number(workstation),
                                    QDir(binDir_).filePath(QStringLiteral("cfgrelaydesk"))} +
                            args);
    if (!desk->process.waitForStarted(deadlineMs()))
        return false;
    // The wait also ends when the desk exits, so a desk that dies early does not use up the whole
    // deadline. The final contains() check tells that case apart from success.
    return waitUntil([&] {
               *log += desk->output();
               return log->contains(QStringLiteral("waiting\n")) ||
                      desk->process.state() == QProcess::NotRunning;
           }) &&
           log->contains(QStringLiteral("waiting\n"));
}

// Writes workstation 1's three files. The third field of each button alternates: Room 1 gets "1"
// and Room 2 gets "0". The away text has a non-ASCII letter to test the encoding.
void TestCfgrelayOffice::prepareSender()
{
    // The default button file's form: 24 quoted records and one empty line.
    QStringList buttons;
    for (int i = 1; i <= 24; ++i)
        buttons << QStringLiteral("\"Room %1\",\"Room %1 ready, please\",\"%2\"").arg(i).arg(i % 2);
    buttons << QString();
    senderButtons_ = crlf(buttons);
    senderSettings_ = settingsText(QStringLiteral("ANN SMITH"), QStringLiteral("5111"),
                                   QStringLiteral("At the caf\u00e9"));
    // The group members are the desks that deskEnvironment creates for workstations 2 and 3.
    senderGroups_ =
        crlf({QStringLiteral("[Group01name  ]=CLINICAL"), QStringLiteral("[Group02name  ]=FRONT"),
              QStringLiteral("[Group03name  ]="), QStringLiteral("[Group01member]=[DESK2\\USER2]"),
              QStringLiteral("[Group02member]=[DESK3\\USER3]")});
    const QString folder = deskFolder(1);
    put(folder + QStringLiteral("/buttons.txt"), senderButtons_);
    put(folder + QStringLiteral("/settings.txt"), senderSettings_);
    put(folder + QStringLiteral("/groups.txt"), senderGroups_);
}

// Plays the sending desk in-process with empty answer queues and a FakeMessenger. It must run
// after the receiving desks have said "waiting". The check requires that exactly one box was
// shown, the confirmation that the data was sent.
void TestCfgrelayOffice::sendFromHere()
{
    ScriptedPrompter prompter;
    FakeMessenger messenger;
    Relay relay(deskFolder(1), prompter, messenger);
    QVERIFY(relay.start());
    relay.chooseSend();
    relay.send();
    QCOMPARE(prompter.messages(),
             QStringList{QStringLiteral("QM Settings, Button and Group configuration data sent.")});
}

void TestCfgrelayOffice::configurationReachesTwoDesks()
{
    // The old contents that each receiving desk must keep as its _copy backups.
    const QString oldButtons = crlf({QStringLiteral("\"Old\",\"old\",1")});
    const QString oldGroups = crlf({QStringLiteral("[Group01name  ]=OLD")});
    Desk desks[2];
    QString logs[2];
    const QString names[2] = {QStringLiteral("BOB JONES"), QStringLiteral("CLEO")};
    for (int i = 0; i < 2; ++i) {
        const QString folder = deskFolder(i + 2);
        put(folder + QStringLiteral("/settings.txt"),
            settingsText(names[i], QStringLiteral("4111"), QStringLiteral("Out")));
        put(folder + QStringLiteral("/buttons.txt"), oldButtons);
        put(folder + QStringLiteral("/groups.txt"), oldGroups);
        // Three yes answers accept buttons, settings and groups. startDesk returns only when the
        // desk is waiting, so both desks are listening before sendFromHere.
        QVERIFY2(startDesk(&desks[i], i + 2,
                           {QStringLiteral("--answers"), QStringLiteral("yes,yes,yes")}, &logs[i]),
                 qPrintable(logs[i]));
    }

    sendFromHere();

    // The box text as cfgrelaydesk prints it, with each CR LF shown as "|". The log must end with
    // it, because the desk quits after its first message box.
    const QString summary = QStringLiteral(
        "message: Button configuration, Settings and Group configuration|saved.||New Settings "
        "will take effect when|Vantrell Messenger is started.\n");
    for (int i = 0; i < 2; ++i) {
        Desk &desk = desks[i];
        // The desk exits by itself after the summary box. A timeout here means the transfer did
        // not complete.
        QVERIFY2(desk.process.waitForFinished(deadlineMs()), qPrintable(logs[i]));
        logs[i] += desk.output();
        QVERIFY2(logs[i].contains(QStringLiteral("yesno: Configuration data received from Ann "
                                                 "Smith||Do you want to overwrite your Button "
                                                 "Configuration?\n")),
                 qPrintable(logs[i]));
        QVERIFY2(logs[i].endsWith(summary), qPrintable(logs[i]));

        // Buttons: the 24 records without the empty line; groups as sent.
        QCOMPARE(raw(desk.folder + QStringLiteral("/buttons.txt")),
                 Codec::encode(senderButtons_.chopped(2)));
        QCOMPARE(raw(desk.folder + QStringLiteral("/groups.txt")), Codec::encode(senderGroups_));
        // Settings: the desk's own name, the 21 transferred lines, an empty line.
        QStringList settings{QStringLiteral("Vantrell Messenger v1.5.0"),
                             QStringLiteral("Settings file"),
                             SettingsKeys::key(QStringLiteral("MY NAME")) + names[i]};
        // Splitting on CR LF puts the two header lines and MY NAME at indexes 0 to 2. mid(3, 21)
        // takes the 21 lines after them, and the desk's own header and name stay in front of them.
        const QStringList sent = senderSettings_.split(QStringLiteral("\r\n"));
        settings += sent.mid(3, 21);
        // The empty element makes crlf end the expected file with a blank line.
        settings << QString();
        QCOMPARE(raw(desk.folder + QStringLiteral("/settings.txt")), Codec::encode(crlf(settings)));
        // The away text's non-ASCII letter must be stored as the single byte 0xE9.
        QVERIFY(raw(desk.folder + QStringLiteral("/settings.txt")).contains("At the caf\xe9"));
        // The old files, kept.
        QCOMPARE(raw(desk.folder + QStringLiteral("/buttons_copy.txt")), Codec::encode(oldButtons));
        QCOMPARE(raw(desk.folder + QStringLiteral("/groups_copy.txt")), Codec::encode(oldGroups));
        QCOMPARE(
            raw(desk.folder + QStringLiteral("/settings_copy.txt")),
            Codec::encode(settingsText(names[i], QStringLiteral("4111"), QStringLiteral("Out"))));
    }
}

void TestCfgrelayOffice::runningMessengerIsClosedByThePersonAndRestarted()
{
    // A missing vtmessenger fails this case instead of skipping it.
    const QString vtmessenger = QDir(binDir_).filePath(QStringLiteral("vtmessenger"));
    if (!QFileInfo(vtmessenger).isExecutable())
        QFAIL("vtmessenger is not built next to the test");
    // A desk of its own, whatever an earlier case left on workstation 2.
    QVERIFY(QDir(root_.filePath(QStringLiteral("ws2"))).removeRecursively());
    const QString folder = deskFolder(2);
    put(folder + QStringLiteral("/settings.txt"),
        settingsText(QStringLiteral("BOB JONES"), QStringLiteral("4111"), QStringLiteral("Out")));
    put(folder + QStringLiteral("/buttons.txt"), crlf({QStringLiteral("\"Old\",\"old\",1")}));

    QProcess messenger;
    messenger.setProcessEnvironment(deskEnvironment(folder, 2));
    messenger.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    messenger.setStandardOutputFile(QProcess::nullDevice());
    // The real messenger runs on workstation 2 with the same environment as the desk, so it uses
    // the same program folder.
    messenger.start(qEnvironmentVariable("OFFICE_LAN_EXEC"), {QStringLiteral("2"), vtmessenger});
    QVERIFY(messenger.waitForStarted(deadlineMs()));
    const qint64 first = messenger.processId();
    // Waits until the process list shows this pid under the messenger's name, so that the desk is
    // certain to find it running.
    QVERIFY(
        waitUntil([&] { return Processes::find(QStringLiteral("vtmessenger")).contains(first); }));

    Desk desk;
    QString log;
    // "yes,no,no" accepts only the buttons. --close-messenger makes the scripted person send
    // SIGTERM and wait while the OK/Cancel box is open.
    QVERIFY2(startDesk(&desk, 2,
                       {QStringLiteral("--answers"), QStringLiteral("yes,no,no"),
                        QStringLiteral("--close-messenger")},
                       &log),
             qPrintable(log));
    sendFromHere();
    QVERIFY2(desk.process.waitForFinished(deadlineMs()), qPrintable(log));
    log += desk.output();
    // The two lines must be adjacent, which shows the messenger was closed while the box was open
    // and before it was answered.
    QVERIFY2(log.contains(QStringLiteral("okcancel: Vantrell Messenger is running. please close "
                                         "it before continuing ...\nclosed the messenger\n")),
             qPrintable(log));
    QVERIFY2(log.endsWith(QStringLiteral("message: Button configuration saved.||Vantrell "
                                         "Messenger will now be restarted.\nfinished\n")),
             qPrintable(log));
    // The original messenger must end on its own after the SIGTERM.
    QVERIFY(messenger.waitForFinished(deadlineMs()));
    QCOMPARE(raw(folder + QStringLiteral("/buttons.txt")),
             Codec::encode(senderButtons_.chopped(2)));
    // Only the buttons were taken: the settings are the desk's own.
    QVERIFY(!QFile::exists(folder + QStringLiteral("/settings_copy.txt")));

    // Started again, on this desk's program folder.
    QList<qint64> again;
    // Polls until some vtmessenger process appears again after the transfer.
    QVERIFY(waitUntil([&] {
        again = Processes::find(QStringLiteral("vtmessenger"));
        return !again.isEmpty();
    }));
    // A pid different from the first one shows a new process, not the one that survived.
    QVERIFY(!again.contains(first));
    // The new process's environment, read from /proc, shows which program folder it was started
    // on.
    const QByteArray environ = raw(QStringLiteral("/proc/%1/environ").arg(again.first()));
    QVERIFY2(environ.split('\0').contains("VTMESSENGER_HOME=" + QFile::encodeName(folder)),
             environ.constData());
}

// The box lines of a copy without a person, without the platform's own remarks.
static QStringList boxLines(const QByteArray &stderrText)
{
    // Keeps only lines with the box prefix and drops any other stderr output, such as platform
    // messages.
    QStringList boxes;
    for (const QString &line : QString::fromLocal8Bit(stderrText).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Vantrell Messenger: ")))
            boxes << line;
    return boxes;
}

// Starts the real program on a workstation without a person: its boxes come on stderr.
static bool startProgram(QProcess *process, const QProcessEnvironment &env, int workstation,
                         const QString &program)
{
    // Stdout is discarded, and stderr stays a separate channel that callers read after the program
    // exits.
    process->setProcessEnvironment(env);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(qEnvironmentVariable("OFFICE_LAN_EXEC"),
                   {QString::number(workstation), program});
    return process->waitForStarted(deadlineMs());
}

// Starts two copies of the program with the same user folders and expects the second to be refused
// while the first keeps running.
void TestCfgrelayOffice::secondCopyIsRefused()
{
    const QString folder = deskFolder(3);
    const QProcessEnvironment env = deskEnvironment(folder, 3);
    const QString program = QDir(binDir_).filePath(QStringLiteral("cfgrelay"));
    QProcess first;
    QVERIFY(startProgram(&first, env, 3, program));
    // It holds its lock once it runs.
    QVERIFY(waitUntil([&] {
        return QFile::exists(folder + QStringLiteral("/private/run/cfgrelay.lock")) ||
               first.state() == QProcess::NotRunning;
    }));
    QCOMPARE(first.state(), QProcess::Running);

    // The same user's desktop, on another workstation so that no port is in the way.
    QProcess second;
    // Same environment, so the same lock folder, but workstation 4, so only the lock can stop it.
    QVERIFY(startProgram(&second, env, 4, program));
    QVERIFY(second.waitForFinished(deadlineMs()));
    // A refused copy shows exactly one box and exits with code 0.
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(boxLines(second.readAllStandardError()),
             QStringList{QStringLiteral("Vantrell Messenger: Vantrell Messenger Button "
                                        "Utility 1.5.1 is already running.")});
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    QVERIFY(first.waitForFinished(deadlineMs()));
}

// Starts two copies with different user folders on the same workstation, so only the ports
// conflict.
void TestCfgrelayOffice::takenPortEndsTheProgram()
{
    const QString program = QDir(binDir_).filePath(QStringLiteral("cfgrelay"));
    QProcess first;
    QVERIFY(startProgram(&first, deskEnvironment(deskFolder(5), 5), 5, program));
    // Both ports bound on workstation 5 (its UDP table, read there).
    QVERIFY(waitUntil([&] {
        QProcess table;
        table.start(qEnvironmentVariable("OFFICE_LAN_EXEC"),
                    {QStringLiteral("5"), QStringLiteral("cat"), QStringLiteral("/proc/net/udp")});
        table.waitForFinished(deadlineMs());
        const QByteArray text = table.readAllStandardOutput();
        return text.contains(":1017 ") && text.contains(":1018 ");
    }));
    // Another user's copy on the same workstation finds the port taken.
    QProcess second;
    // Workstation 6's folder gives this copy separate user folders and lock, but it runs on
    // workstation 5, where the first copy holds the ports.
    QVERIFY(startProgram(&second, deskEnvironment(deskFolder(6), 5), 5, program));
    QVERIFY(second.waitForFinished(deadlineMs()));
    const QStringList told = boxLines(second.readAllStandardError());
    // A taken port ends the program with code 1 after one box, and the first copy keeps running.
    QCOMPARE(second.exitCode(), 1);
    QCOMPARE(told, QStringList{QStringLiteral("Vantrell Messenger: Port 4119 is in use. (0)")});
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    QVERIFY(first.waitForFinished(deadlineMs()));
}

// Generates main(), which runs initTestCase and then each case in turn.
QTEST_MAIN(TestCfgrelayOffice)
#include "test_cfgrelay_office.moc"
