#include "messengerprocess.h"

#include "common/processes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

LocalMessenger::LocalMessenger(const QString &executableFolder, const QString &programFolder)
    : executableFolder_(executableFolder), programFolder_(programFolder)
{
}

QString LocalMessenger::program() const
{
#ifdef Q_OS_WIN
    return QDir(executableFolder_).filePath(QStringLiteral("vtmessenger.exe"));
#else
    return QDir(executableFolder_).filePath(QStringLiteral("vtmessenger"));
#endif
}

bool LocalMessenger::running()
{
    return !Processes::find(QStringLiteral("vtmessenger")).isEmpty();
}

bool LocalMessenger::installed()
{
    return QFileInfo(program()).isExecutable();
}

bool LocalMessenger::start()
{
    QProcess process;
    process.setProgram(program());
    process.setWorkingDirectory(programFolder_);
    // The messenger works on the files this utility has just rewritten.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VTMESSENGER_HOME"), programFolder_);
    process.setProcessEnvironment(environment);
    return process.startDetached();
}
