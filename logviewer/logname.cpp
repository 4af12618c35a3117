#include "logname.h"

#include "common/datetimeformat.h"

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
    return DateTimeFormat::format(*when, QStringLiteral("mmm dd, yy")) + QStringLiteral(" (") +
           DateTimeFormat::format(*when, QStringLiteral("ddd")) + QLatin1Char(')');
}

QString LogName::timeColumn(const QString &fileName)
{
    if (isCurrent(fileName))
        return CurrentLogTime;
    const std::optional<QDateTime> when = savedAt(fileName);
    if (!when)
        return QString();
    return DateTimeFormat::format(*when, QStringLiteral("hh:nn am/pm"));
}

QString LogName::displayName(const QString &fileName)
{
    if (isCurrent(fileName))
        return CurrentLogDate;
    if (!savedAt(fileName))
        return fileName;
    return dateColumn(fileName) + QLatin1Char(' ') + timeColumn(fileName);
}
