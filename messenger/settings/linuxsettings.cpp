/*
 * Turns vtmessenger.conf into a LinuxSettings value and writes the network keys back. load starts
 * from the struct's defaults and replaces each field only with a value that passes its check. Each
 * rejected value adds one line to problems and keeps the default. save writes deskPort and
 * extraTargets only, so the passphrase and the [files] limits stay as they were set by hand.
 */
#include "messenger/settings/linuxsettings.h"

#include "common/extratargets.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace
{
const QString kDeskPortKey = QStringLiteral("network/desk-port");
const QString kExtraTargetsKey = QStringLiteral("network/extra-targets");
const QString kPassphraseKey = QStringLiteral("desks/passphrase");

int readDeskPort(const QSettings &file, QStringList &problems)
{
    // A missing key gives the default and adds no problem line.
    if (!file.contains(kDeskPortKey))
        return LinuxSettings::defaultDeskPort;
    const QString text = file.value(kDeskPortKey).toString().trimmed();
    bool ok = false;
    const int port = text.toInt(&ok);
    // 0 is accepted and turns the channel off. A value such as "70000" or "abc" adds a problem
    // line and gives 4113.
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
    // key.section('/', 1) names the key without its section, e.g. "max-file-mb". The value is cut
    // to 64 characters, so a long hand edit still gives a short line.
    problems << QStringLiteral("%1 \"%2\" is not a number from 1 to %3; using %4")
                    .arg(key.section(QLatin1Char('/'), 1), text.left(64))
                    .arg(most)
                    .arg(fallback);
    return fallback;
}
} // namespace

QString LinuxSettings::path(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("vtmessenger.conf"));
}

LinuxSettings LinuxSettings::load(const QString &file)
{
    LinuxSettings settings;
    // A path that is not a regular file, missing or a folder, gives the defaults and no problems.
    if (!QFileInfo(file).isFile())
        return settings;
    const QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        settings.problems << QStringLiteral("%1 could not be read; using the defaults")
                                 .arg(QFileInfo(file).fileName());
        return settings;
    }
    settings.deskPort = readDeskPort(ini, settings.problems);
    settings.extraTargets = ExtraTargets::read(ini, settings.problems);
    // QSettings reads an unquoted comma as a list: every desk reads it the same way.
    const QVariant phrase = ini.value(kPassphraseKey);
    settings.passphrase = phrase.userType() == QMetaType::QStringList
                              ? phrase.toStringList().join(QStringLiteral(", "))
                              : phrase.toString();
    // The fallback is the field's current value, which is still the struct default (2048, 4096 or
    // 20).
    settings.maxFileMb = readCount(ini, QStringLiteral("files/max-file-mb"), settings.maxFileMb,
                                   maxMb, settings.problems);
    settings.maxOfferMb = readCount(ini, QStringLiteral("files/max-offer-mb"), settings.maxOfferMb,
                                    maxMb, settings.problems);
    // The cast keeps every digit, because the value is at most maxFilesBound (1000).
    settings.maxFiles = int(readCount(ini, QStringLiteral("files/max-files"), settings.maxFiles,
                                      maxFilesBound, settings.problems));
    return settings;
}

bool LinuxSettings::save(const QString &file, QString *error) const
{
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(kDeskPortKey, deskPort);
    ini.setValue(kExtraTargetsKey, extraTargets.join(QStringLiteral(", ")));
    // sync writes the file now, so the status check below covers the write itself.
    ini.sync();
    if (ini.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("%1 could not be written").arg(QFileInfo(file).fileName());
    return false;
}

QString LinuxSettings::normalisedTarget(const QString &text)
{
    return ExtraTargets::normalised(text);
}
