#include "messagesfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString MessagesFolder::path()
{
#ifdef Q_OS_WIN
    return folderForProfile(qEnvironmentVariable("USERPROFILE"));
#else
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/QMmessages");
#endif
}

QString MessagesFolder::folderForProfile(const QString &userprofile)
{
    if (userprofile.toLower().indexOf(QLatin1String("users")) >= 1)
        return userprofile + QStringLiteral("\\Documents\\QMmessages");
    return userprofile + QStringLiteral("\\My Documents\\QMmessages");
}

bool MessagesFolder::make(const QString &folder)
{
    return QFileInfo(folder).isDir() || QDir().mkpath(folder);
}
