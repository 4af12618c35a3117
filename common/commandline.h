#pragma once
// The command line of the three programs (vtmessenger, cfgrelay, vtlogviewer): --help and
// --version are answered on standard output before the application object exists, so they
// need no display, open no window and touch no file. The messenger adds "/m" (any letter
// case, the form its auto-start entry uses) with the long form --minimized. Arguments that
// are not options are ignored, as the Windows copies ignore them; Qt's own options
// (-platform, -style ...) are passed over; any other unknown option is an error.
#include <QCommandLineOption>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CommandLine final
{
public:
    CommandLine() = delete;

    struct Program {
        QString name;                           // the executable's name, shown in the usage line
        QString description;                    // one line, under the usage line
        bool minimizeOption = false;            // "/m" and --minimized are known
        QList<QCommandLineOption> options = {}; // the program's own further options
    };

    enum class Action { Run, Help, Version, Error };

    struct Result {
        Action action = Action::Run;
        bool minimized = false; // "/m" or --minimized was given
        QString text;           // what Help, Version or Error prints
        // The further options given: name -> their values (empty for a flag).
        QHash<QString, QStringList> given;
        // Arguments that are not options, in order (ignored unless an option takes them).
        QStringList positional;
    };

    // `arguments` includes the program path first, as QCoreApplication::arguments() has it.
    static Result parse(const QStringList &arguments, const Program &program);

    // For main(), before the application object: prints the help or the version (status 0)
    // or an unknown option (on stderr, status 1); nothing when the program is to run.
    [[nodiscard]] static std::optional<int> answerInfoRequest(int argc, char **argv,
                                                              const Program &program);

    // For main(), after the application object: the parse of what Qt left; an answer or an
    // error is printed as above and its exit status put into `exitStatus`.
    [[nodiscard]] static Result checked(const QStringList &arguments, const Program &program,
                                        std::optional<int> *exitStatus);

    // "name major.minor.patch" of this build.
    static QString versionText(const QString &name);
};
