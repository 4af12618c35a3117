/*
 * Picks the first private run-time folder from the session variable, the per-user /run/user folder
 * and a cache subfolder. privacyProblem() is the one test every candidate must pass, and only the
 * cache fallback reports why it failed.
 */
#include "runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
// A folder of this user's cache, made private when it is new.
QString ownFallback(QString *problem)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) {
        *problem = QStringLiteral("there is no cache folder for run-time files");
        return QString();
    }
    const QString folder = QDir(cache).filePath(QStringLiteral("vtmessenger/runtime"));
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder)) {
            *problem = QStringLiteral("cannot create the folder ") + folder;
            return QString();
        }
#ifdef Q_OS_UNIX
        ::chmod(QFile::encodeName(folder).constData(), S_IRWXU);
#endif
    }
    if (const QString why = RuntimeFolder::privacyProblem(folder); !why.isEmpty()) {
        *problem = why;
        return QString();
    }
    return folder;
}
} // namespace

QString RuntimeFolder::privacyProblem(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("cannot see ") + path;
    if (info.st_uid != ::geteuid())
        return path + QStringLiteral(" belongs to another user");
    // Any group or other bit fails, even read-only ones, so mode 0750 is refused.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return path + QStringLiteral(" is open to other users");
    return QString();
#else
    return QFileInfo::exists(path) ? QString() : QStringLiteral("cannot see ") + path;
#endif
}

QString RuntimeFolder::path(QString *problem)
{
    QString ignored;
    // A null `problem` is allowed; the message then goes to a local that is dropped.
    QString &why = problem ? *problem : ignored;
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!session.isEmpty() && QFileInfo(session).isDir() && privacyProblem(session).isEmpty())
        return session;
#ifdef Q_OS_UNIX
    const QString desktop = QStringLiteral("/run/user/") + QString::number(::geteuid());
    if (QFileInfo(desktop).isDir() && privacyProblem(desktop).isEmpty())
        return desktop;
#endif
    return ownFallback(&why);
}
