#include "settingsfile.h"

#include "common/programfolder.h"
#include "common/settingskeys.h"
#include "common/settingsvalues.h"
#include "common/text.h"
#include "common/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace
{

using SettingsKeys::Id;

constexpr int DefaultListenPort = 4111;
constexpr int DefaultSendPort = 4112;

QString flagText(bool flag)
{
    return QString(QLatin1Char(flag ? '1' : '0'));
}

bool startsWithNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[ \\t]*[+-]?[0-9]"));
    return number.match(text).hasMatch();
}

// The leading decimal number of a text, a fraction included ("4102.5"); 0 when none.
double leadingDecimal(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^[ \\t]*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

bool validPort(int port)
{
    return port >= 1 && port <= 65535;
}

class Loader final
{
public:
    Loader(const SettingsValues &items, SettingsFile::LoadResult &result)
        : items_(items), result_(result)
    {
    }

    void text(Id id, QString &target)
    {
        if (const auto value = items_.value(id))
            target = *value;
    }

    void number(Id id, int &target)
    {
        if (const auto value = items_.value(id)) {
            if (!startsWithNumber(*value))
                problem(id, *value, QStringLiteral("is not a number; read as 0"));
            target = Text::leadingNumber(*value);
        }
    }

    void flag(Id id, bool &target)
    {
        int n = target ? 1 : 0;
        number(id, n);
        target = n != 0;
    }

    bool has(Id id) const { return items_.has(id); }
    std::optional<QString> value(Id id) const { return items_.value(id); }

    void problem(Id id, const QString &value, const QString &what)
    {
        result_.problems.append(QStringLiteral("%1 \"%2\" %3")
                                    .arg(QLatin1String(SettingsKeys::entry(id).name), value, what));
    }

private:
    const SettingsValues &items_;
    SettingsFile::LoadResult &result_;
};

void applyFileValues(const SettingsValues &items, Options &options, bool startupRunning,
                     SettingsFile::LoadResult &result)
{
    Loader in(items, result);
    options.usewatchdog = false;

    if (in.has(Id::MyName)) {
        in.text(Id::MyName, options.friendlyname);
        options.friendlyname = options.friendlyname.toUpper();
    }
    in.number(Id::ListeningPort, options.listenPort);
    in.number(Id::SendingPort, options.sendPort);
    in.flag(Id::PlaySound, options.soundon);
    in.flag(Id::ReplyToAll, options.replytoall);
    in.flag(Id::ShowOwn, options.myown);

    if (in.has(Id::AutoResponseMsg)) {
        in.text(Id::AutoResponseMsg, options.ar[0]);
        options.autorespond = options.ar[0];
    }
    in.text(Id::AutoResponseMsg1, options.ar[1]);
    in.text(Id::AutoResponseMsg2, options.ar[2]);
    if (in.has(Id::AutoResponseMsg3)) {
        in.text(Id::AutoResponseMsg3, options.ar[3]);
        // Only a forward instruction may stand in the fourth entry.
        if (!options.ar[3].startsWith(QLatin1String("Forw")))
            options.ar[3].clear();
        options.ar3temp = options.ar[3].mid(12);
    }

    in.flag(Id::AutoResponseForward, options.autoreply);
    if (in.has(Id::AutoResponseAllow)) {
        in.flag(Id::AutoResponseAllow, options.autoresmaster);
        result.autoResponseAllowApplied = true;
    }
    in.flag(Id::ShowMeInList, options.showme);
    in.flag(Id::StartWithWindows, options.autostartup);
    in.flag(Id::MinimizeOnStart, options.startminimized);
    in.flag(Id::KeepInFront, options.ontop);

    if (const auto size = in.value(Id::MessageFontSize)) {
        const int points = Text::leadingNumber(*size);
        if (points < 1 || points > 72) {
            in.problem(Id::MessageFontSize, *size, QStringLiteral("is no font size; 10 is used"));
            options.msgfontsize = QStringLiteral("10");
        } else {
            options.msgfontsize = *size;
        }
    }
    in.flag(Id::UserListFont, options.userlistfont);
    in.flag(Id::StartClearUserCache, options.startclearusers);
    in.flag(Id::ResetPorts, options.resetports);
    in.flag(Id::EnterSend, options.entersend);
    in.flag(Id::HideEnterSendTip, options.hidetip);
    in.text(Id::WaveFile, options.wavefile);

    // The saved position counts only for the window that is just being placed.
    if (startupRunning) {
        if (const auto x = in.value(Id::WinPosX)) {
            options.winPosX = std::max(0.0, leadingDecimal(*x));
            result.windowLeft = options.winPosX;
        }
        if (const auto y = in.value(Id::WinPosY)) {
            options.winPosY = std::max(0.0, leadingDecimal(*y));
            result.windowTop = options.winPosY;
        }
    }
}

// What does not come from the file: runs for a missing or unreadable file too.
void applyFallbacks(const QString &programFolder, Options &options,
                    SettingsFile::LoadResult &result)
{
    if (options.wavefile.isEmpty() || !QFileInfo(options.wavefile).isFile()) {
        options.wavefile = SettingsFile::defaultWavefile(programFolder);
        result.wavefileReplaced = true;
    }

    int &listen = options.listenPort;
    int &send = options.sendPort;
    const bool listenValid = validPort(listen);
    const bool sendValid = validPort(send);
    if (listenValid && sendValid && listen != send) {
        // Nothing to correct.
    } else if (!listenValid && !sendValid) {
        listen = DefaultListenPort;
        send = DefaultSendPort;
        result.portsReset = true;
    } else {
        if (!listenValid)
            listen = DefaultListenPort;
        if (!sendValid)
            send = DefaultSendPort;
        if (listen == send) {
            listen = DefaultListenPort;
            send = DefaultSendPort;
        }
        result.portsReset = true;
    }

    for (int i = 0; i < 4; ++i) {
        result.responseMenu[i].caption = options.ar[i];
        result.responseMenu[i].visible = !options.ar[i].isEmpty();
    }

    result.fontSize = options.fontSize();
    result.list1HeightTwips = result.fontSize > 10 ? 3405 : 3390;
    result.userListFontSize = options.userlistfont ? 7 : result.fontSize;
    result.userListHeightTwips = result.userListFontSize > 10 ? 3405 : 3390;

    result.hintsVisible = !options.hidetip;
    if (options.entersend) {
        result.hint1 = QStringLiteral("Press Enter to Send");
        result.hint2 = QStringLiteral("Ctrl+Enter for new line");
    } else {
        result.hint1 = QStringLiteral("Press Ctrl+Enter to Send");
        result.hint2.clear();
    }
}

// The text the saver writes for a key.
QString savedValue(Id id, const Options &options, double winLeftTwips, double winTopTwips)
{
    switch (id) {
    case Id::MyName:
        return options.friendlyname;
    case Id::ListeningPort:
        return QString::number(options.listenPort);
    case Id::SendingPort:
        return QString::number(options.sendPort);
    case Id::PlaySound:
        return flagText(options.soundon);
    case Id::ReplyToAll:
        return flagText(options.replytoall);
    case Id::ShowOwn:
        return flagText(options.myown);
    case Id::AutoResponseMsg:
        return options.ar[0];
    case Id::AutoResponseMsg1:
        return options.ar[1];
    case Id::AutoResponseMsg2:
        return options.ar[2];
    case Id::AutoResponseMsg3:
        return options.ar[3];
    case Id::AutoResponseForward:
        return flagText(options.autoreply);
    case Id::AutoResponseAllow:
        return flagText(options.autoresmaster);
    case Id::ShowMeInList:
        return flagText(options.showme);
    case Id::StartWithWindows:
        return flagText(options.autostartup);
    case Id::MinimizeOnStart:
        return flagText(options.startminimized);
    case Id::KeepInFront:
        return flagText(options.ontop);
    case Id::MessageFontSize:
        return options.msgfontsize;
    case Id::UserListFont:
        return flagText(options.userlistfont);
    case Id::StartClearUserCache:
        return flagText(options.startclearusers);
    case Id::ResetPorts:
        return flagText(options.resetports);
    case Id::EnterSend:
        return flagText(options.entersend);
    case Id::HideEnterSendTip:
        return flagText(options.hidetip);
    case Id::WaveFile:
        return options.wavefile;
    case Id::WinPosX:
        return SettingsFile::formatTwips(winLeftTwips);
    case Id::WinPosY:
        return SettingsFile::formatTwips(winTopTwips);
    case Id::UseWatchdog:
        return flagText(options.usewatchdog);
    }
    return QString();
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QString SettingsFile::path(const QString &programFolder)
{
    return QDir(programFolder).filePath(ProgramFolder::settingsFile);
}

QString SettingsFile::defaultWavefile(const QString &programFolder)
{
    return ProgramFolder::defaultSound(programFolder);
}

QString SettingsFile::formatTwips(double twips)
{
    if (!std::isfinite(twips))
        twips = 0;
    QString text = QString::number(twips, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

bool SettingsFile::writeDefaults(const QString &path, const QString &friendlyname,
                                 const QString &programFolder, double winLeftTwips,
                                 double winTopTwips, QString *error)
{
    const auto &table = SettingsKeys::table();
    QStringList keyLines(int(table.size()));
    for (const SettingsKeys::Entry &entry : table) {
        QString value;
        switch (entry.id) {
        case Id::MyName:
            value = friendlyname.toUpper();
            break;
        case Id::WaveFile:
            value = defaultWavefile(programFolder);
            break;
        case Id::WinPosX:
            value = formatTwips(winLeftTwips);
            break;
        case Id::WinPosY:
            value = formatTwips(winTopTwips);
            break;
        default:
            value = QLatin1String(entry.firstRunValue);
            break;
        }
        keyLines[entry.firstRunPosition] = SettingsKeys::line(entry.id, value);
    }
    const QStringList lines =
        QStringList{SettingsKeys::header()} + keyLines + QStringList{QString()};
    if (!TextFile::writeLines(path, lines)) {
        setError(error, QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

SettingsFile::LoadResult SettingsFile::load(const QString &path, Options &options,
                                            bool startupRunning)
{
    LoadResult result;
    const QFileInfo info(path);
    if (info.exists()) {
        QString text;
        if (info.isFile() && TextFile::read(path, &text)) {
            result.status = LoadResult::Status::Loaded;
            applyFileValues(SettingsValues(text), options, startupRunning, result);
        } else {
            result.status = LoadResult::Status::ReadFailed;
            result.error = QStringLiteral("Cannot read %1").arg(QDir::toNativeSeparators(path));
        }
    }
    applyFallbacks(info.absolutePath(), options, result);
    return result;
}

bool SettingsFile::save(const QString &path, const Options &options, double winLeftTwips,
                        double winTopTwips, QString *error)
{
    QStringList lines = {SettingsKeys::header(), QStringLiteral("Settings file")};
    for (const SettingsKeys::Entry &entry : SettingsKeys::table()) {
        if (entry.saved)
            lines.append(SettingsKeys::line(
                entry.id, savedValue(entry.id, options, winLeftTwips, winTopTwips)));
    }
    lines.append(QStringLiteral("End"));
    if (!TextFile::writeLines(path, lines)) {
        setError(error, QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}
