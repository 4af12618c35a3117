/*
 * Resolves shipped files and modules relative to an executable folder, the running executable's
 * when none is given. The install-relative folders come from two macros that a build may define.
 */
#include "shippeddata.h"

#include "common/programfolder.h"

#include <QDir>
#include <QFileInfo>

#ifndef VT_DATA_FROM_BIN
#define VT_DATA_FROM_BIN "../share/vtmessenger"
#endif
#ifndef VT_MODULES_FROM_BIN
#define VT_MODULES_FROM_BIN "../lib/vtmessenger"
#endif

namespace
{
QString executableFolderOr(const QString &given)
{
    return given.isEmpty() ? ProgramFolder::executableFolder() : given;
}
} // namespace

QString ShippedData::folder(const QString &executableFolder)
{
    return QDir::cleanPath(
        QDir(executableFolderOr(executableFolder)).filePath(QStringLiteral(VT_DATA_FROM_BIN)));
}

QString ShippedData::file(const QString &name, const QString &executableFolder)
{
    const QString exe = executableFolderOr(executableFolder);
    // The executable's folder is tried first, so a copy there wins; for /opt/vt/bin the second
    // candidate cleans to /opt/vt/share/vtmessenger/name.
    for (const QString &candidate : {QDir(exe).filePath(name), QDir(folder(exe)).filePath(name)}) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

QStringList ShippedData::modules(const QString &name, const QString &executableFolder)
{
    const QDir exe(executableFolderOr(executableFolder));
    return {exe.filePath(name), QDir::cleanPath(exe.filePath(QStringLiteral(VT_MODULES_FROM_BIN) +
                                                             QLatin1Char('/') + name))};
}
