#pragma once
// The rows' columns for the files in the messenger's `logs` folder. An archive is "log" +
// yymmdd + hhnnss + ".txt" and shows the date and time of those fixed positions (the year as
// 20yy); the file still being written is "logtemp.txt". A name that is not an archive's (a
// copy the user made, a stray text file, digits that make no date) is listed under its own
// name with an empty time, so it can still be opened, searched and deleted.
#include <QDateTime>
#include <QString>

#include <optional>

namespace LogName
{
inline const QString CurrentLogDate = QStringLiteral("Current Log");
inline const QString CurrentLogTime = QStringLiteral("-----------");

// The file the messenger is still writing (the name, any letter case, without a folder).
bool isCurrent(const QString &fileName);
// The date and time an archive's name carries; none for any other name.
std::optional<QDateTime> savedAt(const QString &fileName);
// "Date Saved": "mmm dd, yy (ddd)", e.g. "Jun 12, 08 (Thu)".
QString dateColumn(const QString &fileName);
// "Time": "hh:nn am/pm", e.g. "10:30 am".
QString timeColumn(const QString &fileName);
// The two columns joined by one blank, or "Current Log".
QString displayName(const QString &fileName);
// The same from the columns already made.
QString displayName(const QString &fileName, const QString &date, const QString &time);
} // namespace LogName
