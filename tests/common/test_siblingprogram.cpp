// Starting one program from another: the sibling is found beside the running one, works on
// the caller's program folder, and a sibling that cannot be started is reported.
#include "common/siblingprogram.h"

#include <QTest>

namespace
{
// Gives an empty string while the file cannot be opened, which lets QTRY_COMPARE keep polling
// until the script has written it.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Sets the permissions after the file is closed and returns false if the open or setPermissions
// fails. Leaving out ExeOwner gives a file that exists but cannot be run.
bool writeScript(const QString &path, const QByteArray &body, QFile::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(body);
    file.close();
    return file.setPermissions(permissions);
}
} // namespace

class TestSiblingProgram final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foundBesideTheRunningProgram();
    void startsOnTheProgramFolder();
    void failureIsReported_data();
    void failureIsReported();
};

void TestSiblingProgram::foundBesideTheRunningProgram()
{
    // The default folder is the test executable's own.
    const QString exe = QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    QCOMPARE(SiblingProgram::path(QStringLiteral("cfgrelay")), exe + "/cfgrelay.exe");
#else
    // Off Windows, the name gets no suffix, and a folder that is passed in replaces the
    // executable's.
    QCOMPARE(SiblingProgram::path(QStringLiteral("cfgrelay")), exe + "/cfgrelay");
    QCOMPARE(SiblingProgram::path(QStringLiteral("vtlogviewer"), QStringLiteral("/opt/vt")),
             QStringLiteral("/opt/vt/vtlogviewer"));
#endif
    QVERIFY(!SiblingProgram::exists(QStringLiteral("no-such-program")));
    // The test executable's own base name is a sibling that surely exists in its own folder.
    QVERIFY(
        SiblingProgram::exists(QFileInfo(QCoreApplication::applicationFilePath()).baseName(), exe));
}

#ifndef Q_OS_WIN
// The sibling gets the folder both as $VTMESSENGER_HOME and as its working folder, and the
// arguments it was given.
void TestSiblingProgram::startsOnTheProgramFolder()
{
    QTemporaryDir bin;
    QTemporaryDir home;
    QVERIFY(bin.isValid() && home.isValid());
    const QString program = bin.filePath(QStringLiteral("vtlogviewer"));
    // The script writes to a temporary name and then renames it, so the test never reads a
    // half-written line. Both names are relative, so they land in the working folder, which must
    // be home.
    QVERIFY(writeScript(program,
                        "#!/bin/sh\nprintf '%s|%s|%s' \"$VTMESSENGER_HOME\" \"$PWD\" \"$1\" "
                        "> started.tmp && mv started.tmp started.txt\n",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(SiblingProgram::start(program, home.path(), {QStringLiteral("/m")}));
    // The sibling is not waited for, so the result is polled for up to 5000 ms.
    QTRY_COMPARE_WITH_TIMEOUT(readAll(home.filePath(QStringLiteral("started.txt"))),
                              home.path() + '|' + home.path() + "|/m", 5000);
}
#else
void TestSiblingProgram::startsOnTheProgramFolder()
{
    QSKIP("needs a shell script as the sibling");
}
#endif

void TestSiblingProgram::failureIsReported_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << false;
    // This row writes the script without ExeOwner, so start() must fail on a file that exists.
    QTest::newRow("not executable") << true;
}

void TestSiblingProgram::failureIsReported()
{
    QFETCH(bool, present);
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString program = bin.filePath(QStringLiteral("cfgrelay"));
    if (present)
        QVERIFY(writeScript(program, "#!/bin/sh\nexit 0\n", QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(!SiblingProgram::start(program, bin.path()));
}

// Creates a QCoreApplication, which applicationDirPath() and applicationFilePath() need.
QTEST_GUILESS_MAIN(TestSiblingProgram)
#include "test_siblingprogram.moc"
