#pragma once
// The names of the archived activity logs in the program folder's "logs" folder: "log" +
// yymmddhhnnss + ".txt". Used by vtmessenger (writes them) and vtlogviewer (lists them by
// the date and time in the name).
#include <QDateTime>
#include <QString>

#include <optional>

namespace LogArchive
{
// "log" + yymmddhhnnss + ".txt" for the time `when`.
QString fileName(const QDateTime &when);
// The date and time an archive name carries, years 2000 to 2099; nothing for a name that is
// not an archive's (the current log "logtemp.txt", a saved log, a misnamed file, or a name
// whose digits make no valid date or time). Case is ignored, as on the Windows copies.
std::optional<QDateTime> parse(const QString &fileName);
} // namespace LogArchive
