/*
 * Finds the saved-messages folder, creates it, and cleans display names for use in file names. On
 * Windows the folder comes from the profile path; elsewhere it comes from the documents location.
 */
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
    // indexOf >= 1 needs "users" somewhere after the first character. "C:\Users\ann" matches at
    // index 3. "C:\Documents and Settings\ann" does not match and gets "My Documents".
    if (userprofile.toLower().indexOf(QLatin1String("users")) >= 1)
        return userprofile + QStringLiteral("\\Documents\\QMmessages");
    return userprofile + QStringLiteral("\\My Documents\\QMmessages");
}

bool MessagesFolder::make(const QString &folder)
{
    // An existing folder returns true without calling mkpath.
    return QFileInfo(folder).isDir() || QDir().mkpath(folder);
}

QString MessagesFolder::safeFileName(const QString &name)
{
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7f;
        // Only a dot that follows an already written dot is replaced. "a..b" becomes "a._b" and
        // "..." becomes "._.".
        const bool secondDot = c == QLatin1Char('.') && out.endsWith(QLatin1Char('.'));
        out += control || secondDot || unsafe.contains(c) ? QLatin1Char('_') : c;
    }
    return out;
}
