// "Check for Updates" against a small HTTP server on the loopback address: the version
// arithmetic and the exact offer, the what's-new block, a server that is down, one that
// never answers, a version file that is no version, answers larger than a file can be,
// redirects, and Yes ending for the installer with this run's history saved and no sign-off.
#include "messenger/app/messenger.h"
#include "messenger/app/updatecheck.h"
#include "tests/support/sessionfixture.h"

#include <QHash>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
using namespace TestSupport::FromMeAtPc1;
const QString kDashes(72, QLatin1Char('-'));

QString own()
{
    return QStringLiteral("%1.%2.%3")
        .arg(VT_VERSION_MAJOR)
        .arg(VT_VERSION_MINOR)
        .arg(VT_VERSION_PATCH);
}

// Answers GET requests from a table of paths; a path not in it gets 404. A silent server
// takes the connection and never answers.
class HttpServer final : public QObject
{
public:
    struct Page {
        Page(int code = 200, const QByteArray &bytes = QByteArray()) : status(code), body(bytes) {}
        int status;
        QByteArray body;
        QByteArray location; // a redirect's target
        // Without a length the body runs to the end of the connection; a page that is held
        // keeps the connection open after its body, so the answer never ends.
        bool withLength = true;
        bool held = false;
        qint64 declaredLength = -1; // a Content-Length other than the body's
    };
    QHash<QString, Page> pages;
    QStringList requested;
    bool silent = false;
    QStringList silentPaths; // these alone are never answered

    explicit HttpServer(const QHostAddress &address = QHostAddress::LocalHost)
    {
        QVERIFY(server_.listen(address));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }
    QString url() const
    {
        return QStringLiteral("http://%1:%2")
            .arg(server_.serverAddress().toString())
            .arg(server_.serverPort());
    }

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &request = buffers_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        requested << QString::fromLatin1(words.value(1));
        if (silent || silentPaths.contains(QString::fromLatin1(words.value(1))))
            return;
        const Page page = pages.value(QString::fromLatin1(words.value(1)), Page(404, "missing"));
        QByteArray head = "HTTP/1.1 " + QByteArray::number(page.status) +
                          (page.status == 200   ? " OK"
                           : page.status == 404 ? " Not Found"
                                                : " Moved") +
                          "\r\nContent-Type: text/html\r\n";
        if (!page.location.isEmpty())
            head += "Location: " + page.location + "\r\n";
        if (page.withLength)
            head += "Content-Length: " +
                    QByteArray::number(page.declaredLength >= 0 ? page.declaredLength
                                                                : page.body.size()) +
                    "\r\n";
        socket->write(head + "Connection: close\r\n\r\n" + page.body);
        if (!page.held)
            socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket *, QByteArray> buffers_;
};
} // namespace

using TestSupport::ScriptedPrompter;

class TestUpdateCheck final : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::SessionFixture<ScriptedPrompter>> f;
    std::unique_ptr<UpdateCheck> check;
    std::unique_ptr<HttpServer> server;
    QList<QUrl> opened;
    QList<bool> busy;

    void serve(const QByteArray &version, int whatsNewStatus, const QByteArray &whatsNew)
    {
        server->pages.insert(UpdateCheck::versionPath, {200, version});
        if (whatsNewStatus)
            server->pages.insert(UpdateCheck::whatsNewPath, {whatsNewStatus, whatsNew});
    }

    // The check of the session with `config`, its requests noted in `opened` and `busy`.
    void makeCheck(const UpdateCheck::Config &config)
    {
        check = std::make_unique<UpdateCheck>(f->session, config);
        connect(check.get(), &UpdateCheck::openUrlRequested, this,
                [this](const QUrl &url) { opened << url; });
        connect(check.get(), &UpdateCheck::busyChanged, this, [this](bool on) { busy << on; });
    }
    // The same with one setting changed.
    template <class T> void remakeCheck(T UpdateCheck::Config::*setting, const T &value)
    {
        UpdateCheck::Config config = check->config();
        config.*setting = value;
        makeCheck(config);
    }

    // Runs the check to its end.
    void runCheck()
    {
        QSignalSpy over(check.get(), &UpdateCheck::finished);
        check->checkForUpdates();
        QVERIFY(check->running());
        QVERIFY(over.wait(20000));
        QVERIFY(!check->running());
        QCOMPARE(busy, (QList<bool>{true, false}));
    }

private Q_SLOTS:
    void init()
    {
        REQUIRE_PRIVATE_NETWORK();
        f = std::make_unique<TestSupport::SessionFixture<ScriptedPrompter>>(TestSupport::kMeAtPc1);
        QVERIFY(f->dir.isValid());
        TestSupport::isolateUser(f->dir.path());
        f->session.options().displayName = QStringLiteral("ME");
        server = std::make_unique<HttpServer>();
        UpdateCheck::Config config = UpdateCheck::defaultConfig();
        config.host = server->url();
        makeCheck(config);
        opened.clear();
        busy.clear();
    }

    void cleanup()
    {
        check.reset();
        server.reset();
        f.reset();
    }

    void outcome_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<int>("whatsNewStatus"); // 0: no such file on the host
        QTest::addColumn<QByteArray>("whatsNew");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");

        const QString latest = QStringLiteral("Vantrell Messenger v") + own() +
                               QStringLiteral("\nThis is the latest Version.");
        const QString failed =
            QStringLiteral("Unable to connect to Server at this Time.\nTry again later.");
        const QString tail = QStringLiteral("\n\n(Note: This version will close before "
                                            "installing a newer version)\n\nWould you like to "
                                            "download now?");
        auto offer = [&](const QString &version, const QString &block) {
            return QStringLiteral("This is version ") + own() +
                   QStringLiteral("\nAn UPDATED version (") + version +
                   QStringLiteral(") is available!\n") + block + tail;
        };
        const QByteArray nextRevision =
            QString(own())
                .replace(QRegularExpression("\\d+$"), QString::number(VT_VERSION_PATCH + 1))
                .toLatin1();
        const QString next = QString::fromLatin1(nextRevision);

        QTest::newRow("next revision, comment after ~")
            << nextRevision + "~fixes the tray icon" << 200
            << QByteArray("Faster start~Fewer crashes") << "question"
            << offer(next, QStringLiteral("\n") + kDashes +
                               QStringLiteral("\nWhat's NEW in version ") + next +
                               QStringLiteral("?\n\nFaster start\nFewer crashes\n") + kDashes);
        QTest::newRow("this version")
            << own().toLatin1() << 200 << QByteArray("x") << "message" << latest;
        QTest::newRow("older version")
            << QByteArray("1.4.999") << 200 << QByteArray("x") << "message" << latest;
        // 0.99.999 gives 99999, below 1.5.1's 105001, though each later part is larger.
        QTest::newRow("older major, larger parts")
            << QByteArray("0.99.999") << 200 << QByteArray() << "message" << latest;
        QTest::newRow("newer major") << QByteArray("2.0.0") << 200 << QByteArray() << "question"
                                     << offer(QStringLiteral("2.0.0"), QString());
        QTest::newRow("no what's-new file")
            << QByteArray("2.0.0") << 0 << QByteArray() << "question"
            << offer(QStringLiteral("2.0.0"), QString());
        QTest::newRow("what's-new of line ends only")
            << QByteArray("2.0.0") << 200 << QByteArray("\r\n") << "question"
            << offer(QStringLiteral("2.0.0"), QString());
        // Each part's leading number counts; the text is offered as written.
        QTest::newRow("file with a line end, words after the revision")
            << QByteArray("1.6.0 beta\r\n") << 200 << QByteArray() << "question"
            << offer(QStringLiteral("1.6.0 beta"), QString());
        QTest::newRow("Windows-1252 in what's new")
            << QByteArray("3.0.0") << 200 << QByteArray("Caf\xe9 menu") << "question"
            << offer(QStringLiteral("3.0.0"), QStringLiteral("\n") + kDashes +
                                                  QStringLiteral("\nWhat's NEW in version "
                                                                 "3.0.0?\n\nCaf\u00e9 menu\n") +
                                                  kDashes);
        QTest::newRow("a web page, not a version")
            << QByteArray("<html><body>Log in to the network</body></html>") << 200 << QByteArray()
            << "message" << failed;
        QTest::newRow("only one dot")
            << QByteArray("9.9") << 200 << QByteArray() << "message" << failed;
        QTest::newRow("empty version file")
            << QByteArray() << 200 << QByteArray() << "message" << failed;
    }

    void outcome()
    {
        QFETCH(QByteArray, version);
        QFETCH(int, whatsNewStatus);
        QFETCH(QByteArray, whatsNew);
        QFETCH(QString, kind);
        QFETCH(QString, text);

        // The offers above carry the Windows installer's note; the software installer's
        // note is checked with its Yes below.
        remakeCheck(&UpdateCheck::Config::installer, UpdateCheck::Installer::WindowsInstaller);
        serve(version, whatsNewStatus, whatsNew);
        runCheck();
        QCOMPARE(server->requested, (QStringList{"/sw/vtmversion.htm", "/sw/vtmwhatsnew.htm"}));
        QCOMPARE(f->prompter.boxes.size(), 1);
        const ScriptedPrompter::Box box = f->prompter.boxes.first();
        QCOMPARE(box.kind, kind);
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, QStringLiteral("Vantrell Messenger Updater"));
        QVERIFY(box.held);
        QVERIFY(!f->session.receiveQueue().boxOpen());
        // No (the prompter's answer) ends nothing.
        QVERIFY(opened.isEmpty());
    }

    void versionFileMissing()
    {
        runCheck();
        QCOMPARE(server->requested, QStringList{"/sw/vtmversion.htm"});
        QCOMPARE(f->prompter.messages(), QStringList{UpdateCheck::failureMessage()});
    }

    void serverDown()
    {
        const QString url = server->url();
        server.reset();
        remakeCheck(&UpdateCheck::Config::host, url);
        runCheck();
        QCOMPARE(f->prompter.messages(), QStringList{UpdateCheck::failureMessage()});
        QVERIFY(f->prompter.boxes.first().held);
    }

    // A host that takes the connection and never answers: the time-out ends the wait, for
    // the version file and for the what's-new file alike.
    void serverNeverAnswers_data()
    {
        QTest::addColumn<bool>("versionAnswers");
        QTest::newRow("version file") << false;
        QTest::newRow("what's-new file") << true;
    }
    void serverNeverAnswers()
    {
        QFETCH(bool, versionAnswers);
        remakeCheck(&UpdateCheck::Config::timeoutMs, 300);
        if (versionAnswers) {
            serve("7.0.0", 200, "never seen");
            server->silentPaths << UpdateCheck::whatsNewPath;
        } else {
            server->silent = true;
        }
        runCheck();
        QCOMPARE(f->prompter.boxes.size(), 1);
        if (versionAnswers) {
            QCOMPARE(f->prompter.boxes.first().kind, QStringLiteral("question"));
            QVERIFY(!f->prompter.boxes.first().text.contains(kDashes));
        } else {
            QCOMPARE(f->prompter.messages(), QStringList{UpdateCheck::failureMessage()});
        }
    }

    // An answer larger than its file can be is a failed download, found while it arrives:
    // the check ends without waiting for the rest (here never sent) or the time-out. A
    // version file that fails is reported; a what's-new file that fails counts as empty.
    void oversizedAnswer_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("withLength");
        QTest::addColumn<qint64>("declaredLength");
        QTest::addColumn<bool>("held");

        const QByteArray version = "99.0.0" + QByteArray(1024, ' ');
        const QByteArray whatsNew = "All new~" + QByteArray(64 * 1024, 'x');
        const QString versionPath = UpdateCheck::versionPath;
        const QString whatsNewPath = UpdateCheck::whatsNewPath;
        QTest::newRow("version file, blanks after the number")
            << versionPath << version << true << qint64(-1) << false;
        QTest::newRow("version file, no length, never ends")
            << versionPath << version << false << qint64(-1) << true;
        QTest::newRow("version file, a length of gigabytes, never ends")
            << versionPath << QByteArray("99.0.0") << true << qint64(4) * 1024 * 1024 * 1024
            << true;
        QTest::newRow("what's-new file one byte too long")
            << whatsNewPath << whatsNew.left(UpdateCheck::whatsNewLimit + 1) << true << qint64(-1)
            << false;
        QTest::newRow("what's-new file, no length, never ends")
            << whatsNewPath << whatsNew << false << qint64(-1) << true;
    }
    void oversizedAnswer()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(bool, withLength);
        QFETCH(qint64, declaredLength);
        QFETCH(bool, held);

        serve("99.0.0", 200, "All new");
        HttpServer::Page page;
        page.body = body;
        page.withLength = withLength;
        page.declaredLength = declaredLength;
        page.held = held;
        server->pages.insert(path, page);
        // Only the limit can end these downloads.
        remakeCheck(&UpdateCheck::Config::timeoutMs, 10 * 60 * 1000);
        runCheck();
        QCOMPARE(f->prompter.boxes.size(), 1);
        if (path == UpdateCheck::versionPath) {
            QCOMPARE(f->prompter.messages(), QStringList{UpdateCheck::failureMessage()});
        } else {
            QCOMPARE(f->prompter.boxes.first().kind, QStringLiteral("question"));
            QVERIFY(!f->prompter.boxes.first().text.contains(kDashes));
            QVERIFY(check->whatsNew().isEmpty());
        }
    }

    // A server that sends an endless version file as fast as the connection takes it, from a
    // thread of its own (a fast host): Qt's network thread read ahead of the check, which
    // reached 146 MB before it aborted. What the host gets to send stays bounded.
    void endlessBodyIsNotReadAhead()
    {
        const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        QVERIFY(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(::listen(listener, 4) == 0);
        QVERIFY(::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &size) == 0);
        std::atomic<qint64> sent{0};
        std::thread host([listener, &sent] {
            const int fd = ::accept(listener, nullptr, nullptr);
            char request[4096];
            if (fd < 0 || ::read(fd, request, sizeof request) <= 0)
                return;
            const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                                    "Connection: close\r\n\r\n99.0.0";
            (void)!::write(fd, head.constData(), std::size_t(head.size()));
            const QByteArray chunk(64 * 1024, ' ');
            ssize_t n = 0;
            while ((n = ::send(fd, chunk.constData(), std::size_t(chunk.size()), MSG_NOSIGNAL)) > 0)
                sent += n;
            ::close(fd);
        });
        UpdateCheck::Config config = check->config();
        config.host = QStringLiteral("http://127.0.0.1:%1").arg(ntohs(address.sin_port));
        config.timeoutMs = 10 * 60 * 1000;
        makeCheck(config);
        runCheck();
        ::shutdown(listener, SHUT_RDWR);
        host.join();
        ::close(listener);
        QCOMPARE(f->prompter.messages(), QStringList{UpdateCheck::failureMessage()});
        qInfo("the endless host got %lld bytes out", static_cast<long long>(sent.load()));
        // The limit and what the system's buffers of one connection hold.
        QVERIFY2(sent.load() < qint64(32) * 1024 * 1024, qPrintable(QString::number(sent.load())));
    }

    // The largest answers still taken whole.
    void answersAtTheLimit()
    {
        const QByteArray version = "99.0.0" + QByteArray(UpdateCheck::versionLimit - 6, ' ');
        const QByteArray whatsNew =
            "All new" + QByteArray(UpdateCheck::whatsNewLimit - 8, '~') + "!";
        serve(version, 200, whatsNew);
        runCheck();
        QCOMPARE(f->prompter.boxes.size(), 1);
        QCOMPARE(f->prompter.boxes.first().kind, QStringLiteral("question"));
        QCOMPARE(check->whatsNew(), QString::fromLatin1(whatsNew));
    }

    // Redirects are followed on the vendor's host only, and only to http or https: the texts
    // are offered as the vendor's, and the installer is always fetched from that host.
    void redirect_data()
    {
        QTest::addColumn<QByteArray>("location"); // "OTHER" stands for the other host's address
        QTest::addColumn<bool>("followed");
        QTest::newRow("same host, another path") << QByteArray("/sw/moved.htm") << true;
        QTest::newRow("same host, full address") << QByteArray("SAME/sw/moved.htm") << true;
        QTest::newRow("another host") << QByteArray("OTHER/sw/moved.htm") << false;
        QTest::newRow("a local file") << QByteArray("file:///etc/hostname") << false;
        QTest::newRow("ftp") << QByteArray("ftp://127.0.0.1/sw/vtmversion.htm") << false;
    }
    void redirect()
    {
        QFETCH(QByteArray, location);
        QFETCH(bool, followed);

        HttpServer other(QHostAddress(QStringLiteral("127.0.0.2")));
        other.pages.insert(QStringLiteral("/sw/moved.htm"), {200, "99.0.0"});
        location.replace("OTHER", other.url().toLatin1()).replace("SAME", server->url().toLatin1());
        HttpServer::Page moved;
        moved.status = 302;
        moved.location = location;
        server->pages.insert(UpdateCheck::versionPath, moved);
        server->pages.insert(QStringLiteral("/sw/moved.htm"), {200, "99.0.0"});
        runCheck();
        QCOMPARE(f->prompter.boxes.size(), 1);
        QVERIFY(other.requested.isEmpty());
        if (followed) {
            QCOMPARE(f->prompter.boxes.first().kind, QStringLiteral("question"));
            QVERIFY(server->requested.contains(QStringLiteral("/sw/moved.htm")));
        } else {
            QCOMPARE(f->prompter.messages(), QStringList{UpdateCheck::failureMessage()});
        }
    }

    // A host that is no web host is not asked at all.
    void hostOtherThanHttp()
    {
        QVERIFY(QDir(f->dir.path()).mkpath(QStringLiteral("sw")));
        QFile version(f->dir.filePath(QStringLiteral("sw/vtmversion.htm")));
        QVERIFY(version.open(QIODevice::WriteOnly));
        QVERIFY(version.write("99.0.0") == 6);
        version.close();
        remakeCheck(&UpdateCheck::Config::host, QUrl::fromLocalFile(f->dir.path()).toString());
        runCheck();
        QCOMPARE(f->prompter.messages(), QStringList{UpdateCheck::failureMessage()});
    }

    // A second request while one runs is not a second check.
    void secondRequestWhileRunning()
    {
        server->silent = true;
        remakeCheck(&UpdateCheck::Config::timeoutMs, 300);
        QSignalSpy over(check.get(), &UpdateCheck::finished);
        check->checkForUpdates();
        check->checkForUpdates();
        QVERIFY(over.wait(20000));
        QCOMPARE(over.size(), 1);
        QCOMPARE(f->prompter.boxes.size(), 1);
        QCOMPARE(busy, (QList<bool>{true, false}));
    }

    // Yes: the notice, the installer's address opened, the program ended without a sign-off,
    // and this run's users, settings and history saved.
    void yesEndsForTheInstaller()
    {
        remakeCheck(&UpdateCheck::Config::installer, UpdateCheck::Installer::WindowsInstaller);
        serve("99.0.0", 200, "All new");
        f->prompter.questionAnswer = Prompter::Answer::Yes;
        QVERIFY(f->session.transport().bindListening(47611));
        f->session.history().addRow(History::receivedRow(
            QDateTime::currentDateTime(), QStringLiteral("Ann"),
            QStringLiteral("ANN> before the update"), kMe, QStringLiteral("Ann Msg")));
        QSignalSpy quit(&f->session, &Messenger::quitRequested);

        runCheck();
        QCOMPARE(f->prompter.boxes.size(), 2);
        QCOMPARE(f->prompter.boxes.at(1).kind, QStringLiteral("message"));
        QCOMPARE(f->prompter.boxes.at(1).text, QStringLiteral("This program will close now."));
        QVERIFY(f->prompter.boxes.at(1).held);
        QCOMPARE(opened, QList<QUrl>{QUrl(server->url() + QStringLiteral("/sw/vtmupdate.exe"))});
        QCOMPARE(check->updateUrl(), server->url() + QStringLiteral("/sw/vtmupdate.exe"));
        QCOMPARE(check->whatsNew(), QStringLiteral("All new"));
        QCOMPARE(quit.size(), 1);
        QCOMPARE(f->sent, QStringList());
        QCOMPARE(f->session.transport().listeningState(), 0);

        History stored;
        QVERIFY(stored.load(f->dir.filePath(QStringLiteral("hist.dat"))));
        QCOMPARE(stored.rows().size(), 1);
        QCOMPARE(stored.rows().first()[HistoryRow::MessageMain],
                 QStringLiteral("before the update"));
        QVERIFY(QFile::exists(f->dir.filePath(QStringLiteral("settings.txt"))));
        QVERIFY(QFile::exists(f->dir.filePath(QStringLiteral("users.txt"))));
    }

    // Where the desktop's software installer brings new versions (Linux): the offer says so,
    // Yes opens the download page for Linux packages on the same host, and the program runs
    // on with its sockets, asking nothing more and ending nothing.
    void yesOpensTheDownloadPageAndRunsOn()
    {
        QCOMPARE(check->config().installer, UpdateCheck::platformInstaller());
        remakeCheck(&UpdateCheck::Config::installer, UpdateCheck::Installer::SoftwareInstaller);
        serve("99.0.0", 200, "All new");
        f->prompter.questionAnswer = Prompter::Answer::Yes;
        QVERIFY(f->session.transport().bindListening(47611));
        QSignalSpy quit(&f->session, &Messenger::quitRequested);

        runCheck();
        QCOMPARE(f->prompter.boxes.size(), 1);
        QCOMPARE(f->prompter.boxes.first().kind, QStringLiteral("question"));
        const QString text = f->prompter.boxes.first().text;
        QVERIFY2(text.endsWith(QStringLiteral("\n\n(Note: Install the new version with your "
                                              "software installer)\n\nWould you like to "
                                              "download now?")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("close")), qPrintable(text));
        QCOMPARE(opened, QList<QUrl>{QUrl(server->url() + QStringLiteral("/sw/linux.htm"))});
        QCOMPARE(check->updateUrl(), server->url() + QStringLiteral("/sw/linux.htm"));
        QCOMPARE(quit.size(), 0);
        QCOMPARE(f->session.transport().listeningState(), 1);
        QCOMPARE(f->sent, QStringList());
        QVERIFY(!f->session.receiveQueue().boxOpen());
    }

    // Windows copies end for the vendor's installer; every other desktop installs packages.
    void installerOfThisPlatform()
    {
#ifdef Q_OS_WIN
        QCOMPARE(UpdateCheck::platformInstaller(), UpdateCheck::Installer::WindowsInstaller);
#else
        QCOMPARE(UpdateCheck::platformInstaller(), UpdateCheck::Installer::SoftwareInstaller);
#endif
    }

    void hostFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("host");
        QTest::newRow("host and port")
            << QByteArray("http://127.0.0.1:8080") << "http://127.0.0.1:8080";
        QTest::newRow("trailing slash")
            << QByteArray("http://updates.example/") << "http://updates.example";
        QTest::newRow("blanks") << QByteArray("  http://h:1  ") << "http://h:1";
    }
    void hostFromTheEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, host);
        qputenv("VTMESSENGER_UPDATE_URL", value);
        QCOMPARE(UpdateCheck::vendorHost(), host);
        QCOMPARE(UpdateCheck(f->session).config().host, host);
        qunsetenv("VTMESSENGER_UPDATE_URL");
        QVERIFY(UpdateCheck::vendorHost().startsWith(QLatin1String("http")));
        QVERIFY(!UpdateCheck::vendorHost().endsWith(QLatin1Char('/')));
    }
};

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "test_updatecheck.moc"
