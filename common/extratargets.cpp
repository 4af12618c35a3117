/*
 * Reads the extra-targets list from the vtmessenger.conf in a program folder. load opens the file.
 * read turns the raw value into a list. normalised checks each entry and rewrites it as a dotted
 * IPv4 address. Entries that cannot be used go into problems and are skipped; load throws those
 * reports away.
 */
#include "extratargets.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace
{
const QString kKey = QStringLiteral("network/extra-targets");

// QSettings reads "a, b" as a list and "a" as a string; both become a list here.
QStringList listValue(const QVariant &value)
{
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList();
    // A plain string is split at commas and its empty pieces dropped. The pieces are not trimmed
    // here; read trims them.
    return value.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
}
} // namespace

QString ExtraTargets::normalised(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return {};
    QStringList numbers;
    for (const QString &part : parts) {
        // There must be exactly four parts, each one to three ASCII digits. Signs, spaces and
        // letters are refused.
        if (part.isEmpty() || part.size() > 3)
            return {};
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        const int value = part.toInt();
        if (value > 255)
            return {};
        numbers << QString::number(value);
    }
    // 0.0.0.0 and the limited broadcast are not extra targets: the first is no host, the
    // second is where every broadcast goes already.
    const QString address = numbers.join(QLatin1Char('.'));
    if (address == QLatin1String("0.0.0.0") || address == QLatin1String("255.255.255.255"))
        return {};
    return address;
}

QStringList ExtraTargets::read(const QSettings &ini, QStringList &problems)
{
    QStringList targets;
    const QStringList written = listValue(ini.value(kKey));
    for (const QString &entry : written) {
        const QString text = entry.trimmed();
        if (text.isEmpty())
            continue;
        const QString target = normalised(text);
        if (target.isEmpty()) {
            // Only the first 64 characters of a bad entry are quoted in the report.
            problems << QStringLiteral("extra-targets: \"%1\" is not an IPv4 address; left out")
                            .arg(text.left(64));
        } else if (targets.size() >= maximum) {
            problems << QStringLiteral("extra-targets: more than %1 addresses; \"%2\" left out")
                            .arg(maximum)
                            .arg(text.left(64));
        } else if (!targets.contains(target)) {
            targets << target;
        }
    }
    return targets;
}

QStringList ExtraTargets::load(const QString &programFolder)
{
    const QString file = QDir(programFolder).filePath(QStringLiteral("vtmessenger.conf"));
    if (!QFileInfo(file).isFile())
        return {};
    const QSettings ini(file, QSettings::IniFormat);
    QStringList problems;
    return read(ini, problems);
}
