// The shared command line: which arguments run the program, which answer and end, and that
// the answers carry the program's name and version.
#include "common/commandline.h"

#include <QTest>

// Checks CommandLine::parse against each kind of argument list: the action it picks, the minimized
// flag, the answer text and the program's own options.
class TestCommandLine final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void helpNamesTheProgramAndItsOptions();
    void versionIsNameAndNumbers();
    void programsWithoutMinimizeRejectIt();
    void ownOptionsAreHandedBack();
};

using Action = CommandLine::Action;

// The third field lets this program accept the minimize switch; the viewer in the later case sets
// it false.
static CommandLine::Program messenger()
{
    return {QStringLiteral("vtmessenger"), QStringLiteral("LAN messenger"), true};
}

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("minimized");

    // The action is stored as an int so one table column can hold every CommandLine::Action.
    QTest::newRow("nothing") << QStringList{} << int(Action::Run) << false;
    QTest::newRow("/m") << QStringList{"/m"} << int(Action::Run) << true;
    QTest::newRow("/M") << QStringList{"/M"} << int(Action::Run) << true;
    QTest::newRow("--minimized") << QStringList{"--minimized"} << int(Action::Run) << true;
    QTest::newRow("-minimized") << QStringList{"-minimized"} << int(Action::Run) << true;
    // Only the whole argument counts, as the Windows copies compare the whole line.
    QTest::newRow("/mx is no switch") << QStringList{"/mx"} << int(Action::Run) << false;
    QTest::newRow("m without slash") << QStringList{"m"} << int(Action::Run) << false;
    QTest::newRow("other word ignored") << QStringList{"hello"} << int(Action::Run) << false;
    QTest::newRow("--help") << QStringList{"--help"} << int(Action::Help) << false;
    QTest::newRow("-h") << QStringList{"-h"} << int(Action::Help) << false;
    // The help lists --help-all; it and the Windows switch "-?" answer like --help instead of
    // starting the program.
    QTest::newRow("--help-all") << QStringList{"--help-all"} << int(Action::Help) << false;
    QTest::newRow("-help-all") << QStringList{"-help-all"} << int(Action::Help) << false;
    QTest::newRow("-?") << QStringList{"-?"} << int(Action::Help) << false;
    // A help answer still records /m: the minimized flag is set even when the action is not Run.
    QTest::newRow("/m -?") << QStringList{"/m", "-?"} << int(Action::Help) << true;
    QTest::newRow("--version") << QStringList{"--version"} << int(Action::Version) << false;
    QTest::newRow("-v") << QStringList{"-v"} << int(Action::Version) << false;
    QTest::newRow("help wins over /m") << QStringList{"/m", "--help"} << int(Action::Help) << true;
    // Help is decided before an unknown option can turn the result into an error.
    QTest::newRow("help wins over unknown")
        << QStringList{"--bogus", "--help"} << int(Action::Help) << false;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << int(Action::Error) << false;
    QTest::newRow("unknown short") << QStringList{"-x"} << int(Action::Error) << false;
    // Qt's own options, with or without their values, are left to QApplication.
    QTest::newRow("-platform offscreen /m")
        << QStringList{"-platform", "offscreen", "/m"} << int(Action::Run) << true;
    QTest::newRow("--style=fusion") << QStringList{"--style=fusion"} << int(Action::Run) << false;
    QTest::newRow("-reverse") << QStringList{"-reverse"} << int(Action::Run) << false;
    // "-platform" with no value after it is still left alone and the program runs. A name merely
    // starting with "platform" is unknown and gives an error.
    QTest::newRow("-platform last") << QStringList{"-platform"} << int(Action::Run) << false;
    QTest::newRow("-platformx unknown") << QStringList{"-platformx"} << int(Action::Error) << false;
    QTest::newRow("value on a flag")
        << QStringList{"--minimized=yes"} << int(Action::Error) << false;
}

// A program path is put in front as the first argument, as parse expects. An error must tell the
// user to run "vtmessenger --help". Every spelling of help must give the same text as a plain
// "--help".
void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(bool, minimized);

    const CommandLine::Result result =
        CommandLine::parse(QStringList{"/usr/bin/vtmessenger"} + arguments, messenger());
    QCOMPARE(int(result.action), action);
    QCOMPARE(result.minimized, minimized);
    if (result.action == Action::Error)
        QVERIFY2(result.text.contains(QLatin1String("vtmessenger --help")),
                 qPrintable(result.text));
    if (result.action == Action::Help)
        QCOMPARE(result.text,
                 CommandLine::parse({"/usr/bin/vtmessenger", "--help"}, messenger()).text);
}

void TestCommandLine::helpNamesTheProgramAndItsOptions()
{
    const CommandLine::Result result =
        CommandLine::parse({"/some/where/else/vtmessenger", "--help"}, messenger());
    QVERIFY2(result.text.startsWith(QLatin1String("Usage: vtmessenger [options] [/m]")),
             qPrintable(result.text));
    for (const char *word : {"LAN messenger", "--version", "--help", "--minimized"})
        QVERIFY2(result.text.contains(QLatin1String(word)), word);
}

// The version answer is the program name and the three VT_VERSION_* numbers joined by dots, ending
// in a newline.
void TestCommandLine::versionIsNameAndNumbers()
{
    const CommandLine::Result result = CommandLine::parse({"x", "--version"}, messenger());
    const QString expected = QStringLiteral("vtmessenger %1.%2.%3\n")
                                 .arg(VT_VERSION_MAJOR)
                                 .arg(VT_VERSION_MINOR)
                                 .arg(VT_VERSION_PATCH);
    QCOMPARE(result.text, expected);
}

// With minimize off, "--minimized" is an unknown option. "/m" is ignored, so the program runs but
// not minimized, and the help text no longer mentions /m.
void TestCommandLine::programsWithoutMinimizeRejectIt()
{
    const CommandLine::Program viewer{QStringLiteral("vtlogviewer"), QStringLiteral("Logs"), false};
    QCOMPARE(int(CommandLine::parse({"x", "--minimized"}, viewer).action), int(Action::Error));
    const CommandLine::Result slash = CommandLine::parse({"x", "/m"}, viewer);
    QCOMPARE(int(slash.action), int(Action::Run));
    QVERIFY(!slash.minimized);
    QVERIFY(!CommandLine::parse({"x", "--help"}, viewer).text.contains(QLatin1String("/m")));
}

// A program's own options come back by their long name with every value given; an answer or
// an error hands back none.
void TestCommandLine::ownOptionsAreHandedBack()
{
    // "-t" and "--to" both collect under "to" in the order given, and the valueless "all" maps to
    // an empty list. "/m" placed between them still sets minimized, and "group", never given, is
    // absent.
    CommandLine::Program program = messenger();
    program.options = {QCommandLineOption({"t", "to"}, "A recipient.", "name"),
                       QCommandLineOption("all", "Everybody."),
                       QCommandLineOption("group", "A group.", "name")};
    const CommandLine::Result result =
        CommandLine::parse({"x", "-t", "Ann", "/m", "--to", "Bob", "--all"}, program);
    QCOMPARE(int(result.action), int(Action::Run));
    QVERIFY(result.minimized);
    const QHash<QString, QStringList> expected{{"to", {"Ann", "Bob"}}, {"all", {}}};
    QCOMPARE(result.given, expected);
    // Each answer or error comes after a valid "--to Ann", yet the result must carry no options.
    for (const char *answer : {"--help", "--version", "--bogus"}) {
        const CommandLine::Result other = CommandLine::parse({"x", "--to", "Ann", answer}, program);
        QVERIFY2(other.action != Action::Run && other.given.isEmpty(), answer);
    }
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
