#include "common/commandline.h"
#include "common/product.h"
#include "common/programfolder.h"
#include "common/settingskeys.h"
#include "common/singleinstance.h"
#include "common/ui/desktopidentity.h"
#include "common/ui/messageboxprompter.h"
#include "messenger/app/messenger.h"
#include "messenger/app/sessionend.h"
#include "messenger/settings/settingsfile.h"
#include "messenger/ui/main/loadingwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/tray/traywidget.h"

#include <QApplication>
#include <QScreen>

namespace
{
// A copy started with VTMESSENGER_NO_BOXES=1 runs without a person at the screen (the office
// tests start it so): every box is answered by the SilentPrompter, and unless the caller
// chose a platform it draws offscreen.
bool headless()
{
    return qgetenv("VTMESSENGER_NO_BOXES") == "1";
}
} // namespace

int main(int argc, char *argv[])
{
    const CommandLine::Program program{
        QStringLiteral("vtmessenger"),
        QStringLiteral("Vantrell Messenger: messages between the desktops of one office network."),
        true};
    // --help and --version answer before anything else: no window, no file, no display.
    if (const std::optional<int> status = CommandLine::answerInfoRequest(argc, argv, program))
        return *status;
    const bool noBoxes = headless();
    if (noBoxes && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before anything else, so that a signal during the start-up is not fatal.
    SessionEnd::catchSignals();

    QApplication app(argc, argv);
    DesktopIdentity::apply(QStringLiteral("vtmessenger"));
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
        prompter.message(SettingsKeys::header() + QStringLiteral("\r\n     is already running."),
                         Product::caption);
        return 0;
    }

    const QString folder = ProgramFolder::path();
    // Before the settings are read: they name the folder's "tovik.wav" when no other sound is
    // chosen. A folder that cannot take it plays the plain beep instead.
    TrayWidget::ensureDefaultSound(folder, QCoreApplication::applicationDirPath());

    Messenger session(folder, prompter);
    SessionEnd sessionEnd(session);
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
