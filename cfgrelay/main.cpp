/*
 * Starts the relay utility. `ProgramStart` handles the command line before and after
 * `QApplication` exists and refuses a second running copy. After that, the messenger handle, relay
 * and window are built and the event loop runs. The relay starts only after the window is shown,
 * so its first boxes have a parent.
 */
#include "cfgrelay/messengerprocess.h"
#include "cfgrelay/relay.h"
#include "cfgrelay/ui/relaywindow.h"
#include "common/product.h"
#include "common/programfolder.h"
#include "common/programstart.h"
#include "common/translations.h"
#include "common/ui/accessibility.h"
#include "common/ui/desktopidentity.h"
#include "common/ui/programprompter.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ProgramStart start({QStringLiteral("cfgrelay"),
                        QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "Copies the quick-send buttons, shared settings and groups "
                                       "of one workstation to the others on the local network.")),
                        false});
    // Some options end the process before any Qt application object is made.
    if (const std::optional<int> status = start.beforeApplication(argc, argv))
        return *status;
    QApplication app(argc, argv);
    Translations::install();
    DesktopIdentity::apply(QStringLiteral("cfgrelay"));
    Accessibility::install();
    app.setApplicationVersion(Relay::version());
    if (const std::optional<int> status = start.checkCommandLine(app.arguments()))
        return *status;
    ProgramPrompter prompts;
    // `onlyCopy` false means another copy runs; the message passed in is what the person is told
    // before this one quits with status 0.
    if (!start.onlyCopy(prompts.prompter(), Relay::alreadyRunningMessage(), Product::caption))
        return 0;

    const QString folder = ProgramFolder::path();
    LocalMessenger messenger(ProgramFolder::executableFolder(), folder);
    Relay relay(folder, prompts.prompter(), messenger);
    RelayWindow window(relay);
    prompts.boxes().setParent(&window);
    // Queued, so the quit is taken up by the event loop after the relay's handler that emitted
    // `finished` has returned.
    QObject::connect(&relay, &Relay::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    window.show();
    // `start` has already told why it failed; the process ends with 1 without entering the event
    // loop.
    if (!relay.start())
        return 1;
    return app.exec();
}
