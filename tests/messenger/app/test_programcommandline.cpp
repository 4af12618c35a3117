// The three programs' answers to --help, --version and an unknown option: printed
// and ended without a display, a window or a single file written, in a fresh home.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestProgramCommandLine final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row starts one program with one argument list in a fresh home and checks its exit code,
    // how its standard output begins, its standard error, and that it wrote nothing to the home or
    // the build folder.
    void answersWithoutSideEffects_data();
    void answersWithoutSideEffects();
    // Each row starts one program under one desktop language and checks that chosen lines of its
    // answer appear in it.
    void helpSpeaksTheDesktopsLanguage_data();
    void helpSpeaksTheDesktopsLanguage();
};

// Lists every file below the folder, hidden ones and those in subfolders included, as full paths.
// The list is sorted, so two listings of the same folder compare equal whatever order the iterator
// walks in. Folders themselves are not listed, so an empty folder left behind shows up only in the
// top-level check of the test.
static QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The environment of a start in a fresh home without a display, in `language` (LANGUAGE and
// LANG as a desktop sets them; "en" for none), whatever the desktop running the tests speaks.
static QProcessEnvironment freshEnvironment(const QTemporaryDir &home, const QString &language)
{
    // Starts from the test's own environment, so PATH and library paths still reach the programs.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM a program has no display to open.
    // LANGUAGE, LC_ALL and LC_MESSAGES go too, because they would outrank the LANG set below, and
    // without VTMESSENGER_HOME the programs fall back to their default places.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "VTMESSENGER_HOME",
                             "VTMESSENGER_NO_BOXES", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // With "en" no LANGUAGE is set at all, so the programs see only C.UTF-8.
    if (language != QLatin1String("en"))
        env.insert(QStringLiteral("LANGUAGE"), language);
    // HOME and the three XDG folders all point into the temporary folder, so anything a program
    // writes lands where the test looks. The subfolders are not created here: if any of them
    // exists afterwards, a program made it.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    return env;
}

static QString programPath(const QString &name)
{
    // The programs are built next to the tests; ctest names the folder as well.
    const QString bin = qEnvironmentVariable("VT_BIN_DIR", QCoreApplication::applicationDirPath());
    return QDir(bin).filePath(name);
}

void TestProgramCommandLine::answersWithoutSideEffects_data()
{
    // status is the exit code. out is the expected start of standard output, and an empty one is
    // not checked. err must appear in standard error; when it is empty, standard error must be
    // empty.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    for (const QString &name : {QStringLiteral("vtmessenger"), QStringLiteral("cfgrelay"),
                                QStringLiteral("vtlogviewer")}) {
        // With version 1.4.2 this gives "vtlogviewer 1.4.2\n" for vtlogviewer. The whole line,
        // newline included, must start the output.
        const QString version = QStringLiteral("%1 %2.%3.%4\n")
                                    .arg(name)
                                    .arg(VT_VERSION_MAJOR)
                                    .arg(VT_VERSION_MINOR)
                                    .arg(VT_VERSION_PATCH);
        // Only vtmessenger's usage line ends in "[/m]"; the other two programs show just
        // "[options]".
        const QString usage = name == QLatin1String("vtmessenger")
                                  ? QStringLiteral("Usage: vtmessenger [options] [/m]")
                                  : QStringLiteral("Usage: %1 [options]").arg(name);
        const QByteArray tag = name.toLatin1();
        QTest::newRow((tag + " --version").constData())
            << name << QStringList{"--version"} << 0 << version << QString();
        QTest::newRow((tag + " --help").constData())
            << name << QStringList{"--help"} << 0 << usage << QString();
        // The help lists --help-all; it and "-?" answer the same way (no display here, so a
        // program that started its window instead would abort).
        QTest::newRow((tag + " --help-all").constData())
            << name << QStringList{"--help-all"} << 0 << usage << QString();
        QTest::newRow((tag + " -?").constData())
            << name << QStringList{"-?"} << 0 << usage << QString();
        // An unknown option ends with status 1 and leaves standard output unchecked; the complaint
        // must name the option without its dashes.
        QTest::newRow((tag + " unknown option").constData())
            << name << QStringList{"--no-such-thing"} << 1 << QString()
            << QStringLiteral("Unknown option 'no-such-thing'");
    }
    const QString version = QStringLiteral("vtmessenger %1.%2.%3\n")
                                .arg(VT_VERSION_MAJOR)
                                .arg(VT_VERSION_MINOR)
                                .arg(VT_VERSION_PATCH);
    // Shows that an upper-case "/M" in front does not stop --version from being answered:
    // vtmessenger still prints its version and ends with 0.
    QTest::newRow("vtmessenger /M --version")
        << QStringLiteral("vtmessenger") << QStringList{"/M", "--version"} << 0 << version
        << QString();
}

void TestProgramCommandLine::answersWithoutSideEffects()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const QString program = programPath(name);
    // Snapshot of the folder the program runs from, so the test can show afterwards that no file
    // was added or removed beside it.
    const QString bin = QFileInfo(program).path();
    const QStringList binBefore = filesUnder(bin);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess process;
    process.setProcessEnvironment(freshEnvironment(home, QStringLiteral("en")));
    // A program that writes to a relative path would write into the fresh home, where the checks
    // below find it.
    process.setWorkingDirectory(home.path());
    process.start(program, arguments);
    // Thirty seconds at most. A program that waits for a display or for input fails this row
    // instead of hanging the run.
    QVERIFY2(process.waitForFinished(30000), "the program ends by itself");
    const QString stdOut = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(process.readAllStandardError());
    // A crash, such as an abort for want of a display platform, fails here before the exit code is
    // looked at.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == status, qPrintable(stdErr));
    // A prefix match: "--help" only has to begin with the usage line, and everything after it is
    // free.
    if (!out.isEmpty())
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    else
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));

    // The first check catches files at any depth. The second catches folders, even empty ones such
    // as "config", created directly in the home.
    QCOMPARE(filesUnder(home.path()), QStringList());
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // Equal sorted listings mean no file was created or deleted in the build folder.
    QCOMPARE(filesUnder(bin), binBefore);
}

// On a German, French ... desktop the help is in that language: the program's own lines from
// its catalogue, Qt's (the usage line, --help) from Qt's, and the usage line still names the
// program. An unknown option is reported in that language too.
void TestProgramCommandLine::helpSpeaksTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");
    // Adds one row tagged with name, language and arguments, for example "vtmessenger de --help".
    const auto row = [](const char *name, const char *language, const QStringList &arguments,
                        const QStringList &lines) {
        QTest::addRow("%s %s %s", name, language, qPrintable(arguments.join(' ')))
            << QString::fromLatin1(name) << QString::fromLatin1(language) << arguments << lines;
    };
    const QStringList help{QStringLiteral("--help")};
    row("vtmessenger", "de", help,
        {"Aufruf: vtmessenger [Optionen] [/m]",
         "Vantrell Messenger: Nachrichten zwischen den Arbeitsplätzen eines Büronetzwerks.",
         "Zeigt die Versionsinformation an und endet.", "Sendet an eine Gruppe."});
    // Lines are matched as substrings, so a row may give only part of a line, such as the usage
    // line without the word in front of it.
    row("vtmessenger", "fr", help,
        {"vtmessenger [options] [/m]", "Affiche les informations de version et termine.",
         "Envoie à tout le monde."});
    row("cfgrelay", "de", help, {"Aufruf: cfgrelay [Optionen]", "Kopiert die Schnellsende-Tasten"});
    row("cfgrelay", "it", help, {"cfgrelay [opzioni]", "Copia i pulsanti di invio rapido"});
    row("vtlogviewer", "fr", help,
        {"vtlogviewer [options]", "Liste, affiche, recherche, exporte et supprime"});
    row("vtlogviewer", "pl", help, {"vtlogviewer [opcje]", "Wyświetla listę, pokazuje"});
    // An unknown option under Spanish: the error line must start with the program name and colon,
    // and the hint to try --help must be translated.
    row("vtlogviewer", "es", {QStringLiteral("--no-such-thing")},
        {"vtlogviewer: ", "Pruebe «vtlogviewer --help» para más información."});
}

void TestProgramCommandLine::helpSpeaksTheDesktopsLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess process;
    process.setProcessEnvironment(freshEnvironment(home, language));
    process.setWorkingDirectory(home.path());
    process.start(programPath(name), arguments);
    QVERIFY2(process.waitForFinished(30000), "the program ends by itself");
    // Both streams are read as one, because help goes to standard output and an unknown option to
    // standard error. UTF-8 matches the C.UTF-8 locale given to the program and keeps letters such
    // as "ä" and "ś" intact.
    const QString output = QString::fromUtf8(process.readAllStandardOutput()) +
                           QString::fromUtf8(process.readAllStandardError());
    // Each expected line must appear somewhere in the output; on failure the message shows the
    // missing line above the whole output.
    for (const QString &line : lines)
        QVERIFY2(output.contains(line),
                 qPrintable(line + QStringLiteral("\n--- not in:\n") + output));
}

// The test needs only a core application; the programs it starts must also run without a display.
QTEST_GUILESS_MAIN(TestProgramCommandLine)
#include "test_programcommandline.moc"
