/*
 * Runs the shared start in the header's order. Info requests and the offscreen platform come
 * before the application object. The command-line check then stores the minimized option. Last
 * comes the single-copy lock, which stays held in the optional instance for the object's lifetime.
 */
#include "programstart.h"

#include "common/prompter.h"

ProgramStart::ProgramStart(const CommandLine::Program &program) : program_(program) {}

bool ProgramStart::headless()
{
    return qgetenv("VTMESSENGER_NO_BOXES") == "1";
}

std::optional<int> ProgramStart::beforeApplication(int argc, char **argv)
{
    if (const std::optional<int> status = CommandLine::answerInfoRequest(argc, argv, program_))
        return status;
    // An explicit QT_QPA_PLATFORM is kept; only an unset one is filled in, before the application
    // object reads it.
    if (headless() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::nullopt;
}

std::optional<int> ProgramStart::checkCommandLine(const QStringList &arguments)
{
    std::optional<int> end;
    // The minimized flag is stored even when checked() sets `end` to stop the run.
    minimized_ = CommandLine::checked(arguments, program_, &end).minimized;
    return end;
}

bool ProgramStart::onlyCopy(Prompter &prompter, const QString &text, const QString &title,
                            const std::function<bool()> &raiseRunning)
{
    instance_.emplace(program_.name);
    if (instance_->acquire() != SingleInstance::Status::AlreadyRunning)
        return true;
    if (raiseRunning) {
        if (raiseRunning())
            return false;
        // This acquire waits, so a holder that lets go within the wait lets this copy run as the
        // only one.
        if (instance_->acquire(scriptHoldMs) != SingleInstance::Status::AlreadyRunning)
            return true;
    }
    prompter.message(text, title);
    return false;
}
