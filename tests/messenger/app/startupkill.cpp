// A copy of the session that kills itself at one step of its start-up, as a power cut or a
// crash would end it there: no destructor runs and nothing more is written. The step is the
// splash progress value the start-up reports as it goes (50 before the log is brought back,
// 55 right after, then 60, 70, 80, 100). Used by the start-up test; not a program of its own.
#include "common/prompter.h"
#include "messenger/app/messenger.h"

#include <QCoreApplication>
#include <QSizeF>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: startupkill FOLDER STEP\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int step = QString::fromLatin1(argv[2]).toInt();
    SilentPrompter prompter(stderr);
    Messenger session(folder, prompter);
    session.setSilent(true);
    QObject::connect(&session, &Messenger::splashProgressChanged, [step](int value) {
        if (value == step)
            std::raise(SIGKILL);
    });
    session.start(QSizeF(15360, 11520));
    // The step was never reached: say so, the test counts it as a fault.
    return 3;
}
