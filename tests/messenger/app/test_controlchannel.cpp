// The control channel on a real local socket in a private folder: a request is answered and
// the connection closed; broken, oversized and silent connections get an error and are
// closed while the channel goes on; the folder and the socket are this user's alone, and a
// process of another user cannot get an answer even where the modes would let it in; a flood
// of requests leaves nothing behind; a channel at rest holds no timer.
#include "messenger/app/controlchannel.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Writes `bytes` and reads until the channel closes the connection.
QByteArray ask(const QString &path, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(5000))
        return QByteArrayLiteral("no connection: ") + socket.errorString().toUtf8();
    QByteArray answer;
    QObject::connect(&socket, &QLocalSocket::readyRead, &socket,
                     [&] { answer += socket.readAll(); });
    QSignalSpy closed(&socket, &QLocalSocket::disconnected);
    socket.write(bytes);
    if (socket.state() != QLocalSocket::UnconnectedState)
        closed.wait(10000);
    return answer + socket.readAll();
}

const QByteArray kRaise = QByteArrayLiteral("VTMSG/1 raise\n");

// The timers that `object` and its children hold on the event loop.
int timersOf(QObject &object)
{
    QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
    int timers = int(loop->registeredTimers(&object).size());
    for (QObject *child : object.findChildren<QObject *>())
        timers += int(loop->registeredTimers(child).size());
    return timers;
}

// A client that connects, writes `request` (if any) and then never reads: its descriptor.
int connectWithoutReading(const QByteArray &path, const QByteArray &request = QByteArray())
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(),
                std::min(sizeof address.sun_path - 1, std::size_t(path.size())));
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    if (!request.isEmpty() &&
        ::write(fd, request.constData(), std::size_t(request.size())) != request.size()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The result of a process of user `nobody` that asks the channel: how far it got.
enum OtherUser {
    NoSwitch = 10,
    NotLetIn = 20,
    ConnectFailed = 21,
    Refused = 30,
    Answered = 31,
    Other = 32
};

int askAsNobody(const QByteArray &path)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here on.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(NoSwitch);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(),
                    std::min(sizeof address.sun_path - 1, std::size_t(path.size())));
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            ::_exit(errno == EACCES ? NotLetIn : ConnectFailed);
        const ssize_t written = ::write(fd, kRaise.constData(), std::size_t(kRaise.size()));
        static_cast<void>(written);
        char answer[64] = {};
        std::size_t got = 0;
        ssize_t n = 0;
        while (got < sizeof answer - 1 &&
               (n = ::read(fd, answer + got, sizeof answer - 1 - got)) > 0)
            got += std::size_t(n);
        ::_exit(std::strncmp(answer, "error\t", 6) == 0 ? Refused
                : std::strncmp(answer, "ok", 2) == 0    ? Answered
                                                        : Other);
    }
    int status = 0;
    // The channel must keep answering while the other process waits.
    const bool ended =
        QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 20000);
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

class TestControlChannel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ControlChannel> channel;
    int raised = 0;

private Q_SLOTS:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        raised = 0;
        channel = std::make_unique<ControlChannel>(
            [this](const ControlRequest &request) {
                if (request.command == ControlRequest::Command::Raise)
                    ++raised;
                return ControlReply::ok(QStringLiteral("done"));
            },
            dir->path());
    }
    void cleanup()
    {
        channel.reset();
        dir.reset();
    }

    void answersAndCloses()
    {
        QVERIFY2(channel->listen(), qPrintable(channel->errorString()));
        QCOMPARE(ask(channel->path(), kRaise), QByteArray("ok\tdone\n"));
        QCOMPARE(raised, 1);
        // A second line on the same connection is never read.
        QCOMPARE(ask(channel->path(), kRaise + kRaise), QByteArray("ok\tdone\n"));
        QCOMPARE(raised, 2);
    }

    void badRequestsGetAnErrorAndTheChannelGoesOn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a request") << QByteArray("hello\n");
        QTest::newRow("broken value") << QByteArray("VTMSG/1 send all text=%ZZ\n");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01\r\n", 6);
        QTest::newRow("too long, no line end") << QByteArray(ControlRequest::MaxLineBytes + 1, 'a');
        QTest::newRow("too long before the line end")
            << QByteArray(QByteArray(ControlRequest::MaxLineBytes + 10, 'a') + '\n');
    }
    void badRequestsGetAnErrorAndTheChannelGoesOn()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(channel->listen());
        const QByteArray answer = ask(channel->path(), bytes);
        QVERIFY2(answer.startsWith("error\t2\t"), answer.constData());
        QCOMPARE(answer.count('\n'), 1);
        QCOMPARE(raised, 0);
        QCOMPARE(ask(channel->path(), kRaise), QByteArray("ok\tdone\n"));
    }

    void silentConnectionIsDropped()
    {
        channel->setIdleTimeout(50);
        QVERIFY(channel->listen());
        const QByteArray answer = ask(channel->path(), QByteArray("VTMSG/1 rai"));
        QVERIFY2(answer.startsWith("error\t2\t"), answer.constData());
        QCOMPARE(channel->reading(), std::size_t(0));
    }

    void socketIsThisUsersAlone()
    {
        QVERIFY(channel->listen());
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(channel->path()).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        QCOMPARE(info.st_uid, ::geteuid());
        QCOMPARE(int(info.st_mode & (S_IRWXG | S_IRWXO)), 0);
    }

    void folderOpenToOthersIsNotUsed()
    {
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther);
        QVERIFY(!channel->listen());
        QVERIFY2(channel->errorString().contains(QStringLiteral("open to other users")),
                 qPrintable(channel->errorString()));
        QVERIFY(!QFile::exists(channel->path()));
    }

    // What a copy that crashed leaves does not keep the next one from listening.
    void leftoverSocketIsReplaced()
    {
        QFile leftover(channel->path());
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        QVERIFY2(channel->listen(), qPrintable(channel->errorString()));
        QCOMPARE(ask(channel->path(), kRaise), QByteArray("ok\tdone\n"));
    }

    void anotherUserIsRefused()
    {
        if (::geteuid() != 0)
            QSKIP("switching to another user needs root");
        QVERIFY(channel->listen());
        const QByteArray path = QFile::encodeName(channel->path());
        // As made, the folder does not let the other user in at all.
        QCOMPARE(askAsNobody(path), int(NotLetIn));
        // Should the modes be opened by mistake, the channel still asks who is calling.
        QVERIFY(::chmod(QFile::encodeName(dir->path()).constData(), 0711) == 0);
        QVERIFY(::chmod(path.constData(), 0666) == 0);
        QCOMPARE(askAsNobody(path), int(Refused));
        QCOMPARE(raised, 0);
        QCOMPARE(ask(channel->path(), kRaise), QByteArray("ok\tdone\n"));
    }

    // A cron job has no XDG_RUNTIME_DIR: it still finds the copy of the desktop session.
    void runtimeFolderOfAJobWithoutSession()
    {
        const QString session = QStringLiteral("/run/user/") + QString::number(::geteuid());
        if (!QFileInfo(session).isDir() || !ControlChannel::privacyProblem(session).isEmpty())
            QSKIP("this user has no private /run/user folder here");
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
        const QString folder = ControlChannel::runtimeFolder();
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(folder, session);
        QCOMPARE(ControlChannel::runtimeFolder(dir->path()), dir->path());
    }

    // Clients of the same user that ask for a large answer and never read it: every open
    // connection counts against the bound, the answers waiting are bounded in bytes, and a
    // connection whose answer is not taken is dropped, so the channel serves again.
    void clientsThatNeverReadAreBounded()
    {
        const QByteArray large = QByteArray(3 * 1024 * 1024, 'x') + "\nok\tlisted\n";
        channel = std::make_unique<ControlChannel>([&](const ControlRequest &) { return large; },
                                                   dir->path());
        channel->setAnswerTimeout(300);
        QVERIFY(channel->listen());
        const QByteArray path = QFile::encodeName(channel->path());
        QList<int> clients;
        int mostOpen = 0;
        for (int i = 0; i < 40; ++i) {
            const int fd = connectWithoutReading(path, QByteArrayLiteral("VTMSG/1 list\n"));
            QVERIFY(fd >= 0);
            clients << fd;
            const quint64 before = channel->answered();
            QTRY_VERIFY_WITH_TIMEOUT(channel->answered() > before, 10000);
            mostOpen = std::max(mostOpen, channel->connections());
        }
        QVERIFY2(mostOpen <= ControlChannel::MaxConnections, qPrintable(QString::number(mostOpen)));
        // The stuck answers go; a client that reads is answered in full.
        QTRY_COMPARE_WITH_TIMEOUT(channel->connections(), 0, 20000);
        for (const int fd : std::as_const(clients))
            ::close(fd);
        QVERIFY(ask(channel->path(), kRaise).endsWith("ok\tlisted\n"));
    }

    // Out of descriptors, Qt closes the listening socket and removes its file; a cleaner may
    // remove the file too. Either way the channel makes it again and serves.
    void lostSocketIsMadeAgain()
    {
        QVERIFY(channel->listen());
        const QByteArray path = QFile::encodeName(channel->path());
        // No descriptor is left for the channel's accept.
        QList<int> clients;
        for (int i = 0; i < 3; ++i)
            clients << connectWithoutReading(path);
        QVERIFY(!clients.contains(-1));
        rlimit saved = {};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &saved) == 0);
        const int lowest = ::dup(0);
        QVERIFY(lowest >= 0);
        ::close(lowest);
        rlimit tight = saved;
        tight.rlim_cur = rlim_t(lowest);
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &tight) == 0);
        // The file goes with the socket; the channel may make it again at once, with the
        // descriptor the closed socket gave back.
        const bool lost = QTest::qWaitFor(
            [&] { return !QFile::exists(channel->path()) || channel->relistened() > 0; }, 10000);
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &saved) == 0);
        QVERIFY(lost);
        for (const int fd : std::as_const(clients))
            ::close(fd);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(channel->path()), 20000);
        QCOMPARE(ask(channel->path(), kRaise), QByteArray("ok\tdone\n"));

        QVERIFY(QFile::remove(channel->path()));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(channel->path()), 20000);
        QCOMPARE(ask(channel->path(), kRaise), QByteArray("ok\tdone\n"));
        QCOMPARE(channel->relistened(), 2);
    }

    // A copy that nobody asks must not wake up: the socket is watched, not looked at every
    // so often, and the sweep of slow connections ends with the last of them.
    void restingChannelHoldsNoTimer()
    {
        channel->setIdleTimeout(200);
        QVERIFY(channel->listen());
        QCOMPARE(timersOf(*channel), 0);
        const int silent = connectWithoutReading(QFile::encodeName(channel->path()));
        QVERIFY(silent >= 0);
        QCOMPARE(ask(channel->path(), kRaise), QByteArray("ok\tdone\n"));
        QTRY_COMPARE_WITH_TIMEOUT(channel->reading(), std::size_t(0), 20000);
        ::close(silent);
        QTRY_COMPARE_WITH_TIMEOUT(timersOf(*channel), 0, 20000);
        // Still listening once everything went quiet.
        QCOMPARE(ask(channel->path(), kRaise), QByteArray("ok\tdone\n"));
    }

    // 10,000 requests, one in ten broken: every one answered, no connection left behind.
    void floodLeavesNothingBehind()
    {
        QVERIFY(channel->listen());
        const int requests = 10000;
        int answeredOk = 0;
        for (int i = 0; i < requests; ++i) {
            const QByteArray answer =
                ask(channel->path(), i % 10 == 9 ? QByteArray("VTMSG/1 \x01\n") : kRaise);
            if (answer == "ok\tdone\n")
                ++answeredOk;
            else
                QVERIFY2(answer.startsWith("error\t2\t"), answer.constData());
        }
        QCOMPARE(answeredOk, requests - requests / 10);
        QCOMPARE(channel->answered(), quint64(requests));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(channel->reading(), std::size_t(0));
        QCOMPARE(channel->connections(), 0);
    }
};

QTEST_GUILESS_MAIN(TestControlChannel)
#include "test_controlchannel.moc"
