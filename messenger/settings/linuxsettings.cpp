#include "messenger/settings/linuxsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace
{
const QString kDeskPortKey = QStringLiteral("network/desk-port");
const QString kExtraTargetsKey = QStringLiteral("network/extra-targets");

// QSettings reads "a, b" as a list and "a" as a string; both become a list here.
QStringList listValue(const QVariant &value)
{
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList();
    const QString text = value.toString();
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

int readDeskPort(const QSettings &file, QStringList &problems)
{
    if (!file.contains(kDeskPortKey))
        return LinuxSettings::defaultDeskPort;
    const QString text = file.value(kDeskPortKey).toString().trimmed();
    bool ok = false;
    const int port = text.toInt(&ok);
    if (ok && port >= 0 && port <= 65535)
        return port;
    problems << QStringLiteral("desk-port \"%1\" is not a port from 0 to 65535; using %2")
                    .arg(text)
                    .arg(LinuxSettings::defaultDeskPort);
    return LinuxSettings::defaultDeskPort;
}

// A whole number within 1..`most`, or `fallback` with a line in `problems`.
qint64 readCount(const QSettings &file, const QString &key, qint64 fallback, qint64 most,
                 QStringList &problems)
{
    if (!file.contains(key))
        return fallback;
    const QString text = file.value(key).toString().trimmed();
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (ok && value >= 1 && value <= most)
        return value;
    problems << QStringLiteral("%1 \"%2\" is not a number from 1 to %3; using %4")
                    .arg(key.section(QLatin1Char('/'), 1), text.left(64))
                    .arg(most)
                    .arg(fallback);
    return fallback;
}

QStringList readTargets(const QSettings &file, QStringList &problems)
{
    QStringList targets;
    const QStringList written = listValue(file.value(kExtraTargetsKey));
    for (const QString &entry : written) {
        const QString text = entry.trimmed();
        if (text.isEmpty())
            continue;
        const QString target = LinuxSettings::normalisedTarget(text);
        if (target.isEmpty()) {
            problems << QStringLiteral("extra-targets: \"%1\" is not an IPv4 address; left out")
                            .arg(text.left(64));
        } else if (targets.size() >= LinuxSettings::maxExtraTargets) {
            problems << QStringLiteral("extra-targets: more than %1 addresses; \"%2\" left out")
                            .arg(LinuxSettings::maxExtraTargets)
                            .arg(text.left(64));
        } else if (!targets.contains(target)) {
            targets << target;
        }
    }
    return targets;
}
} // namespace

QString LinuxSettings::path(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("vtmessenger.conf"));
}

LinuxSettings LinuxSettings::load(const QString &file)
{
    LinuxSettings settings;
    if (!QFileInfo(file).isFile())
        return settings;
    const QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        settings.problems << QStringLiteral("%1 could not be read; using the defaults")
                                 .arg(QFileInfo(file).fileName());
        return settings;
    }
    settings.deskPort = readDeskPort(ini, settings.problems);
    settings.extraTargets = readTargets(ini, settings.problems);
    settings.maxFileMb = readCount(ini, QStringLiteral("files/max-file-mb"), settings.maxFileMb,
                                   maxMb, settings.problems);
    settings.maxOfferMb = readCount(ini, QStringLiteral("files/max-offer-mb"), settings.maxOfferMb,
                                    maxMb, settings.problems);
    settings.maxFiles = int(readCount(ini, QStringLiteral("files/max-files"), settings.maxFiles,
                                      maxFilesBound, settings.problems));
    return settings;
}

bool LinuxSettings::save(const QString &file, QString *error) const
{
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(kDeskPortKey, deskPort);
    ini.setValue(kExtraTargetsKey, extraTargets.join(QStringLiteral(", ")));
    ini.sync();
    if (ini.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("%1 could not be written").arg(QFileInfo(file).fileName());
    return false;
}

QString LinuxSettings::normalisedTarget(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return {};
    QStringList numbers;
    for (const QString &part : parts) {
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
