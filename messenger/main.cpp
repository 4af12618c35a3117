#include "common/product.h"
#include "common/programfolder.h"
#include "common/programstart.h"
#include "common/settingskeys.h"
#include "common/ui/programprompter.h"
#include "messenger/app/controlchannel.h"
#include "messenger/app/messenger.h"
#include "messenger/app/scriptcommand.h"
#include "messenger/app/sessioncontrol.h"
#include "messenger/app/settingseditor.h"
#include "messenger/app/updatecheck.h"
#include "messenger/settings/settingsfile.h"
#include "messenger/ui/main/loadingwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/windowhost.h"
#include "messenger/ui/settings/settingsdialog.h"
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

// The views of one run, each handed the parts of the session it shows. The window host comes
// before the main window, the main window before the tray form that restores it.
struct Views {
    explicit Views(Messenger &session)
        : windows({session.popupSlots(), session.sender(), session.buttons(), session.options(),
                   session.history(), session.log(), session.autoResponder(), session.boxes(),
                   session}),
          main({session.sender(), session.directory(), session.popupSlots(), session.options(),
                session.buttons(), session.history(), session.groups(), session.autoResponder(),
                session.monitor(), session.boxes(), session},
               windows),
          settingsEditor(session), updates(session),
          tray({session.options(), session.autoResponder(), session.popupSlots(), session.history(),
                session.groups(), session.directory(), session.boxes(), session, updates, main,
                windows})
    {
        tray.menus().changeSettings = [this, &session] {
            SettingsDialog::changeSettings({settingsEditor, session.directory(), session}, &main);
        };
    }

    WindowHost windows;
    MainWindow main;
    SettingsEditor settingsEditor;
    UpdateCheck updates;
    TrayWidget tray;
};
} // namespace

int main(int argc, char *argv[])
{
    CommandLine::Program program{
        QStringLiteral("vtmessenger"),
        QStringLiteral("Vantrell Messenger: messages between the desktops of one office network."),
        true};
    program.options = ScriptCommand::options();
    ProgramStart start(program);
    if (const std::optional<int> status = start.beforeApplication(argc, argv))
        return *status;
    // --send and --list go through the running copy or work by themselves, without a window.
    if (const std::optional<int> status = ScriptCommand::run(argc, argv, program))
        return *status;
    const bool noBoxes = ProgramStart::headless();
#ifdef Q_OS_UNIX
    // Before anything else, so that a signal during the start-up is not fatal.
    installTerminationHandlers();
#endif

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("vtmessenger"));
    app.setQuitOnLastWindowClosed(false);
    app.setStyleSheet(MainWindow::applicationStyle());

    app.setWindowIcon(TrayIcon::lookIcon(TrayIcon::Look::Idle));

    if (const std::optional<int> status = start.checkCommandLine(app.arguments()))
        return *status;
    const bool silent = start.minimized();

    ProgramPrompter prompts;
    MessageBoxPrompter &dialogs = prompts.boxes();
    Prompter &prompter = prompts.prompter();
    if (!start.onlyCopy(prompter,
                        SettingsKeys::header() + QStringLiteral("\r\n     is already running."),
                        Product::caption,
                        // The running copy's main window comes to the front, as from a menu entry.
                        [] { ControlClient::raiseRunningCopy(); }))
        return 0;

    const QString folder = ProgramFolder::path();
    // Before the settings are read: they name the folder's "tovik.wav" when no other sound is
    // chosen. A folder that cannot take it plays the plain beep instead.
    NotificationSound::ensureDefaultSound(folder, QCoreApplication::applicationDirPath());

    Messenger session(folder, prompter);
    session.setSilent(silent);
    session.setAutoStart(AutoStartEntry::forThisPlatform(),
                         QCoreApplication::applicationFilePath());
    // The tray form comes first: its icon is there before the start-up asks anything.
    Views views(session);
    MainWindow &window = views.main;
    TrayIcon &trayIcon = views.tray.trayIcon();
    dialogs.setParent(&window);
    trayIcon.addIcon();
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
        trayIcon.removeIcon();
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
    window.placeAt(session.windowLeftTwips(), session.windowTopTwips());
    // "/m" and "Minimize on Startup" go straight to the tray (to the task bar where there is
    // no tray); otherwise the window shows.
    if (silent || session.options().startminimized)
        window.minimizeToTray();
    else
        window.show();
    // Every end of the program takes the icon out of the tray.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &trayIcon, &TrayIcon::removeIcon);
    return app.exec();
}
