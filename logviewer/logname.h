#pragma once
// The names of the files in the messenger's `logs` folder. An archive is "log" + yymmdd +
// hhnnss + ".txt" and the date and time are read from those fixed positions (the year as 20yy);
// the file still being written is "logtemp.txt". A name that carries no valid date and time
// there (a copy the user made, a stray text file) is listed under its own name with no time,
// so it can still be opened, searched and deleted.
#include <QDateTime>
#include <QString>

#include <optional>

namespace LogName
{
inline const QString CurrentLog = QStringLiteral("logtemp.txt");
inline const QString CurrentLogDate = QStringLiteral("Current Log");
inline const QString CurrentLogTime = QStringLiteral("-----------");

// The file the messenger is still writing (the name, any letter case, without a folder).
bool isCurrent(const QString &fileName);
// The date and time at characters 4 to 15 of the name; none when they are not twelve
// digits of a real date and time or the name does not start with "log".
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
