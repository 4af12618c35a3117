// A receiving workstation of the office test: the utility's window and logic as its main()
// builds them, offscreen, with a person played by a script. It clicks "Receive Configuration
// Data", says "waiting" on stdout, answers the three questions from --answers (yes/no, comma
// separated), and, with --close-messenger, closes the running messenger itself when asked
// to (as the person would) before answering OK. Every box is written to stdout as one line
// (CR LF shown as "|"); it ends after the first message box, or when the utility ends.
#include "cfgrelay/messengerprocess.h"
#include "cfgrelay/relay.h"
#include "cfgrelay/ui/relaywindow.h"
#include "common/processes.h"
#include "common/programfolder.h"
#include "common/prompter.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QRadioButton>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace
{
void say(const QString &line)
{
    std::printf("%s\n",
                qPrintable(QString(line).replace(QLatin1String("\r\n"), QLatin1String("|"))));
    std::fflush(stdout);
}

class DeskPerson final : public Prompter
{
public:
    QList<bool> answers;
    bool closeMessenger = false;

    void message(const QString &text, const QString &) override
    {
        say(QStringLiteral("message: ") + text);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    Answer question(const QString &text, const QString &, bool) override
    {
        say(QStringLiteral("yesno: ") + text);
        return !answers.isEmpty() && answers.takeFirst() ? Answer::Yes : Answer::No;
    }
    bool input(const QString &prompt, const QString &, const QString &, QString *answer) override
    {
        say(QStringLiteral("input: ") + prompt);
        answer->clear();
        return false;
    }
    bool okCancel(const QString &text, const QString &) override
    {
        say(QStringLiteral("okcancel: ") + text);
        if (!closeMessenger)
            return false;
        // The person ends the messenger through its own exit path and waits for it to go.
        const QList<qint64> pids = Processes::find(QStringLiteral("vtmessenger"));
        for (qint64 pid : pids)
            ::kill(static_cast<pid_t>(pid), SIGTERM);
        QDeadlineTimer deadline(20000);
        while (!Processes::find(QStringLiteral("vtmessenger")).isEmpty() && !deadline.hasExpired())
            QThread::msleep(20);
        say(QStringLiteral("closed the messenger"));
        return true;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DeskPerson person;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--answers") && i + 1 < args.size()) {
            for (const QString &answer : args.at(++i).split(QLatin1Char(',')))
                person.answers << (answer == QLatin1String("yes"));
        } else if (args.at(i) == QLatin1String("--close-messenger")) {
            person.closeMessenger = true;
        }
    }

    const QString folder = ProgramFolder::path();
    LocalMessenger messenger(ProgramFolder::executableFolder(), folder);
    Relay relay(folder, person, messenger);
    RelayWindow window(relay);
    QObject::connect(&relay, &Relay::finished, &app, [] {
        say(QStringLiteral("finished"));
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    window.show();
    if (!relay.start())
        return 1;
    window.findChild<QRadioButton *>(QStringLiteral("receiveoption"))->click();
    if (!relay.timerActive())
        return 2;
    say(QStringLiteral("waiting"));
    return app.exec();
}
