#include "logfolder.h"

#include "logname.h"

#include <QDir>
#include <QFileInfo>

bool LogFolder::read()
{
    rows_.clear();
    const QFileInfo info(folder_);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    const QDir dir(folder_);
    const QStringList names =
        dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    rows_.reserve(names.size());
    for (const QString &name : names)
        rows_.append(rowFor(dir.filePath(name)));
    return true;
}

LogRow LogFolder::rowFor(const QString &path)
{
    LogRow row;
    row.path = path;
    row.fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    row.current = LogName::isCurrent(row.fileName);
    row.dateSaved = LogName::dateColumn(row.fileName);
    row.time = LogName::timeColumn(row.fileName);
    row.displayName = LogName::displayName(row.fileName, row.dateSaved, row.time);
    return row;
}
