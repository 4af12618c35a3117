/*
 * Builds the viewer's file list. read empties the rows, checks that the folder is a directory it
 * may read and enter, and asks RegularFile for the names in it. It keeps each name that isLogName
 * accepts, turns it into a LogRow through rowFor, and sorts the rows.
 */
#include "logfolder.h"

#include "common/regularfile.h"
#include "logname.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool LogFolder::read()
{
    rows_.clear();
    const QFileInfo info(folder_);
    // On any failure rows_ stays empty, since it was cleared above.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    QList<QByteArray> names;
    if (!RegularFile::names(folder_, &names))
        return false;
    for (const QByteArray &name : std::as_const(names))
        if (isLogName(name))
            rows_.append(rowFor(folder_, name));
    std::sort(rows_.begin(), rows_.end(), [](const LogRow &a, const LogRow &b) {
        const int order = a.fileName.compare(b.fileName, Qt::CaseInsensitive);
        // Names equal when case is ignored, such as "LOG.txt" and "log.txt", are ordered by their
        // local path bytes, so the order does not depend on the listing.
        return order != 0 ? order < 0 : a.localPath < b.localPath;
    });
    return true;
}

bool LogFolder::isLogName(const QByteArray &name)
{
    // ".txt" alone (size 4) passes, "a.TXT" passes, and "txt" fails on the size test.
    return name.size() >= 4 && name.right(4).toLower() == ".txt";
}

LogRow LogFolder::rowFor(const QString &folder, const QByteArray &name)
{
    LogRow row;
    row.fileName = RegularFile::displayName(name);
    row.path = QDir(folder).filePath(row.fileName);
    row.localPath = RegularFile::localPath(folder, name);
    row.current = LogName::isCurrent(row.fileName);
    row.dateSaved = LogName::dateColumn(row.fileName);
    row.time = LogName::timeColumn(row.fileName);
    // Reuses the two columns just made instead of parsing the name again.
    row.displayName = LogName::displayName(row.fileName, row.dateSaved, row.time);
    return row;
}
