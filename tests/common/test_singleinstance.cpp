// The single-instance lock: a running copy blocks a second one of the same program, other
// programs are not blocked, and neither an orderly exit nor a crash leaves a lock that
// stops the next start. The "first copy" is a child process, as in real use.
#include "common/runtimefolder.h"
#include "common/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const QString kProgram = QStringLiteral("vtmessenger");
}

class TestSingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void runningCopyBlocksSecond();
    void otherProgramNotBlocked();
    void orderlyExitFreesLock();
    void crashedCopyDoesNotBlock();
    void oldLockOfLiveCopyStillBlocks();
    void sameProcessSecondObjectBlocked();
    void unusableFolderLetsStartGoOn();
    void filesPlantedByAnotherUserDoNotBlock();
    void fallbackFolderOpenToOthersIsNotUsed();

private:
    // Starts a child that takes the lock for `name` and holds it until its input closes.
    bool startHolder(const QString &name = kProgram);

    QTemporaryDir *dir_ = nullptr;
    QProcess *holder_ = nullptr;
};

void TestSingleInstance::init()
{
    dir_ = new QTemporaryDir;
    QVERIFY(dir_->isValid());
    holder_ = new QProcess;
}

void TestSingleInstance::cleanup()
{
    if (holder_->state() != QProcess::NotRunning) {
        holder_->kill();
        holder_->waitForFinished(5000);
    }
    delete holder_;
    delete dir_;
}

bool TestSingleInstance::startHolder(const QString &name)
{
    holder_->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--hold"), name, dir_->path()});
    if (!holder_->waitForStarted(5000) || !holder_->waitForReadyRead(5000))
        return false;
    return holder_->readLine().trimmed() == "Acquired";
}

void TestSingleInstance::runningCopyBlocksSecond()
{
    QVERIFY(startHolder());
    SingleInstance second(kProgram, dir_->path());
    QCOMPARE(second.acquire(), SingleInstance::Status::AlreadyRunning);
    // Asking again does not change the answer while the first copy runs.
    QCOMPARE(second.acquire(), SingleInstance::Status::AlreadyRunning);
}

void TestSingleInstance::otherProgramNotBlocked()
{
    QVERIFY(startHolder());
    SingleInstance viewer(QStringLiteral("vtlogviewer"), dir_->path());
    QCOMPARE(viewer.acquire(), SingleInstance::Status::Acquired);
}

void TestSingleInstance::orderlyExitFreesLock()
{
    QVERIFY(startHolder());
    holder_->closeWriteChannel();
    QVERIFY(holder_->waitForFinished(5000));
    QCOMPARE(holder_->exitCode(), 0);
    QVERIFY(!QFile::exists(dir_->filePath(kProgram + QStringLiteral(".lock"))));
    SingleInstance next(kProgram, dir_->path());
    QCOMPARE(next.acquire(), SingleInstance::Status::Acquired);
}

void TestSingleInstance::crashedCopyDoesNotBlock()
{
    QVERIFY(startHolder());
    holder_->kill(); // no chance to remove its lock
    QVERIFY(holder_->waitForFinished(5000));
    QVERIFY(QFile::exists(dir_->filePath(kProgram + QStringLiteral(".lock"))));

    SingleInstance next(kProgram, dir_->path());
    QCOMPARE(next.acquire(), SingleInstance::Status::Acquired);
    // And the new copy now blocks the one after it.
    SingleInstance third(kProgram, dir_->path());
    QCOMPARE(third.acquire(), SingleInstance::Status::AlreadyRunning);
}

void TestSingleInstance::oldLockOfLiveCopyStillBlocks()
{
    // A copy that has run for days holds a lock file that was written long ago.
    QVERIFY(startHolder());
    QFile lock(dir_->filePath(kProgram + QStringLiteral(".lock")));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-3),
                             QFileDevice::FileModificationTime));
    lock.close();
    SingleInstance second(kProgram, dir_->path());
    QCOMPARE(second.acquire(), SingleInstance::Status::AlreadyRunning);
}

void TestSingleInstance::sameProcessSecondObjectBlocked()
{
    SingleInstance first(kProgram, dir_->path());
    QCOMPARE(first.acquire(), SingleInstance::Status::Acquired);
    QCOMPARE(first.acquire(), SingleInstance::Status::Acquired);
    SingleInstance second(kProgram, dir_->path());
    QCOMPARE(second.acquire(), SingleInstance::Status::AlreadyRunning);
}

void TestSingleInstance::unusableFolderLetsStartGoOn()
{
    // The "folder" is a file, so no lock can be made in it.
    const QString file = dir_->filePath(QStringLiteral("not-a-folder"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    SingleInstance instance(kProgram, file);
    QCOMPARE(instance.acquire(), SingleInstance::Status::Unavailable);
    QVERIFY(!instance.errorString().isEmpty());
}

namespace
{
// The environment of a job without a desktop session: no XDG_RUNTIME_DIR, a shared temporary
// folder like /tmp (`shared`), this user's home (`home`). Put back when it goes.
struct NoSession {
    QByteArray saved[4];
    const char *names[4] = {"XDG_RUNTIME_DIR", "TMPDIR", "HOME", "XDG_CACHE_HOME"};
    NoSession(const QString &shared, const QString &home)
    {
        for (int i = 0; i < 4; ++i)
            saved[i] = qgetenv(names[i]);
        qunsetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_CACHE_HOME");
        qputenv("TMPDIR", QFile::encodeName(shared));
        qputenv("HOME", QFile::encodeName(home));
    }
    ~NoSession()
    {
        for (int i = 0; i < 4; ++i) {
            if (saved[i].isNull())
                qunsetenv(names[i]);
            else
                qputenv(names[i], saved[i]);
        }
    }
};

// A process of the user "nobody" that plants, in the shared folder, a live lock of the
// program and a "runtime-<this user>" folder of its own, and stays alive until `release`
// is closed. Gives its process id, or -1.
pid_t plantAsNobody(const QString &shared, int release[2])
{
    int ready[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0)
        return -1;
    const QString runtime =
        shared + QStringLiteral("/runtime-") +
        QString::fromLocal8Bit(qgetenv("USER").isEmpty() ? "root" : qgetenv("USER"));
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(1);
        QLockFile lock(shared + QStringLiteral("/vtmessenger.lock"));
        const bool planted =
            lock.tryLock(0) && ::mkdir(QFile::encodeName(runtime).constData(), 0700) == 0;
        const char answer = planted ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        char byte;
        while (::read(release[0], &byte, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char answer = 'n';
    (void)!::read(ready[0], &answer, 1);
    ::close(ready[0]);
    return answer == 'y' ? child : -1;
}
} // namespace

// Without a desktop session the lock used to go to the temporary folder every user shares:
// another user who planted a live lock there kept this user's copy from ever starting, and a
// planted "runtime-<user>" folder left it without a private folder. The lock now lives in a
// folder of this user's own.
void TestSingleInstance::filesPlantedByAnotherUserDoNotBlock()
{
    if (::geteuid() != 0)
        QSKIP("playing another user needs root");
    const QString shared = dir_->filePath(QStringLiteral("tmp"));
    const QString home = dir_->filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(shared) && QDir().mkpath(home));
    QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
    QVERIFY(::chmod(QFile::encodeName(home).constData(), 0700) == 0);
    const NoSession session(shared, home);
    int release[2] = {-1, -1};
    const pid_t planter = plantAsNobody(shared, release);
    QVERIFY2(planter > 0, "the other user could not plant its files");

    SingleInstance instance(kProgram);
    const SingleInstance::Status status = instance.acquire();
    const QString folder = QFileInfo(instance.lockFilePath()).absolutePath();
    ::close(release[1]);
    ::waitpid(planter, nullptr, 0);
    QCOMPARE(status, SingleInstance::Status::Acquired);
    QVERIFY2(!folder.startsWith(shared), qPrintable(folder));
    QCOMPARE(RuntimeFolder::path(), folder);
    QCOMPARE(RuntimeFolder::privacyProblem(folder), QString());
}

// The own folder is checked as the control channel's is: opened to others, it is not used
// (the start then goes on unguarded rather than trusting it).
void TestSingleInstance::fallbackFolderOpenToOthersIsNotUsed()
{
    const QString home = dir_->filePath(QStringLiteral("home"));
    const QString shared = dir_->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(shared) && QDir().mkpath(home));
    const NoSession session(shared, home);
    const QString folder = RuntimeFolder::path();
    if (!folder.startsWith(home))
        QSKIP("this user has a private /run/user folder");
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
    QString problem;
    QCOMPARE(RuntimeFolder::path(&problem), QString());
    QVERIFY2(problem.contains(QStringLiteral("open to other users")), qPrintable(problem));
    SingleInstance instance(kProgram);
    QCOMPARE(instance.acquire(), SingleInstance::Status::Unavailable);
    QVERIFY(!instance.errorString().isEmpty());
}

int main(int argc, char *argv[])
{
    // Child mode: take the lock, say so, and hold it until the standard input closes.
    if (argc == 4 && qstrcmp(argv[1], "--hold") == 0) {
        SingleInstance instance(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        const SingleInstance::Status status = instance.acquire();
        std::printf("%s\n", status == SingleInstance::Status::Acquired ? "Acquired" : "Refused");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_singleinstance.moc"
