/*
 * Locates the shared program folder and names the files in it. path tries $VTMESSENGER_HOME, then
 * the executable's folder (writable on Windows, portable elsewhere), then the per-user folder, and
 * creates the result. The helpers that take a folder argument only join names; they touch no disk.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder::executableFolder()
{
    // Without an application object applicationDirPath is unavailable, so the working directory is
    // used.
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
#ifdef Q_OS_WIN
        folder = QFileInfo(exe).isWritable() ? exe : perUserFolder();
#else
        folder = isPortable(exe) ? exe : perUserFolder();
#endif
    }
    // A failed creation is not reported; the path is returned either way.
    QDir().mkpath(folder);
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool ProgramFolder::isPortable(const QString &executableFolder)
{
    const QString exe = QDir::cleanPath(QFileInfo(executableFolder).absoluteFilePath());
    for (const char *system : {"/usr", "/bin", "/sbin"}) {
        const QString prefix = QString::fromLatin1(system);
        // The prefix must be matched as a whole path component. "/usr/local/bin" is refused, while
        // "/usrdata" is not.
        if (exe == prefix || exe.startsWith(prefix + QLatin1Char('/')))
            return false;
    }
    const QDir dir(exe);
    // QFileInfo::exists accepts any entry named portable, a folder included, whereas settings.txt
    // must be a file.
    return QFileInfo(exe).isWritable() && (QFileInfo(dir.filePath(settingsFile)).isFile() ||
                                           QFileInfo::exists(dir.filePath(portableMarker)));
}

QString ProgramFolder::file(const QString &name)
{
    return QDir(path()).filePath(name);
}

QString ProgramFolder::backupName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // dot <= 0 covers a name without a dot and a name with only a leading dot. ".profile" becomes
    // ".profile_copy" and "a.b.txt" becomes "a.b_copy.txt".
    if (dot <= 0)
        return fileName + QStringLiteral("_copy");
    return fileName.left(dot) + QStringLiteral("_copy") + fileName.mid(dot);
}

QString ProgramFolder::defaultSound(const QString &folder)
{
    return QDir(folder).filePath(soundFile);
}

QString ProgramFolder::logsPath(const QString &folder)
{
    return QDir(folder).filePath(logsFolder);
}

QString ProgramFolder::currentLogPath(const QString &folder)
{
    return QDir(logsPath(folder)).filePath(currentLogFile);
}
