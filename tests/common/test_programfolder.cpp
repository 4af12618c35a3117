// The program folder decides which files the three programs share: the same folder for all
// of them, whatever the running program is called, and the names of the files in it.
#include "common/programfolder.h"

#include <QStandardPaths>
#include <QTest>

class TestProgramFolder final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void honoursHomeAndCreatesIt_data();
    void honoursHomeAndCreatesIt();
    void portableCopies_data();
    void portableCopies();
    void systemFoldersAreNeverPortable_data();
    void systemFoldersAreNeverPortable();
    void withoutHomeIsThePerUserFolderUnlessPortable();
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

// A portable copy keeps its files beside the program, as the Windows copies do; any other
// copy (an installed one above all, even when run by root, who may write /usr/bin) keeps
// them in the per-user folder.
void TestProgramFolder::portableCopies_data()
{
    QTest::addColumn<QString>("where");  // the executable's folder under the temporary one
    QTest::addColumn<QString>("marker"); // a file put there first; empty: none
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("portable");
    QTest::newRow("settings.txt there") << "copy"
                                        << "settings.txt" << true << true;
    QTest::newRow("marker file there") << "copy"
                                       << "portable" << true << true;
    QTest::newRow("nothing there") << "copy" << QString() << true << false;
    QTest::newRow("other data only") << "copy"
                                     << "users.txt" << true << false;
    QTest::newRow("settings.txt, read-only") << "copy"
                                             << "settings.txt" << false << false;
    QTest::newRow("installed bin folder") << "usr/bin" << QString() << true << false;
    QTest::newRow("settings.txt in usr/bin") << "usr/bin"
                                             << "settings.txt" << true << true;
}

void TestProgramFolder::portableCopies()
{
    QFETCH(QString, where);
    QFETCH(QString, marker);
    QFETCH(bool, writable);
    QFETCH(bool, portable);
    QDir base(dir_->path());
    QVERIFY(base.mkpath(where));
    const QString exe = base.filePath(where);
    if (!marker.isEmpty()) {
        QFile file(QDir(exe).filePath(marker));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (!writable) {
        QVERIFY(QFile::setPermissions(exe, QFile::ReadOwner | QFile::ExeOwner));
        // root may write where the permissions say no: the row then tells nothing.
        if (QFileInfo(exe).isWritable()) {
            QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user may write to a read-only folder");
        }
    }
    const bool result = ProgramFolder::isPortable(exe);
    QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(result, portable);
}

// The system's own program folders never hold data, whatever lies there.
void TestProgramFolder::systemFoldersAreNeverPortable_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("/usr/bin") << "/usr/bin";
    QTest::newRow("/usr/local/bin") << "/usr/local/bin";
    QTest::newRow("/bin") << "/bin";
    QTest::newRow("/usr/games") << "/usr/games";
}

void TestProgramFolder::systemFoldersAreNeverPortable()
{
    QFETCH(QString, folder);
    QVERIFY(!ProgramFolder::isPortable(folder));
}

// Without VTMESSENGER_HOME the test's own folder (the build's bin folder, neither marked
// nor holding settings.txt) is no portable copy: the per-user folder is used.
void TestProgramFolder::withoutHomeIsThePerUserFolderUnlessPortable()
{
    qunsetenv(ProgramFolder::homeVariable);
    const QString exe = QCoreApplication::applicationDirPath();
    QCOMPARE(ProgramFolder::executableFolder(), exe);
    if (ProgramFolder::isPortable(exe))
        QSKIP("the test's own folder was made a portable copy");
    QCOMPARE(ProgramFolder::path(), QDir::cleanPath(ProgramFolder::perUserFolder()));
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
