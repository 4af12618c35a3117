// The start-at-logon entry: when the option writes, keeps or removes it, the Exec line a
// Linux desktop runs (quoting and escaping of odd paths), and failures of the entry.
#include "messenger/app/xdgautostartentry.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Runs XdgAutoStartEntry against temporary config folders, and the shared apply logic against
// StuckEntry, whose writes and removals always fail.
class TestAutoStartEntry final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void apply_data();
    void apply();
    void movedProgramKeepsOldEntryUntilSwitchedOffAndOn();
    void execValue_data();
    void execValue();
    void tryExecNamesTheProgram_data();
    void tryExecNamesTheProgram();
    void writtenEntryIsValidAndReadsBack();
    void defaultFolderFollowsXdgConfigHome();
    void failuresAreReported();
};

using Change = AutoStartEntry::Change;

namespace
{
// A program path for tests where only its presence in the entry matters, not how it is escaped.
const QString kProgram = QStringLiteral("/opt/vtmessenger/bin/vtmessenger");

// An entry whose writes and removals fail, like a registry key the user may not change.
class StuckEntry final : public AutoStartEntry
{
public:
    // What read() returns; the test sets it to make an entry seem present or absent.
    QString value;
    QString read() const override { return value; }
    bool write(const QString &) override { return false; }
    bool remove() override { return false; }
    QString location() const override { return QStringLiteral("stuck"); }
};

// Gives an empty string when the file cannot be opened, so a missing file compares equal to an
// empty one.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// QVERIFY in this void helper returns only from the helper, so the calling test goes on after a
// failed setup step.
void put(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// Columns: whether an entry file exists before, its bytes, the option, the Change expected from
// apply, and whether the file exists after.
void TestAutoStartEntry::apply_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("existsAfter");

    const QByteArray other =
        "[Desktop Entry]\nType=Application\nExec=\"/old/place/vtmessenger\" /m\n";
    QTest::newRow("on, none: written")
        << false << QByteArray() << true << int(Change::Written) << true;
    // An existing but empty file counts as no entry, so switching on writes it.
    QTest::newRow("on, empty file: written")
        << true << QByteArray() << true << int(Change::Written) << true;
    // An entry naming another program folder is kept while the option is on; only switching off
    // removes it.
    QTest::newRow("on, other folder: kept") << true << other << true << int(Change::None) << true;
    QTest::newRow("on, no Exec line: kept") << true << QByteArray("[Desktop Entry]\nHidden=true\n")
                                            << true << int(Change::None) << true;
    QTest::newRow("off, entry: removed") << true << other << false << int(Change::Removed) << false;
    QTest::newRow("off, none: nothing")
        << false << QByteArray() << false << int(Change::None) << false;
}

void TestAutoStartEntry::apply()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(bool, on);
    QFETCH(int, change);
    QFETCH(bool, existsAfter);

    QTemporaryDir config;
    XdgAutoStartEntry entry(config.path());
    QCOMPARE(entry.location(), config.filePath(QStringLiteral("autostart/vtmessenger.desktop")));
    if (exists)
        put(entry.location(), before);

    // Compared as int because the data column holds the Change as int.
    QCOMPARE(int(entry.apply(on, kProgram)), change);
    QCOMPARE(QFileInfo::exists(entry.location()), existsAfter);
    // A written file must equal contents(kProgram) exactly; a file that was not written must be
    // byte-for-byte what it was.
    if (change == int(Change::Written))
        QCOMPARE(readAll(entry.location()), XdgAutoStartEntry::contents(kProgram));
    else if (existsAfter)
        QCOMPARE(readAll(entry.location()).toUtf8(), before);
    // The folder itself stays, like the Run key.
    if (change == int(Change::Removed))
        QVERIFY(QFileInfo(config.filePath(QStringLiteral("autostart"))).isDir());
    // A second apply has nothing left to do.
    QCOMPARE(int(entry.apply(on, kProgram)), int(Change::None));
}

// Trace: on writes the old path; on with the new path finds an entry and changes nothing; off
// removes it; on again writes the new path.
void TestAutoStartEntry::movedProgramKeepsOldEntryUntilSwitchedOffAndOn()
{
    QTemporaryDir config;
    XdgAutoStartEntry entry(config.path());
    QCOMPARE(entry.apply(true, QStringLiteral("/old/vtmessenger")), Change::Written);
    QCOMPARE(entry.apply(true, QStringLiteral("/new/vtmessenger")), Change::None);
    QCOMPARE(entry.read(), QStringLiteral("\"/old/vtmessenger\" /m"));
    QCOMPARE(entry.apply(false, QStringLiteral("/new/vtmessenger")), Change::Removed);
    QCOMPARE(entry.apply(true, QStringLiteral("/new/vtmessenger")), Change::Written);
    QCOMPARE(entry.read(), QStringLiteral("\"/new/vtmessenger\" /m"));
}

// The raw literals are the Exec value as read back, with the desktop string escaping still in it,
// which is why backslashes show doubled.
void TestAutoStartEntry::execValue_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");

    QTest::newRow("plain") << "/usr/bin/vtmessenger"
                           << R"("/usr/bin/vtmessenger" /m)";
    QTest::newRow("blank") << "/home/ann/My Apps/vtmessenger"
                           << R"("/home/ann/My Apps/vtmessenger" /m)";
    // Quote, backquote and dollar get one backslash, which the string escaping doubles.
    QTest::newRow("quote") << R"(/x/a"b/vtmessenger)"
                           << R"("/x/a\\"b/vtmessenger" /m)";
    QTest::newRow("dollar") << "/x/$HOME/vtmessenger"
                            << R"("/x/\\$HOME/vtmessenger" /m)";
    QTest::newRow("backquote") << "/x/`id`/vtmessenger"
                               << R"("/x/\\`id\\`/vtmessenger" /m)";
    // One backslash in the path becomes four: doubled for the quoted argument, then doubled again
    // by the string escaping.
    QTest::newRow("backslash") << R"(/x/a\b/vtmessenger)"
                               << R"("/x/a\\\\b/vtmessenger" /m)";
    // "%" would start a field code.
    QTest::newRow("percent") << "/x/100%/vtmessenger"
                             << R"("/x/100%%/vtmessenger" /m)";
    // The line break is written as a backslash and "n", so the entry stays on one line.
    QTest::newRow("line break") << "/x/a\nb/vtmessenger"
                                << R"("/x/a\nb/vtmessenger" /m)";
}

void TestAutoStartEntry::execValue()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(XdgAutoStartEntry::execValue(program), exec);
    // One line, so the path can never add a key of its own.
    QVERIFY(!XdgAutoStartEntry::contents(program).contains(QStringLiteral("\nb/")));
}

// The desktop skips an entry whose TryExec program is gone (a removed package) instead of
// failing at every logon; the value is the bare path with the string escapes.
void TestAutoStartEntry::tryExecNamesTheProgram_data()
{
    // Each row gives the whole TryExec line expected for the program.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << "/usr/bin/vtmessenger"
                           << "TryExec=/usr/bin/vtmessenger";
    // TryExec is not quoted, so blanks, quotes and dollars stay as they are; only backslash and
    // line break get escapes.
    QTest::newRow("blank, quote, dollar") << R"(/home/ann/My "Apps" $1/vtmessenger)"
                                          << R"(TryExec=/home/ann/My "Apps" $1/vtmessenger)";
    QTest::newRow("backslash") << R"(/x/a\b/vtmessenger)"
                               << R"(TryExec=/x/a\\b/vtmessenger)";
    QTest::newRow("line break") << "/x/a\nb/vtmessenger"
                                << R"(TryExec=/x/a\nb/vtmessenger)";
}

void TestAutoStartEntry::tryExecNamesTheProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, line);
    const QStringList lines = XdgAutoStartEntry::contents(program).split(QLatin1Char('\n'));
    // There must be exactly one TryExec line, and it must match.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^TryExec="))), QStringList{line});
}

void TestAutoStartEntry::writtenEntryIsValidAndReadsBack()
{
    QTemporaryDir config;
    XdgAutoStartEntry entry(config.path());
    // A path with a blank, quotes and a dollar, each needing its own escape in Exec.
    const QString odd = QStringLiteral("/opt/My \"Apps\" $1/vtmessenger");
    QVERIFY(entry.write(odd));
    // The desktop reads the command back as the quoted path (its own escapes removed).
    QCOMPARE(entry.read(), QStringLiteral(R"("/opt/My \"Apps\" \$1/vtmessenger" /m)"));

    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // Only the validator half is skipped; the read-back check above has already run.
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
    QProcess check;
    check.start(validator, {entry.location()});
    QVERIFY(check.waitForFinished(30000));
    const QString said =
        QString::fromLocal8Bit(check.readAllStandardOutput() + check.readAllStandardError());
    // Passes only when the validator exits with 0 and prints no "error" on either stream; warnings
    // are let through.
    QVERIFY2(check.exitCode() == 0 && !said.contains(QLatin1String("error")), qPrintable(said));
}

void TestAutoStartEntry::defaultFolderFollowsXdgConfigHome()
{
    QTemporaryDir config;
    // XDG_CONFIG_HOME is changed only around the default constructor and put back before the
    // comparison, so a failing QCOMPARE does not leave it changed.
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QString location = XdgAutoStartEntry().location();
    qputenv("XDG_CONFIG_HOME", old);
    QCOMPARE(location, config.filePath(QStringLiteral("autostart/vtmessenger.desktop")));
}

void TestAutoStartEntry::failuresAreReported()
{
    StuckEntry stuck;
    // Trace: read is empty, so on must write, and the write fails.
    QCOMPARE(stuck.apply(true, kProgram), Change::Failed);
    stuck.value = QStringLiteral("\"C:\\QM\\vtmessenger.exe\" /m");
    // With an entry present, off must remove it, and the removal fails.
    QCOMPARE(stuck.apply(false, kProgram), Change::Failed);
    // On with an entry present has nothing to write, so the failing write is never tried.
    QCOMPARE(stuck.apply(true, kProgram), Change::None);

    // A folder where the autostart folder should be a file: nothing can be written there.
    QTemporaryDir config;
    // A plain file takes the name of the autostart folder, so the folder cannot be made and the
    // entry cannot be written.
    put(config.filePath(QStringLiteral("autostart")), "not a folder");
    XdgAutoStartEntry entry(config.path());
    QCOMPARE(entry.apply(true, kProgram), Change::Failed);
}

QTEST_APPLESS_MAIN(TestAutoStartEntry)
#include "test_autostartentry.moc"
