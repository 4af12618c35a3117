#include "logname.h"

#include <QLocale>

namespace
{
// Characters 4 to 15 (counting from 1) hold yymmddhhnnss.
constexpr qsizetype kStampStart = 3;
constexpr qsizetype kStampLength = 12;

int number(const QString &text, qsizetype at)
{
    return (text.at(at).unicode() - '0') * 10 + (text.at(at + 1).unicode() - '0');
}
} // namespace

bool LogName::isCurrent(const QString &fileName)
{
    return fileName.compare(CurrentLog, Qt::CaseInsensitive) == 0;
}

std::optional<QDateTime> LogName::savedAt(const QString &fileName)
{
    if (fileName.size() < kStampStart + kStampLength ||
        !fileName.startsWith(QLatin1String("log"), Qt::CaseInsensitive))
        return std::nullopt;
    for (qsizetype i = kStampStart; i < kStampStart + kStampLength; ++i) {
        const char16_t c = fileName.at(i).unicode();
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    const QDate date(2000 + number(fileName, 3), number(fileName, 5), number(fileName, 7));
    const QTime time(number(fileName, 9), number(fileName, 11), number(fileName, 13));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

QString LogName::dateColumn(const QString &fileName)
{
    if (isCurrent(fileName))
        return CurrentLogDate;
    const std::optional<QDateTime> when = savedAt(fileName);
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
    if (time.isEmpty())
        return fileName;
    return date + QLatin1Char(' ') + time;
}
