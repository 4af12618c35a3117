// The end of the desktop session and the termination signals: each runs the orderly shutdown
// (users and settings saved, log archived, sign-off, history saved) without asking, with the
// real boxes of the screen open or not: the first-run name box, the exit question, none. The
// signals are real ones, raised in this process and caught by the session's handler.
#include "common/text.h"
#include "common/textfile.h"
#include "common/ui/messageboxprompter.h"
#include "messenger/app/messenger.h"
#include "messenger/app/sessionend.h"
#include "tests/support/sessionfixture.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <functional>
#include <memory>

namespace
{
const QDateTime kNow(QDate(2008, 10, 21), QTime(22, 15, 30));
using namespace TestSupport::FromMeAtPc1;

QString readFile(const QString &path)
{
    QString text;
    TextFile::read(path, &text);
    return text;
}

// The box open when the end comes.
enum class Box { None, FirstRun, ExitQuestion };
} // namespace

class TestSessionEnd final : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // A session answered by the screen's real boxes.
    std::unique_ptr<TestSupport::SessionFixture<MessageBoxPrompter>> f;
    std::unique_ptr<SessionEnd> sessionEnd;

    QString path(const QString &name) const { return f->dir.filePath(name); }

    // Calls `action` once a modal box is open.
    void whenABoxIsOpen(std::function<void()> action)
    {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll, action] {
            if (!QApplication::activeModalWidget())
                return;
            poll->deleteLater();
            poll->stop();
            action();
        });
        poll->start(10);
    }

private Q_SLOTS:
    void init()
    {
        REQUIRE_PRIVATE_NETWORK();
        window = std::make_unique<QWidget>();
        f = std::make_unique<TestSupport::SessionFixture<MessageBoxPrompter>>(TestSupport::kMeAtPc1,
                                                                              kNow, window.get());
        QVERIFY(f->dir.isValid());
        TestSupport::isolateUser(f->dir.path());
        f->session.setSilent(true);
        sessionEnd = std::make_unique<SessionEnd>(f->session);
    }

    void cleanup()
    {
        sessionEnd.reset();
        f.reset();
        window.reset();
    }

    void endsTheOrderlyWay_data()
    {
        QTest::addColumn<int>("signal"); // 0: the session manager's end of the session
        QTest::addColumn<int>("box");
        const QList<QPair<QByteArray, int>> ends{
            {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}, {"session end", 0}};
        const QList<QPair<QByteArray, Box>> boxes{{"no box", Box::None},
                                                  {"first-run name box", Box::FirstRun},
                                                  {"exit question", Box::ExitQuestion}};
        for (const auto &end : ends) {
            for (const auto &box : boxes)
                QTest::newRow((end.first + ", " + box.first).constData())
                    << end.second << int(box.second);
        }
    }

    void endsTheOrderlyWay()
    {
        QFETCH(int, signal);
        QFETCH(int, box);
        const auto end = [this, signal] {
            if (signal)
                std::raise(signal);
            else
                sessionEnd->endNow();
        };
        QSignalSpy quit(&f->session, &Messenger::quitRequested);

        if (Box(box) != Box::FirstRun) {
            Options options;
            options.displayName = QStringLiteral("ME");
            options.playSound = false;
            options.startWithDesktop = false;
            QVERIFY(SettingsFile::save(SettingsFile::path(f->dir.path()), options, 0, 0));
        } else {
            whenABoxIsOpen(end);
        }
        f->session.start();
        QVERIFY(f->session.startupComplete());
        // A message of this run, which only the history file keeps.
        f->session.history().addRow(History::receivedRow(kNow, QStringLiteral("Ann"),
                                                         QStringLiteral("ANN> before the end"), kMe,
                                                         QStringLiteral("Ann Msg")));

        if (Box(box) == Box::ExitQuestion) {
            // As the main window asks it: "No" is the shutdown.
            whenABoxIsOpen(end);
            QTimer::singleShot(0, this, [this] {
                const Prompter::Answer answer = f->session.boxes().hold([this] {
                    return f->prompter.question(QStringLiteral("Continue in the background?"),
                                                QStringLiteral("Exit Vantrell Messenger"), true);
                });
                if (answer == Prompter::Answer::No)
                    f->session.shutdown();
            });
        } else if (Box(box) == Box::None) {
            end();
        }
        QVERIFY(quit.wait(20000));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(quit.size(), 1);

        // As after the exit question's "No": one sign-off, the log archived and logtemp.txt
        // gone, users, settings (with the name) and history saved.
        QCOMPARE(f->sent.filter(QStringLiteral("-**")),
                 QStringList{QStringLiteral("-**") + kMe + QStringLiteral("=ME")});
        QCOMPARE(f->session.transport().listeningState(), 0);
        QVERIFY(!QFile::exists(f->session.log().currentFile()));
        const QString archive = readFile(path(QStringLiteral("logs/log081021221530.txt")));
        QVERIFY2(archive.endsWith(QStringLiteral("QM.\t\r\n---\r\n")),
                 qPrintable(archive.right(40)));
        QVERIFY(readFile(path(QStringLiteral("settings.txt")))
                    .contains(QStringLiteral("[MY NAME             ]=ME\r\n")));
        QVERIFY(QFile::exists(path(QStringLiteral("users.txt"))));
        History stored;
        QVERIFY(stored.load(path(QStringLiteral("hist.dat"))));
        QCOMPARE(stored.rows().size(), 1);
        QCOMPARE(stored.rows().first()[HistoryRow::MessageMain], QStringLiteral("before the end"));

        // Nothing more happens once it has ended, whatever follows.
        std::raise(SIGTERM);
        sessionEnd->endNow();
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        QCOMPARE(quit.size(), 1);
        QCOMPARE(f->sent.filter(QStringLiteral("-**")).size(), 1);
    }

    // A GUI application's session manager asks to save through commitDataRequest, which
    // ends the session as above (endNow); only a connection that exists can be undone.
    void listensToTheSessionManager()
    {
        QVERIFY(QObject::disconnect(qApp, SIGNAL(commitDataRequest(QSessionManager &)),
                                    sessionEnd.get(), SLOT(endNow())));
    }
};

QTEST_MAIN(TestSessionEnd)
#include "test_sessionend.moc"
