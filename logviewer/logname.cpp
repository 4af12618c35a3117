/*
 * Turns a log's file name into the list's columns. isCurrent compares the name with the current
 * log's name, ignoring case, and savedAt leaves the parsing to LogArchive. dateColumn and
 * timeColumn format that time, falling back to the name itself or an empty time. displayName joins
 * the two columns, and its empty-time test is what picks out a name that is neither the current
 * log nor an archive.
 */
#include "logname.h"

#include "common/logarchive.h"
#include "common/programfolder.h"

#include <QLocale>

bool LogName::isCurrent(const QString &fileName)
{
    return fileName.compare(ProgramFolder::currentLogFile, Qt::CaseInsensitive) == 0;
}

std::optional<QDateTime> LogName::savedAt(const QString &fileName)
{
    return LogArchive::parse(fileName);
}

QString LogName::dateColumn(const QString &fileName)
{
    if (isCurrent(fileName))
        return CurrentLogDate;
    const std::optional<QDateTime> when = savedAt(fileName);
    // A name LogArchive cannot parse shows as itself in Date Saved.
    if (!when)
        return fileName;
    // English names whatever the desktop's language, as the Windows copies write them.
    return QLocale::c().toString(when->date(), QStringLiteral("MMM dd, yy (ddd)"));
}

QString LogName::timeColumn(const QString &fileName)
{
    if (isCurrent(fileName))
        return CurrentLogTime;
    const std::optional<QDateTime> when = savedAt(fileName);
    if (!when)
        return QString();
    // "hh:nn am/pm": the hour on the 12-hour clock, two digits each, lower-case marker.
    const int hour = when->time().hour();
    // For example, 00:05 gives "12:05 am", 12:00 gives "12:00 pm" and 13:30 gives "01:30 pm".
    return QString::asprintf("%02d:%02d %s", hour % 12 == 0 ? 12 : hour % 12, when->time().minute(),
                             hour < 12 ? "am" : "pm");
}

QString LogName::displayName(const QString &fileName)
{
    return displayName(fileName, dateColumn(fileName), timeColumn(fileName));
}

QString LogName::displayName(const QString &fileName, const QString &date, const QString &time)
{
    if (isCurrent(fileName))
        return CurrentLogDate;
    // The current log was handled above, so an empty time here means the name was not parsed, and
    // the row shows the file name.
    if (time.isEmpty())
        return fileName;
    return date + QLatin1Char(' ') + time;
}
