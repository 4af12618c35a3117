// The start every program runs: an info request or a bad command line ends it before
// anything else, a copy without a person draws offscreen unless a platform was chosen, and a
// second copy is told through the prompter and ends while the first keeps running.
#include "common/programstart.h"
#include "common/prompter.h"

#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

namespace
{
const CommandLine::Program kProgram{QStringLiteral("vtstarttest"),
                                    QStringLiteral("A program of the start-up test."), true};

class RecordingPrompter final : public Prompter
{
public:
    QStringList boxes;
    void message(const QString &text, const QString &title) override
    {
        boxes << title + QStringLiteral(": ") + text;
    }
    Answer question(const QString &text, const QString &title, bool) override
    {
        boxes << title + QStringLiteral("? ") + text;
        return Answer::No;
    }
    bool input(const QString &prompt, const QString &title, const QString &, QString *) override
    {
        boxes << title + QStringLiteral("> ") + prompt;
        return false;
    }
};

// Runs beforeApplication() with these arguments after the program path.
std::optional<int> before(ProgramStart &start, const QStringList &arguments)
{
    std::vector<QByteArray> storage{QByteArray("vtstarttest")};
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &bytes : storage)
        argv.push_back(bytes.data());
    argv.push_back(nullptr);
    return start.beforeApplication(int(storage.size()), argv.data());
}
} // namespace

class TestProgramStart final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        qunsetenv("VTMESSENGER_NO_BOXES");
        qunsetenv("QT_QPA_PLATFORM");
    }

    void infoRequestOrBadOptionEndsTheStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status"); // -1: the program goes on

        QTest::newRow("no arguments") << QStringList() << -1;
        QTest::newRow("/m") << QStringList{"/m"} << -1;
        QTest::newRow("--version") << QStringList{"--version"} << 0;
        QTest::newRow("--help") << QStringList{"--help"} << 0;
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 1;
    }

    void infoRequestOrBadOptionEndsTheStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        // Even without a person: an answered request sets nothing up.
        qputenv("VTMESSENGER_NO_BOXES", "1");
        ProgramStart start(kProgram);
        QCOMPARE(before(start, arguments).value_or(-1), status);
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), status == -1);
    }

    void withoutAPersonItDrawsOffscreen_data()
    {
        QTest::addColumn<QByteArray>("noBoxes");  // empty: not set
        QTest::addColumn<QByteArray>("platform"); // empty: not set
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("a person at the screen") << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("no person") << QByteArray("1") << QByteArray() << QByteArray("offscreen");
        QTest::newRow("no person, platform chosen")
            << QByteArray("1") << QByteArray("minimal") << QByteArray("minimal");
        QTest::newRow("only 1 means no person")
            << QByteArray("yes") << QByteArray() << QByteArray();
    }

    void withoutAPersonItDrawsOffscreen()
    {
        QFETCH(QByteArray, noBoxes);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, expected);
        if (!noBoxes.isEmpty())
            qputenv("VTMESSENGER_NO_BOXES", noBoxes);
        if (!platform.isEmpty())
            qputenv("QT_QPA_PLATFORM", platform);
        ProgramStart start(kProgram);
        QVERIFY(!before(start, {}).has_value());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected);
        QCOMPARE(ProgramStart::headless(), noBoxes == "1");
    }

    void commandLineDecidesAfterTheApplication()
    {
        ProgramStart minimized(kProgram);
        QVERIFY(!minimized.checkCommandLine({QStringLiteral("vtstarttest"), QStringLiteral("/m")})
                     .has_value());
        QVERIFY(minimized.minimized());
        ProgramStart plain(kProgram);
        QVERIFY(!plain.checkCommandLine({QStringLiteral("vtstarttest")}).has_value());
        QVERIFY(!plain.minimized());
        ProgramStart wrong(kProgram);
        QCOMPARE(wrong.checkCommandLine({QStringLiteral("vtstarttest"), QStringLiteral("--bogus")}),
                 std::optional<int>(1));
    }

    void secondCopyIsToldAndEnds()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        RecordingPrompter prompter;
        const QString text = QStringLiteral("vtstarttest\r\n     is already running.");
        {
            ProgramStart first(kProgram);
            QVERIFY(first.onlyCopy(prompter, text, QStringLiteral("Caption")));
            QVERIFY(prompter.boxes.isEmpty());
            ProgramStart second(kProgram);
            QVERIFY(!second.onlyCopy(prompter, text, QStringLiteral("Caption")));
            QCOMPARE(prompter.boxes, QStringList{QStringLiteral("Caption: ") + text});
        }
        // The first copy's lock goes with it: the next start runs.
        ProgramStart next(kProgram);
        QVERIFY(next.onlyCopy(prompter, text, QStringLiteral("Caption")));
        QCOMPARE(prompter.boxes.size(), 1);
    }

    // A second start that brought the running copy's window to the front has said all there
    // is to say and ends without a box; one that could not reach the running copy tells why
    // nothing showed.
    void secondCopyAfterRaising_data()
    {
        QTest::addColumn<bool>("raised");
        QTest::addColumn<int>("boxes");
        QTest::newRow("window raised: no box") << true << 0;
        QTest::newRow("running copy unreachable: the box") << false << 1;
    }

    void secondCopyAfterRaising()
    {
        QFETCH(bool, raised);
        QFETCH(int, boxes);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        RecordingPrompter prompter;
        const QString text = QStringLiteral("vtstarttest\r\n     is already running.");
        ProgramStart first(kProgram);
        QVERIFY(first.onlyCopy(prompter, text, QStringLiteral("Caption")));
        int asked = 0;
        ProgramStart second(kProgram);
        QVERIFY(!second.onlyCopy(prompter, text, QStringLiteral("Caption"), [&] {
            ++asked;
            return raised;
        }));
        QCOMPARE(asked, 1);
        QCOMPARE(prompter.boxes.size(), boxes);
    }

    // A script that sends by itself holds the lock for the moment it writes the log and has
    // no window to raise: a copy starting in that moment waits it out and runs, instead of
    // ending as a second copy.
    void lockHeldForAMomentByAScript()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QLockFile script(runtime.filePath(QStringLiteral("vtstarttest.lock")));
        QVERIFY(script.tryLock(0));
        std::thread done([&script] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            script.unlock();
        });
        RecordingPrompter prompter;
        ProgramStart start(kProgram);
        const bool runs = start.onlyCopy(prompter, QStringLiteral("already running"),
                                         QStringLiteral("Caption"), [] { return false; });
        done.join();
        QVERIFY(runs);
        QVERIFY(prompter.boxes.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestProgramStart)
#include "test_programstart.moc"
