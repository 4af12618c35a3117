#include "localconfiguration.h"

#include "common/fieldreader.h"
#include "common/text.h"
#include "common/textfile.h"
#include "transferprotocol.h"

#include <QDir>
#include <QFileInfo>

namespace
{
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kKeyLength = 23;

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
    if (!QFileInfo::exists(path))
        return true;
    return TextFile::readLines(path, lines);
}
} // namespace

LocalConfiguration::LocalConfiguration(const QString &programFolder)
{
    for (const QString &key : TransferProtocol::settingsNames())
        values_.insert(key, isSwitch(key) ? QStringLiteral("0") : QString());
    values_.insert(QStringLiteral("PLAYSOUND"), QStringLiteral("1"));
    values_.insert(QStringLiteral("STARTWITHWINDOWS"), QStringLiteral("1"));
    values_.insert(QStringLiteral("MESSAGEFONTSIZE"), QStringLiteral("10"));
    values_.insert(QStringLiteral("WAVEFILE"),
                   QDir(programFolder).filePath(QStringLiteral("tovik.wav")));
}

bool LocalConfiguration::isVersion15Header(const QString &firstField)
{
    const QString lower = firstField.toLower();
    return lower.left(29) == QLatin1String("tovik instant messaging v1.5.") ||
           lower.left(24) == QLatin1String("vantrell messenger v1.5.");
}

QString LocalConfiguration::notVersion15Message()
{
    return QStringLiteral("No valid QM version 1.5 files found") + kCrLf +
           QStringLiteral("This utility is for QM version 1.5 +") + kCrLf +
           QStringLiteral("  Please upgrade.");
}

QString LocalConfiguration::errorMessage()
{
    return QStringLiteral("Error opening config files");
}

LocalConfiguration::Load LocalConfiguration::load(const QString &programFolder)
{
    *this = LocalConfiguration(programFolder);
    const QDir folder(programFolder);
    Load result = Load::Loaded;
    const QString settingsPath = folder.filePath(QStringLiteral("settings.txt"));
    if (QFileInfo::exists(settingsPath)) {
        QString text;
        if (!TextFile::read(settingsPath, &text))
            return Load::Error;
        FieldReader reader(text);
        if (isVersion15Header(reader.next()))
            loadSettings(text);
        else
            result = Load::NotVersion15;
    }
    if (!readIfThere(folder.filePath(QStringLiteral("buttons.txt")), &buttons) ||
        !readIfThere(folder.filePath(QStringLiteral("groups.txt")), &groups))
        return Load::Error;
    return result;
}

void LocalConfiguration::loadSettings(const QString &text)
{
    FieldReader reader(text);
    reader.next(); // the header
    while (!reader.atEnd()) {
        const QString field = reader.next();
        if (field.size() <= kKeyLength)
            continue;
        const QString key = field.left(kKeyLength);
        const QString rest = field.mid(kKeyLength);
        if (key == Text::settingsKey(QStringLiteral("MY NAME"))) {
            name = Text::properCase(rest);
            continue;
        }
        for (const QString &setting : TransferProtocol::settingsNames()) {
            if (key != Text::settingsKey(setting))
                continue;
            if (isSwitch(setting))
                values_.insert(setting, QString::number(Text::leadingNumber(rest)));
            else if (setting == QLatin1String("LISTENINGPORT") ||
                     setting == QLatin1String("SENDINGPORT"))
                values_.insert(setting, rest.toUpper());
            else
                values_.insert(setting, rest);
            break;
        }
    }
}

QStringList LocalConfiguration::settingsLines() const
{
    QStringList lines;
    for (const QString &setting : TransferProtocol::settingsNames())
        lines << Text::settingsKey(setting) + values_.value(setting);
    return lines;
}
