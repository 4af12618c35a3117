// The program folder decides which files the three programs share: the same folder for all
// of them, whatever the running program is called, and the names of the files in it.
#include "common/programfolder.h"

#include <QtTest>

class TestProgramFolder final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void honoursHomeAndCreatesIt_data();
    void honoursHomeAndCreatesIt();
    void withoutHomeIsTheExecutablesWhenWritable();
    void perUserFolderIsTheSameForEveryProgram_data();
    void perUserFolderIsTheSameForEveryProgram();
    void backupNames_data();
    void backupNames();
    void logPaths();

private:
    QByteArray savedHome_;
    bool homeWasSet_ = false;
    QString savedName_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestProgramFolder::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    homeWasSet_ = qEnvironmentVariableIsSet(ProgramFolder::homeVariable);
    savedHome_ = qgetenv(ProgramFolder::homeVariable);
    savedName_ = QCoreApplication::applicationName();
}

void TestProgramFolder::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestProgramFolder::cleanup()
{
    if (homeWasSet_)
        qputenv(ProgramFolder::homeVariable, savedHome_);
    else
        qunsetenv(ProgramFolder::homeVariable);
    QCoreApplication::setApplicationName(savedName_);
}

void TestProgramFolder::honoursHomeAndCreatesIt_data()
{
    QTest::addColumn<QString>("home");     // relative to the temporary folder
    QTest::addColumn<QString>("expected"); // likewise
    QTest::newRow("existing") << "."
                              << ".";
    QTest::newRow("missing, several levels") << "a/b/vtm"
                                             << "a/b/vtm";
    QTest::newRow("trailing slash and dots") << "a/./b/../vtm/"
                                             << "a/vtm";
    QTest::newRow("blank in the name") << "Vantrell Messenger"
                                       << "Vantrell Messenger";
}

void TestProgramFolder::honoursHomeAndCreatesIt()
{
    QFETCH(QString, home);
    QFETCH(QString, expected);
    const QDir base(dir_->path());
    qputenv(ProgramFolder::homeVariable, base.filePath(home).toUtf8());

    const QString folder = ProgramFolder::path();
    QCOMPARE(folder, QDir::cleanPath(base.filePath(expected)));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(ProgramFolder::file(ProgramFolder::settingsFile),
             folder + QStringLiteral("/settings.txt"));
}

// A portable install keeps its files beside the program, as the Windows copies do.
void TestProgramFolder::withoutHomeIsTheExecutablesWhenWritable()
{
    qunsetenv(ProgramFolder::homeVariable);
    const QString exe = QCoreApplication::applicationDirPath();
    QCOMPARE(ProgramFolder::executableFolder(), exe);
    if (!QFileInfo(exe).isWritable())
        QSKIP("the test's own folder is not writable");
    QCOMPARE(ProgramFolder::path(), QDir::cleanPath(exe));
}

// Started from a read-only install, the messenger, the transfer utility and the log viewer
// must meet in one per-user folder; a folder named after the running program would give
// each of them files of its own.
void TestProgramFolder::perUserFolderIsTheSameForEveryProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("messenger") << "vtmessenger";
    QTest::newRow("transfer utility") << "cfgrelay";
    QTest::newRow("log viewer") << "vtlogviewer";
    QTest::newRow("renamed copy") << "QM";
}

void TestProgramFolder::perUserFolderIsTheSameForEveryProgram()
{
    QFETCH(QString, program);
    QCoreApplication::setApplicationName(program);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QCOMPARE(ProgramFolder::perUserFolder(), data + QStringLiteral("/vtmessenger"));
}

void TestProgramFolder::backupNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    QTest::newRow("settings") << "settings.txt"
                              << "settings_copy.txt";
    QTest::newRow("buttons") << "buttons.txt"
                             << "buttons_copy.txt";
    QTest::newRow("groups") << "groups.txt"
                            << "groups_copy.txt";
    QTest::newRow("two dots: the last one counts") << "a.b.txt"
                                                   << "a.b_copy.txt";
    QTest::newRow("no extension") << "notes"
                                  << "notes_copy";
}

void TestProgramFolder::backupNames()
{
    QFETCH(QString, file);
    QTEST(ProgramFolder::backupName(file), "expected");
}

void TestProgramFolder::logPaths()
{
    const QString folder = dir_->path();
    QCOMPARE(ProgramFolder::logsPath(folder), folder + QStringLiteral("/logs"));
    QCOMPARE(ProgramFolder::currentLogPath(folder), folder + QStringLiteral("/logs/logtemp.txt"));
}

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "test_programfolder.moc"
