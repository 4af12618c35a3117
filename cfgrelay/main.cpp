#include "cfgrelay/messengerprocess.h"
#include "cfgrelay/relay.h"
#include "cfgrelay/ui/messageboxprompter.h"
#include "cfgrelay/ui/relaywindow.h"
#include "common/environment.h"
#include "common/singleinstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("cfgrelay"));
    app.setApplicationVersion(Relay::version());

    MessageBoxPrompter prompter;
    SingleInstance instance(QStringLiteral("cfgrelay"));
    if (instance.acquire() == SingleInstance::Status::AlreadyRunning) {
        prompter.message(Relay::alreadyRunningMessage());
        return 0;
    }

    const QString folder = Environment::programFolder();
    LocalMessenger messenger(Environment::executableFolder(), folder);
    Relay relay(folder, prompter, messenger);
    RelayWindow window(relay);
    prompter.setParent(&window);
    QObject::connect(&relay, &Relay::finished, &app, &QApplication::quit, Qt::QueuedConnection);
    window.show();
    if (!relay.start())
        return 1;
    return app.exec();
}
