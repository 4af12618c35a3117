/*
 * Builds sibling executable paths in a folder and starts them detached. The program folder is set
 * both as the working folder and in the home variable, added to a copy of the current environment.
 */
#include "siblingprogram.h"

#include "common/programfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

QString SiblingProgram::path(const QString &name, const QString &folder)
{
#ifdef Q_OS_WIN
    const QString file = name + QStringLiteral(".exe");
#else
    const QString file = name;
#endif
    return QDir(folder.isEmpty() ? ProgramFolder::executableFolder() : folder).filePath(file);
}

bool SiblingProgram::exists(const QString &name, const QString &folder)
{
    return QFileInfo(path(name, folder)).isFile();
}

bool SiblingProgram::start(const QString &executable, const QString &programFolder,
                           const QStringList &arguments)
{
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setWorkingDirectory(programFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ProgramFolder::homeVariable), programFolder);
    process.setProcessEnvironment(environment);
    // The QProcess object only sets up the start; the detached child outlives it and this process.
    return process.startDetached();
}
