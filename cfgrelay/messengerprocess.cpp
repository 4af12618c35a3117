#include "messengerprocess.h"

#include "common/processes.h"
#include "common/siblingprogram.h"

namespace
{
const QString kMessenger = QStringLiteral("vtmessenger");
}

LocalMessenger::LocalMessenger(const QString &executableFolder, const QString &programFolder)
    : executableFolder_(executableFolder), programFolder_(programFolder)
{
}

QString LocalMessenger::program() const
{
    return SiblingProgram::path(kMessenger, executableFolder_);
}

bool LocalMessenger::running()
{
    // The current user's, with or without ".exe".
    return !Processes::find(kMessenger).isEmpty();
}

bool LocalMessenger::installed()
{
    return SiblingProgram::exists(kMessenger, executableFolder_);
}

bool LocalMessenger::start()
{
    // It works on the files this utility has just rewritten.
    return SiblingProgram::start(program(), programFolder_);
}
