/*
 * Builds archive log names and reads them back. fileName writes the time through DateTimeFormat's
 * archive pattern. parse matches exactly six two-digit fields and rebuilds the date and time.
 */
#include "logarchive.h"

#include "common/datetimeformat.h"

#include <QRegularExpression>

QString LogArchive::fileName(const QDateTime &when)
{
    return QStringLiteral("log") +
           DateTimeFormat::format(when, QString::fromLatin1(DateTimeFormat::ArchiveName)) +
           QStringLiteral(".txt");
}

std::optional<QDateTime> LogArchive::parse(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^log([0-9]{2})([0-9]{2})([0-9]{2})([0-9]{2})([0-9]{2})([0-9]{2})\\.txt$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const auto part = [&match](int i) { return match.captured(i).toInt(); };
    // The two-digit year always means 2000 + yy. "log240229120000.txt" gives 29 Feb 2024.
    // "log230229120000.txt" fails the validity check and yields nothing.
    const QDate date(2000 + part(1), part(2), part(3));
    const QTime time(part(4), part(5), part(6));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}
