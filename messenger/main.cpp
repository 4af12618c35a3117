#include "common/product.h"
#include "common/programfolder.h"
#include "common/programstart.h"
#include "common/settingskeys.h"
#include "common/translations.h"
#include "common/ui/accessibility.h"
#include "common/ui/desktopidentity.h"
#include "common/ui/programprompter.h"
#include "messenger/app/controlchannel.h"
#include "messenger/app/messenger.h"
#include "messenger/app/networkcheckcommand.h"
#include "messenger/app/scriptcommand.h"
#include "messenger/app/sessioncontrol.h"
#include "messenger/app/sessionend.h"
#include "messenger/app/sessionparts.h"
#include "messenger/app/settingseditor.h"
#include "messenger/app/updatecheck.h"
#include "messenger/settings/settingsfile.h"
#include "messenger/ui/files/filewindows.h"
#include "messenger/ui/main/endofsession.h"
#include "messenger/ui/main/loadingwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/viewparts.h"
#include "messenger/ui/main/windowhost.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "messenger/ui/tray/networkcheckwindow.h"
#include "messenger/ui/tray/traywidget.h"
#include "messenger/ui/widgets/officestyle.h"

#include <QApplication>
#include <QScreen>

#include <memory>

namespace
{
// The views of one run, each handed the parts of the session it shows. The window host comes
// before the main window, the main window before the tray form that restores it.
struct Views {
    explicit Views(Messenger &session)
        : parts(partsOf(session)), windows(ViewParts::windowHost(parts)),
          main(ViewParts::mainWindow(parts), windows), settingsEditor(session), updates(session),
          tray(ViewParts::trayWidget(parts, updates, main, windows)),
          files([&session] { return session.desks() ? &session.desks()->files() : nullptr; },
                [&session](const QString &name) { return session.directory().lookupName(name); },
                [&session](const QString &text) { session.setStatus(text); })
    {
        ViewParts::connectTray(tray, main);
        main.fileRefusal = [this](const QString &name) { return files.refusal(name); };
        QObject::connect(&main, &MainWindow::sendFileRequested, &files,
                         [this](const QString &name) { files.chooseAndSend(name, &main); });
        windows.fileRefusal = main.fileRefusal;
        QObject::connect(
            &windows, &WindowHost::sendFileRequested, &files,
            [this](const QString &name, QWidget *window) { files.chooseAndSend(name, window); });
        QObject::connect(
            &main, &MainWindow::filesDropped, &files,
            [this](const QString &name, const QStringList &paths) { files.send(name, paths); });
        tray.menus().changeSettings = [this] {
            SettingsDialog::changeSettings(ViewParts::settingsDialog(settingsEditor, parts), &main);
        };
        tray.menus().checkNetwork = [this, &session] {
            if (!networkCheck)
                networkCheck =
                    std::make_unique<NetworkCheckWindow>(session.transport(), [&session] {
                        return NetworkCheck::deskConfig(
                            session.options(), session.directory().ownIdentity(), session.folder());
                    });
            networkCheck->showAndCheck();
        };
    }

    SessionParts parts;
    WindowHost windows;
    MainWindow main;
    SettingsEditor settingsEditor;
    UpdateCheck updates;
    TrayWidget tray;
    std::unique_ptr<NetworkCheckWindow> networkCheck; // made the first time it is asked for
    FileWindows files;
};

// The program as its command line knows it, with the script commands.
CommandLine::Program messengerProgram()
{
    CommandLine::Program program{
        QStringLiteral("vtmessenger"),
        QStringLiteral(QT_TRANSLATE_NOOP(
            "CommandLine",
            "Vantrell Messenger: messages between the desktops of one office network.")),
        true};
    program.options = ScriptCommand::options();
    program.options << NetworkCheckCommand::option();
    return program;
}

void setUpApplication(QApplication &app)
{
    Translations::install();
    // The windows show the tray's look rather than the application icon.
    DesktopIdentity::apply(QStringLiteral("vtmessenger"), TrayIcon::lookIcon(TrayIcon::Look::Idle));
    Accessibility::install();
    app.setQuitOnLastWindowClosed(false);
    OfficeStyle::install(app);
}

// Scripts and a second start reach this copy through its control channel; a copy that cannot
// open one runs all the same.
std::unique_ptr<ControlChannel> openControlChannel(Messenger &session, MainWindow &window)
{
    auto control = std::make_unique<ControlChannel>(SessionControl::handler(session, [&window] {
        window.showNormalMain();
        return window.isVisible() && !window.isMinimized();
    }));
    if (!control->listen())
        qWarning("vtmessenger: no control channel: %s", qPrintable(control->errorString()));
    return control;
}

// The start-up behind the splash window, which shows the progress (unless `showSplash` is off)
// and steps back while a box asks something, so that no box hides behind it.
Messenger::StartResult startBehindSplash(Messenger &session, MessageBoxPrompter &dialogs,
                                         const MainWindow &window, bool showSplash)
{
    session.setSplashProgress(10);
    LoadingWindow loading;
    QObject::connect(&session, &Messenger::splashProgressChanged, &loading, [&loading](int value) {
        if (value >= loading.progress())
            loading.setProgress(value);
    });
    if (showSplash)
        loading.showCentred();
    dialogs.boxOpen = [&loading](bool open) {
        if (open)
            loading.stepBack();
        else
            loading.comeBack();
    };
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSizeF screenTwips(screen->geometry().width() * window.twipsPerPixelX(),
                             screen->geometry().height() * window.twipsPerPixelY());
    const Messenger::StartResult result = session.start(screenTwips);
    loading.close();
    dialogs.boxOpen = nullptr;
    return result;
}

// The main window where it was saved; "/m" and "Minimize on Startup" go straight to the tray
// (to the task bar where there is no tray).
void showMainWindow(MainWindow &window, const Messenger &session, bool silent)
{
    window.placeAt(session.windowLeftTwips(), session.windowTopTwips());
    if (silent || session.options().startMinimized)
        window.minimizeToTray();
    else
        window.show();
}
// The run of this copy, from the session's start-up to the end of the event loop: "/m"
// (`silent`) starts it in the tray, and without a screen for boxes (`noBoxes`) no splash shows.
int runSession(QApplication &app, ProgramPrompter &prompts, bool silent, bool noBoxes)
{
    MessageBoxPrompter &dialogs = prompts.boxes();
    const QString folder = ProgramFolder::path();
    // Before the settings are read: they name the folder's "tovik.wav" when no other sound is
    // chosen. A folder that cannot take it plays the plain beep instead.
    NotificationSound::ensureDefaultSound(folder, QCoreApplication::applicationDirPath());

    Messenger session(folder, prompts.prompter());
    SessionEnd sessionEnd(session);
    // A logout with a dialog open answers the dialog as Cancel and ends all the same.
    EndOfSession::cancelDialogsAtTheEnd(sessionEnd);
    session.setSilent(silent);
    session.setAutoStart(AutoStartEntry::forThisPlatform(),
                         QCoreApplication::applicationFilePath());
    // The tray form comes first: its icon is there before the start-up asks anything.
    Views views(session);
    MainWindow &window = views.main;
    TrayIcon &trayIcon = views.tray.trayIcon();
    dialogs.setParent(&window);
    trayIcon.addIcon();
    // exit(), not quit(): quit() first asks every window to close, and the main window answers
    // a close with the shutdown, which would then run again and ask to quit again.
    QObject::connect(
        &session, &Messenger::quitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    const Messenger::StartResult result =
        startBehindSplash(session, dialogs, window, !silent && !noBoxes);
    if (result == Messenger::StartResult::PortInUse) {
        trayIcon.removeIcon();
        return 0;
    }
    views.files.showOffers();
    const std::unique_ptr<ControlChannel> control = openControlChannel(session, window);
    showMainWindow(window, session, silent);
    // Every end of the program takes the icon out of the tray.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &trayIcon, &TrayIcon::removeIcon);
    return app.exec();
}
} // namespace

int main(int argc, char *argv[])
{
    const CommandLine::Program program = messengerProgram();
    ProgramStart start(program);
    if (const std::optional<int> status = start.beforeApplication(argc, argv))
        return *status;
    // --check-network, --send and --list work without a window.
    if (const std::optional<int> status = NetworkCheckCommand::run(argc, argv, program))
        return *status;
    if (const std::optional<int> status = ScriptCommand::run(argc, argv, program))
        return *status;
    const bool noBoxes = ProgramStart::headless();
    // Before anything else, so that a signal during the start-up is not fatal.
    SessionEnd::catchSignals();

    QApplication app(argc, argv);
    setUpApplication(app);

    if (const std::optional<int> status = start.checkCommandLine(app.arguments()))
        return *status;
    const bool silent = start.minimized();

    ProgramPrompter prompts;
    if (!start.onlyCopy(prompts.prompter(),
                        SettingsKeys::header() + QStringLiteral("\r\n     is already running."),
                        Product::caption,
                        // The running copy's main window comes to the front, as from a menu entry;
                        // the box only when that copy could not be reached.
                        [] { return ControlClient::raiseRunningCopy(); }))
        return 0;

    return runSession(app, prompts, silent, noBoxes);
}
