#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder::executableFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QDir::currentPath();
}

QString ProgramFolder::perUserFolder()
{
    // Not AppDataLocation: that one carries the running program's name.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(perUserName);
}

QString ProgramFolder::path()
{
    QString folder = qEnvironmentVariable(homeVariable);
    if (folder.isEmpty()) {
        const QString exe = executableFolder();
        folder = QFileInfo(exe).isWritable() ? exe : perUserFolder();
    }
    QDir().mkpath(folder);
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString ProgramFolder::file(const QString &name)
{
    return QDir(path()).filePath(name);
}

QString ProgramFolder::backupName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return fileName + QStringLiteral("_copy");
    return fileName.left(dot) + QStringLiteral("_copy") + fileName.mid(dot);
}

QString ProgramFolder::logsPath(const QString &folder)
{
    return QDir(folder).filePath(logsFolder);
}

QString ProgramFolder::currentLogPath(const QString &folder)
{
    return QDir(logsPath(folder)).filePath(currentLogFile);
}
