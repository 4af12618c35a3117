// The messenger's log window starts the log viewer on its own program folder: the viewer
// runs (offscreen here), on that folder, until it is ended. When the viewer cannot be
// started, the log window says so.
#include "common/product.h"
#include "messenger/app/messenger.h"
#include "messenger/ui/log/logwindow.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace
{
// The ids of running log viewers whose program folder is `folder`.
QList<qint64> viewersOn(const QString &folder)
{
    QList<qint64> found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        bool number = false;
        const qint64 id = pid.toLongLong(&number);
        if (!number)
            continue;
        const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
        if (!exe.endsWith(QLatin1String("/vtlogviewer")))
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> variables = environ.readAll().split('\0');
        if (variables.contains("VTMESSENGER_HOME=" + QFile::encodeName(folder)))
            found.append(id);
    }
    return found;
}
} // namespace

class TestStartFromMessenger : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void startsTheViewerOnTheProgramFolder();
    void saysWhenTheViewerCannotBeStarted();

private:
    QTemporaryDir runtime_;
};

void TestStartFromMessenger::initTestCase()
{
#ifndef Q_OS_LINUX
    QSKIP("looks for the started program in /proc");
#endif
    QVERIFY(runtime_.isValid());
    // The viewer's single-instance lock goes here, not into the user's runtime folder.
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
}

void TestStartFromMessenger::startsTheViewerOnTheProgramFolder()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("logs")));
    TestSupport::ScriptedPrompter prompter;
    Messenger session(folder.path(), prompter);
    LogWindow window(session.log(), session.boxes(), session);
    // The viewer is found next to the running program (the tests are built beside it).
    QVERIFY2(QFile::exists(LogWindow::logViewerProgram()),
             qPrintable(LogWindow::logViewerProgram()));
    window.show();

    window.findChild<QPushButton *>(QStringLiteral("searchlogs"))->click();
    QVERIFY(!window.isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(viewersOn(folder.path()).size(), 1, 20000);
    // Started as the one copy on this desktop: it holds the lock.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime_.filePath(QStringLiteral("vtlogviewer.lock"))),
                             20000);
    QVERIFY(prompter.boxes.isEmpty());
    const qint64 pid = viewersOn(folder.path()).first();
    QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(viewersOn(folder.path()).isEmpty(), 20000);
}

void TestStartFromMessenger::saysWhenTheViewerCannotBeStarted()
{
    QTemporaryDir folder;
    TestSupport::ScriptedPrompter prompter;
    Messenger session(folder.path(), prompter);
    prompter.queue = &session.receiveQueue();
    LogWindow window(session.log(), session.boxes(), session);
    const QString missing = folder.filePath(QStringLiteral("not-installed/vtlogviewer"));
    window.setLogViewerProgram(missing);
    window.show();

    window.findChild<QPushButton *>(QStringLiteral("searchlogs"))->click();
    QCOMPARE(prompter.boxes.size(), 1);
    const TestSupport::ScriptedPrompter::Box &box = prompter.boxes.first();
    QCOMPARE(box.kind, QStringLiteral("message"));
    QCOMPARE(box.text, QStringLiteral("The log viewer could not be started:\r\n") +
                           QDir::toNativeSeparators(missing));
    QCOMPARE(box.title, QString(Product::caption));
    // The receive side waits while the box is open, as around every box.
    QVERIFY(box.held);
}

QTEST_MAIN(TestStartFromMessenger)
#include "test_startfrommessenger.moc"
