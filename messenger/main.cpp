#include "common/commandline.h"
#include "common/product.h"
#include "common/programfolder.h"
#include "common/settingskeys.h"
#include "common/singleinstance.h"
#include "common/ui/messageboxprompter.h"
#include "messenger/app/controlchannel.h"
#include "messenger/app/messenger.h"
#include "messenger/app/scriptcommand.h"
#include "messenger/app/sessioncontrol.h"
#include "messenger/settings/settingsfile.h"
#include "messenger/ui/main/loadingwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/tray/traywidget.h"

#include <QApplication>
#include <QScreen>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace
{
// A copy started with VTMESSENGER_NO_BOXES=1 runs without a person at the screen (the office
// tests start it so): every box is answered by the SilentPrompter, and unless the caller
// chose a platform it draws offscreen.
bool headless()
{
    return qgetenv("VTMESSENGER_NO_BOXES") == "1";
}

#ifdef Q_OS_UNIX
// SIGTERM and SIGINT end the copy through its own exit path (sign-off, log archive, users,
// settings and history saved) instead of killing it with its log left in logtemp.txt. A
// signal handler may do almost nothing, so it only writes the signal into a socket pair;
// the event loop reads it there and runs the shutdown.
int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int signal)
{
    const char byte = static_cast<char>(signal);
    const ssize_t written = ::write(signalPipe[0], &byte, 1);
    static_cast<void>(written); // nothing can be done about a full pipe here
}

bool installTerminationHandlers()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 &&
           ::sigaction(SIGINT, &action, nullptr) == 0;
}

// Called once the start-up is over: a signal that came earlier waits in the pipe and is
// handled as soon as the event loop runs, so the shutdown never overlaps the start-up.
void shutdownOnTerminationSignal(Messenger &session, QObject *owner)
{
    if (signalPipe[1] < 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [&session, notifier] {
        char byte = 0;
        const ssize_t got = ::read(signalPipe[1], &byte, 1);
        static_cast<void>(got);
        // One shutdown, however many signals follow.
        notifier->setEnabled(false);
        session.shutdown();
    });
}
#endif
} // namespace

int main(int argc, char *argv[])
{
    CommandLine::Program program{
        QStringLiteral("vtmessenger"),
        QStringLiteral("Vantrell Messenger: messages between the desktops of one office network."),
        true};
    program.options = ScriptCommand::options();
    // --help and --version answer before anything else: no window, no file, no display.
    if (const std::optional<int> status = CommandLine::answerInfoRequest(argc, argv, program))
        return *status;
    // --send and --list neither: they go through the running copy or work by themselves.
    if (const std::optional<int> status = ScriptCommand::run(argc, argv, program))
        return *status;
    const bool noBoxes = headless();
    if (noBoxes && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef Q_OS_UNIX
    // Before anything else, so that a signal during the start-up is not fatal.
    installTerminationHandlers();
#endif

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vtmessenger"));
    app.setQuitOnLastWindowClosed(false);
    app.setStyleSheet(MainWindow::applicationStyle());

    app.setWindowIcon(TrayWidget::lookIcon(TrayWidget::Look::Idle));

    std::optional<int> commandLineEnd;
    const bool silent = CommandLine::checked(app.arguments(), program, &commandLineEnd).minimized;
    if (commandLineEnd)
        return *commandLineEnd;

    MessageBoxPrompter dialogs;
    // Without a person the boxes go to stderr, so that a copy that ends says why.
    SilentPrompter noPerson(stderr);
    Prompter &prompter = noBoxes ? static_cast<Prompter &>(noPerson) : dialogs;

    // One copy per user: a second one says so and ends, leaving the first undisturbed. When
    // no lock can be made at all, nothing guards the run and the start goes on.
    SingleInstance instance(QStringLiteral("vtmessenger"));
    if (instance.acquire() == SingleInstance::Status::AlreadyRunning) {
        // The running copy's main window comes to the front, as from a menu entry.
        ControlClient::raiseRunningCopy();
        prompter.message(SettingsKeys::header() + QStringLiteral("\r\n     is already running."),
                         Product::caption);
        return 0;
    }

    const QString folder = ProgramFolder::path();
    // Before the settings are read: they name the folder's "tovik.wav" when no other sound is
    // chosen. A folder that cannot take it plays the plain beep instead.
    TrayWidget::ensureDefaultSound(folder, QCoreApplication::applicationDirPath());

    Messenger session(folder, prompter);
    session.silent = silent;
    session.autostartEntry = AutoStartEntry::forThisPlatform();
    session.autostartProgram = QCoreApplication::applicationFilePath();
    MainWindow window(session);
    dialogs.setParent(&window);
    // The tray form comes first: its icon is there before the start-up asks anything.
    TrayWidget tray(session, window);
    tray.addIcon();
    session.setSplashProgress(10);
    LoadingWindow loading;
    QObject::connect(&session, &Messenger::splashProgressChanged, &loading, [&loading](int value) {
        if (value >= loading.progress())
            loading.setProgress(value);
    });
    if (!silent && !noBoxes)
        loading.showCentred();
    // The splash steps back while a box asks something, so that no box hides behind it.
    dialogs.boxOpen = [&loading](bool open) {
        if (open)
            loading.stepBack();
        else
            loading.comeBack();
    };
    // exit(), not quit(): quit() first asks every window to close, and the main window answers
    // a close with the shutdown, which would then run again and ask to quit again.
    QObject::connect(
        &session, &Messenger::quitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);

    const QScreen *screen = app.primaryScreen();
    const QSizeF screenTwips(screen->geometry().width() * window.twipsPerPixelX(),
                             screen->geometry().height() * window.twipsPerPixelY());
    const Messenger::StartResult result = session.start(screenTwips);
    loading.close();
    dialogs.boxOpen = nullptr;
    if (result == Messenger::StartResult::PortInUse) {
        tray.removeIcon();
        return 0;
    }
#ifdef Q_OS_UNIX
    shutdownOnTerminationSignal(session, &app);
#endif
    // Scripts and a second start reach this copy here.
    ControlChannel control(SessionControl::handler(session, [&window] {
        window.showNormalMain();
        return window.isVisible() && !window.isMinimized();
    }));
    if (!control.listen())
        qWarning("vtmessenger: no control channel: %s", qPrintable(control.errorString()));
    window.placeAt(session.winLeftTwips, session.winTopTwips);
    // "/m" and "Minimize on Startup" go straight to the tray (to the task bar where there is
    // no tray); otherwise the window shows.
    if (silent || session.options.startminimized)
        window.minimizeToTray();
    else
        window.show();
    // Every end of the program takes the icon out of the tray.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &tray, &TrayWidget::removeIcon);
    return app.exec();
}
