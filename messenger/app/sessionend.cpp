#include "sessionend.h"

#include "messenger/app/messenger.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace
{
// A signal handler may do almost nothing: it writes the signal into one end of a socket pair
// and the event loop reads it from the other.
int signalPipe[2] = {-1, -1};
SessionEnd *atExit = nullptr;
bool atExitRegistered = false;

#ifdef Q_OS_UNIX
extern "C" void onTerminationSignal(int signal)
{
    const char byte = static_cast<char>(signal);
    const ssize_t written = ::write(signalPipe[0], &byte, 1);
    static_cast<void>(written); // nothing can be done about a full pipe here
}
#endif
} // namespace

// The way out through exit() (the display connection broke): the session still on the stack
// ends the orderly way before the process goes.
void sessionEndAtExit()
{
    if (atExit)
        atExit->endAtExit();
}

void SessionEnd::catchSignals()
{
#ifdef Q_OS_UNIX
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
#endif
}

SessionEnd::SessionEnd(Messenger &session, QObject *parent) : QObject(parent), session_(session)
{
    catchSignals();
    if (signalPipe[1] >= 0) {
        notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
#ifdef Q_OS_UNIX
            char byte = 0;
            const ssize_t got = ::read(signalPipe[1], &byte, 1);
            static_cast<void>(got);
#endif
            endNow();
        });
    }
    // Every end of the program goes through the session's quit request; after it nothing is
    // left to do.
    connect(&session_, &Messenger::quitRequested, this, [this] { ended_ = true; });
    // The sign-off found its port taken: at the end of the desktop session the program ends
    // all the same, with what the installer's end saves (the log is archived already).
    connect(&session_, &Messenger::shutdownAbandoned, this, [this] {
        if (requested_)
            session_.endForInstaller();
    });
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // The session manager's save request exists in a GUI application only; this layer
        // knows it by name.
        const QMetaObject *meta = app->metaObject();
        if (meta->indexOfSignal("commitDataRequest(QSessionManager&)") >= 0)
            connect(app, SIGNAL(commitDataRequest(QSessionManager &)), this, SLOT(endNow()));
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            if (!ended_ && session_.startupComplete()) {
                requested_ = true;
                session_.boxes().prompter().answerWithoutAPerson();
                session_.shutdown();
            }
        });
    }
    atExit = this;
    if (!atExitRegistered) {
        atExitRegistered = true;
        std::atexit(sessionEndAtExit);
    }
}

SessionEnd::~SessionEnd()
{
    if (atExit == this)
        atExit = nullptr;
}

void SessionEnd::endNow()
{
    if (requested_ || ended_)
        return;
    requested_ = true;
    // The box open now (the first-run name box, the exit question ...) gets its answer, and
    // no later one waits for a person.
    session_.boxes().prompter().answerWithoutAPerson();
    Q_EMIT ending();
    QTimer::singleShot(0, this, &SessionEnd::finish);
}

void SessionEnd::finish()
{
    if (ended_)
        return;
    // Still starting, or a box is still closing: once that is over.
    if (!session_.startupComplete() || session_.receiveQueue().boxOpen()) {
        QTimer::singleShot(50, this, &SessionEnd::finish);
        return;
    }
    session_.shutdown();
}

void SessionEnd::endAtExit()
{
    atExit = nullptr;
    if (ended_ || !session_.startupComplete())
        return;
    requested_ = true;
    session_.shutdown();
}
