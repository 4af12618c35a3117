/*
 * Holds this workstation's display name, transferred settings and button and group lines. The
 * constructor fills a default for every name in the transfer protocol's settings list. `load`
 * resets to those defaults, reads the settings file only when its first field passes the version
 * header test, and then reads the buttons and groups files as plain line lists. `settingsLines`
 * writes the values back in wire order, each behind its key prefix. Any file that exists but
 * cannot be read makes `load` stop with `Error`; a missing file just leaves its part at the
 * default.
 */
#include "localconfiguration.h"

#include "common/codec.h"
#include "common/fieldreader.h"
#include "common/programfolder.h"
#include "common/settingskeys.h"
#include "common/settingsvalues.h"
#include "common/text.h"
#include "common/textfile.h"
#include "transferprotocol.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// Names whose values are numeric switches: they default to "0", and a loaded value is cut down to
// its leading number.
bool isSwitch(const QString &name)
{
    static const QStringList switches{
        QStringLiteral("PLAYSOUND"),        QStringLiteral("REPLYTOALL"),
        QStringLiteral("SHOWOWN"),          QStringLiteral("AUTORESPONSEALLOW"),
        QStringLiteral("SHOWMEINLIST"),     QStringLiteral("STARTWITHWINDOWS"),
        QStringLiteral("MINIMIZEONSTART"),  QStringLiteral("KEEPINFRONT"),
        QStringLiteral("USERLISTFONT"),     QStringLiteral("STARTCLEARUSERCACHE"),
        QStringLiteral("RESETPORTS"),       QStringLiteral("ENTERSEND"),
        QStringLiteral("HIDEENTERSENDTIP"),
    };
    return switches.contains(name);
}

// Reads a file that may be missing: false only when it is there and cannot be read.
bool readIfThere(const QString &path, QStringList *lines)
{
    lines->clear();
    // A missing file is not an error; the list stays empty.
    if (!QFileInfo::exists(path))
        return true;
    return TextFile::readLines(path, lines);
}
} // namespace

LocalConfiguration::LocalConfiguration(const QString &programFolder)
{
    // Every transferred name gets an entry, so `value` and `settingsLines` never meet a missing
    // key: switches "0", everything else empty.
    for (const QString &key : TransferProtocol::settingsNames())
        values_.insert(key, isSwitch(key) ? QStringLiteral("0") : QString());
    // These overrides must follow the loop, since `insert` replaces the entries it just made.
    values_.insert(QStringLiteral("PLAYSOUND"), QStringLiteral("1"));
    values_.insert(QStringLiteral("STARTWITHWINDOWS"), QStringLiteral("1"));
    values_.insert(QStringLiteral("MESSAGEFONTSIZE"), QStringLiteral("10"));
    values_.insert(QStringLiteral("WAVEFILE"), ProgramFolder::defaultSound(programFolder));
}

bool LocalConfiguration::isVersion15Header(const QString &firstField)
{
    const QString lower = firstField.toLower();
    // Lowercasing first makes the prefix test case-insensitive. Each length matches its literal
    // (29 and 24 characters), so a field shorter than the prefix yields its whole self and cannot
    // match.
    return lower.left(29) == QLatin1String("tovik instant messaging v1.5.") ||
           lower.left(24) == QLatin1String("vantrell messenger v1.5.");
}

QString LocalConfiguration::notVersion15Message()
{
    return tr("No valid QM version 1.5 files found") + kCrLf +
           tr("This utility is for QM version 1.5 +") + kCrLf + tr("  Please upgrade.");
}

QString LocalConfiguration::errorMessage()
{
    return tr("Error opening config files");
}

LocalConfiguration::Load LocalConfiguration::load(const QString &programFolder)
{
    *this = LocalConfiguration(programFolder);
    const QDir folder(programFolder);
    Load result = Load::Loaded;
    const QString settingsPath = folder.filePath(ProgramFolder::settingsFile);
    // No settings file keeps the defaults and still counts as `Loaded`.
    if (QFileInfo::exists(settingsPath)) {
        QString text;
        if (!TextFile::read(settingsPath, &text))
            return Load::Error;
        // Only the first field is tested. A failing header keeps the defaults but goes on to read
        // buttons and groups, so the result is `NotVersion15` only if those reads succeed.
        if (isVersion15Header(FieldReader(text).next()))
            loadSettings(text);
        else
            result = Load::NotVersion15;
    }
    // Short-circuit order: the groups file is not read once the buttons file fails.
    if (!readIfThere(folder.filePath(ProgramFolder::buttonsFile), &buttons_) ||
        !readIfThere(folder.filePath(ProgramFolder::groupsFile), &groups_))
        return Load::Error;
    return result;
}

void LocalConfiguration::loadSettings(const QString &text)
{
    // The messenger's own field rules; a key with nothing after it changes nothing here.
    const SettingsValues file(text);
    // A key that is absent or has an empty value counts as not given, so the default it had stays
    // in place.
    const auto given = [&file](SettingsKeys::Id id) {
        const std::optional<QString> value = file.value(id);
        return value && !value->isEmpty() ? value : std::nullopt;
    };
    // The name is kept apart from `values_` and is not one of the table entries stored here.
    if (const auto value = given(SettingsKeys::Id::MyName))
        name_ = Text::properCase(*value);
    for (const SettingsKeys::Entry &entry : SettingsKeys::table()) {
        // Table entries not marked as transferred are ignored, so only keys that `settingsLines`
        // sends can change.
        if (!entry.transferred)
            continue;
        const auto value = given(entry.id);
        if (!value)
            continue;
        const QString setting = QString::fromLatin1(entry.name);
        // A switch is stored as the number `Text::leadingNumber` takes from the value, written
        // back as decimal text.
        if (isSwitch(setting))
            values_.insert(setting, QString::number(Text::leadingNumber(*value)));
        else if (entry.id == SettingsKeys::Id::ListeningPort ||
                 entry.id == SettingsKeys::Id::SendingPort)
            values_.insert(setting, Codec::upper(*value));
        else
            values_.insert(setting, *value);
    }
}

QStringList LocalConfiguration::settingsLines() const
{
    QStringList lines;
    // Order follows the protocol's name list, not the map's sorted order.
    for (const QString &setting : TransferProtocol::settingsNames())
        lines << SettingsKeys::key(setting) + values_.value(setting);
    return lines;
}
