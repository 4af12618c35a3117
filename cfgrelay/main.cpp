#include "cfgrelay/messengerprocess.h"
#include "cfgrelay/relay.h"
#include "cfgrelay/reportingprompter.h"
#include "cfgrelay/ui/relayboxes.h"
#include "cfgrelay/ui/relaywindow.h"
#include "common/commandline.h"
#include "common/programfolder.h"
#include "common/singleinstance.h"
#include "common/ui/desktopidentity.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const CommandLine::Program program{
        QStringLiteral("cfgrelay"),
        QStringLiteral("Copies the quick-send buttons, shared settings and groups of one "
                       "workstation to the others on the local network."),
        false};
    // --help and --version answer before anything else: no window, no file, no display.
    if (const std::optional<int> status = CommandLine::answerInfoRequest(argc, argv, program))
        return *status;
    // Started without a person at the screen (the office tests do): the boxes go to stderr.
    const bool noBoxes = qgetenv("VTMESSENGER_NO_BOXES") == "1";
    if (noBoxes && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesktopIdentity::apply(QStringLiteral("cfgrelay"));
    app.setApplicationVersion(Relay::version());
    std::optional<int> commandLineEnd;
    (void)CommandLine::checked(app.arguments(), program, &commandLineEnd);
    if (commandLineEnd)
        return *commandLineEnd;

    RelayBoxes boxes;
    ReportingPrompter noPerson(stderr);
    RelayPrompter &prompter = noBoxes ? static_cast<RelayPrompter &>(noPerson) : boxes;
    SingleInstance instance(QStringLiteral("cfgrelay"));
    if (instance.acquire() == SingleInstance::Status::AlreadyRunning) {
        prompter.message(Relay::alreadyRunningMessage());
        return 0;
    }

    const QString folder = ProgramFolder::path();
    LocalMessenger messenger(ProgramFolder::executableFolder(), folder);
    Relay relay(folder, prompter, messenger);
    RelayWindow window(relay);
    boxes.setParent(&window);
    QObject::connect(&relay, &Relay::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    window.show();
    if (!relay.start())
        return 1;
    return app.exec();
}
