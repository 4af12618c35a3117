/*
 * Loads, saves and first writes the settings file. load reads the text into SettingsValues, walks
 * every key of SettingsKeys::table(), stores each value through its Field into Options, lets
 * applyRules add each key's extras, and then lets applyFallbacks fill what the file cannot supply.
 * What the windows must apply comes back in a LoadResult. save and writeDefaults build every key
 * line through SettingsKeys::line() and write all lines at once with TextFile::writeLines; save
 * takes the window edges as arguments, not from Options.
 */
#include "settingsfile.h"

#include <QCoreApplication>

#include "common/programfolder.h"
#include "common/settingskeys.h"
#include "common/settingsvalues.h"
#include "common/text.h"
#include "common/textfile.h"
#include "messenger/settings/settingsfields.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

using SettingsKeys::Id;

constexpr int DefaultListenPort = 4111;
constexpr int DefaultSendPort = 4112;

// Flags are written as "1" or "0"; the loader reads any nonzero leading number as on, so a saved
// flag reads back unchanged.
QString flagText(bool flag)
{
    return QString(QLatin1Char(flag ? '1' : '0'));
}

bool startsWithNumber(const QString &text)
{
    // Optional blanks or tabs, an optional sign, then a digit: " 12" and "-3x" pass, "x12" and "+"
    // do not.
    static const QRegularExpression number(QStringLiteral("^[ \\t]*[+-]?[0-9]"));
    return number.match(text).hasMatch();
}

// The leading decimal number of a text, a fraction included ("4102.5"); 0 when none.
double leadingDecimal(const QString &text)
{
    // Digits with an optional point and fraction, or a point and digits: "4102.5" gives 4102.5,
    // ".5" gives 0.5, "12." gives 12.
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
    // 0 lies outside the range, so a port of 0 counts as invalid.
    return port >= 1 && port <= 65535;
}

using SettingsFields::Field;
using SettingsFields::field;
using SettingsFields::textOf;

class Loader final
{
public:
    // Holds the result by reference, so every problem lands in the LoadResult that load returns;
    // the Loader must not outlive that result.
    explicit Loader(SettingsFile::LoadResult &result) : result_(result) {}

    // The leading number of a value; a value that is not a number reads as 0 and is listed.
    int number(Id id, const QString &value)
    {
        // The check only decides whether a problem is listed; in either case the value returned is
        // what Text::leadingNumber makes of the text.
        if (!startsWithNumber(value))
            problem(id, value, QStringLiteral("is not a number; read as 0"));
        return Text::leadingNumber(value);
    }

    void problem(Id id, const QString &value, const QString &what)
    {
        // One line per problem: the key's name, the value in double quotes, then what was done,
        // e.g. MESSAGEFONTSIZE "80" is no font size; 10 is used.
        result_.problems.append(QStringLiteral("%1 \"%2\" %3")
                                    .arg(QLatin1String(SettingsKeys::entry(id).name), value, what));
    }

private:
    SettingsFile::LoadResult &result_;
};

// What a key read from the file means beyond its field.
void applyRules(Id id, const QString &value, Options &options, SettingsFile::LoadResult &result,
                Loader &in)
{
    // Runs after the key's Field has stored the value, so each case works on the stored option;
    // only the font-size check looks at the raw text.
    switch (id) {
    case Id::MyName:
        options.displayName = options.displayName.toUpper();
        break;
    case Id::AutoResponseMsg:
        // Entry 0 also becomes the active automatic response.
        options.autoResponse = options.autoResponses[0];
        break;
    case Id::AutoResponseMsg3:
        // Only a forward instruction may stand in the fourth entry.
        if (!options.autoResponses[3].startsWith(QLatin1String("Forw")))
            options.autoResponses[3].clear();
        // The target is whatever follows the first 12 characters; a cleared or shorter entry gives
        // an empty target.
        options.forwardTarget = options.autoResponses[3].mid(12);
        break;
    case Id::AutoResponseAllow:
        // Only records that the key was present; the windows read Options::autoResponseAllowed
        // themselves.
        result.autoResponseAllowApplied = true;
        break;
    case Id::MessageFontSize: {
        const int points = Text::leadingNumber(value);
        // The option keeps its text and only the number in it is checked: "12" stays "12", while
        // "0" or "80" becomes "10".
        if (points < 1 || points > 72) {
            in.problem(id, value, QStringLiteral("is no font size; 10 is used"));
            options.messageFontSize = QStringLiteral("10");
        }
        break;
    }
    default:
        break;
    }
}

// Every key of the file in the table's order (so problems are listed in file-key order).
void applyFileValues(const SettingsValues &items, Options &options, bool startupRunning,
                     SettingsFile::LoadResult &result)
{
    Loader in(result);
    // A hidden switch: read by no one, so nothing in the file switches it on.
    options.useWatchdog = false;
    for (const SettingsKeys::Entry &entry : SettingsKeys::table()) {
        const std::optional<QString> value = items.value(entry.id);
        // A key absent from the file leaves its option as it was. UseWatchdog is skipped, so the
        // false set above holds.
        if (!value || entry.id == Id::UseWatchdog)
            continue;
        const Field &f = field(entry.id);
        if (entry.id == Id::WinPosX || entry.id == Id::WinPosY) {
            // The saved position counts only for the window that is just being placed.
            if (!startupRunning)
                continue;
            // Negative edges clamp to 0: "-30" gives 0, "4102.5" gives 4102.5, and a text with no
            // number gives 0.
            const double edge = std::max(0.0, leadingDecimal(*value));
            if (entry.id == Id::WinPosX) {
                options.winPosX = edge;
                result.windowLeft = edge;
            } else {
                options.winPosY = edge;
                result.windowTop = edge;
            }
            continue;
        }
        // Flags and numbers go through Loader::number, so a value that is not a number gets
        // reported; texts and responses are stored as read.
        if (f.flag)
            options.*f.flag = in.number(entry.id, *value) != 0;
        else if (f.number)
            options.*f.number = in.number(entry.id, *value);
        else
            textOf(options, f) = *value;
        applyRules(entry.id, *value, options, result, in);
    }
}

// What does not come from the file: runs for a missing or unreadable file too.
void applyFallbacks(const QString &programFolder, Options &options,
                    SettingsFile::LoadResult &result)
{
    // An empty path, or one naming no file (a folder or a missing file), falls back to the program
    // folder's default sound.
    if (options.soundFile.isEmpty() || !QFileInfo(options.soundFile).isFile()) {
        options.soundFile = SettingsFile::defaultSoundFile(programFolder);
        result.soundFileReplaced = true;
    }

    int &listen = options.listenPort;
    int &send = options.sendPort;
    const bool listenValid = validPort(listen);
    const bool sendValid = validPort(send);
    // Worked cases: 4111/4112 stay as they are; 0/0 both reset; 0/4111 sets listen to 4111, which
    // then equals send, so both become 4111/4112; 5000/5000 are both valid but equal, so both
    // reset.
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

    // Only an entry with text gets a visible menu item; an empty response hides its item.
    for (int i = 0; i < 4; ++i) {
        result.responseMenu[i].caption = options.autoResponses[i];
        result.responseMenu[i].visible = !options.autoResponses[i].isEmpty();
    }

    result.fontSize = options.fontSize();
    // A font above 10 points gets the taller list: 12 gives 3405 twips, 10 gives 3390.
    result.list1HeightTwips = result.fontSize > 10 ? 3405 : 3390;
    // A small user-list font is 7 points whatever the main size, so its list height is then 3390.
    result.userListFontSize = options.smallUserListFont ? 7 : result.fontSize;
    result.userListHeightTwips = result.userListFontSize > 10 ? 3405 : 3390;

    result.hintsVisible = !options.hideEnterTip;
    // The hint text depends on which key sends; without Enter-to-send the second hint is empty.
    if (options.enterToSend) {
        result.hint1 = QCoreApplication::translate("SettingsFile", "Press Enter to Send");
        result.hint2 = QCoreApplication::translate("SettingsFile", "Ctrl+Enter for new line");
    } else {
        result.hint1 = QCoreApplication::translate("SettingsFile", "Press Ctrl+Enter to Send");
        result.hint2.clear();
    }
}

// The text the saver writes for a key.
QString savedValue(Id id, const Options &options, double winLeftTwips, double winTopTwips)
{
    // The window edges come from the arguments (the main window's current position), not from
    // winPosX and winPosY in the options.
    if (id == Id::WinPosX)
        return SettingsFile::formatTwips(winLeftTwips);
    if (id == Id::WinPosY)
        return SettingsFile::formatTwips(winTopTwips);
    const Field &f = field(id);
    if (f.flag)
        return flagText(options.*f.flag);
    if (f.number)
        return QString::number(options.*f.number);
    // Anything that is neither a flag nor a number is a text or response field.
    return textOf(options, f);
}

void setError(QString *error, const QString &text)
{
    // error is optional; the bool result alone reports the failure.
    if (error)
        *error = text;
}

} // namespace

QString SettingsFile::path(const QString &programFolder)
{
    return QDir(programFolder).filePath(ProgramFolder::settingsFile);
}

QString SettingsFile::defaultSoundFile(const QString &programFolder)
{
    return ProgramFolder::defaultSound(programFolder);
}

QString SettingsFile::formatTwips(double twips)
{
    if (!std::isfinite(twips))
        twips = 0;
    // Four decimals, then trailing zeros and a bare point are dropped: 4102.5 gives "4102.5000",
    // then "4102.5"; 4102 gives "4102"; -0.00001 gives "-0.0000", then "-0", then "0".
    QString text = QString::number(twips, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

bool SettingsFile::writeDefaults(const QString &path, const QString &displayName,
                                 const QString &programFolder, double winLeftTwips,
                                 double winTopTwips, QString *error)
{
    const auto &table = SettingsKeys::table();
    // One slot per key, filled at the key's firstRunPosition, so the first-run order can differ
    // from the table order; each position must be distinct and below the table size.
    QStringList keyLines(int(table.size()));
    for (const SettingsKeys::Entry &entry : table) {
        QString value;
        switch (entry.id) {
        case Id::MyName:
            // The display name is written in upper case, as applyRules makes it on load.
            value = displayName.toUpper();
            break;
        case Id::WaveFile:
            value = defaultSoundFile(programFolder);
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
    // Header first, then the key lines in first-run order, then an empty last line.
    const QStringList lines =
        QStringList{SettingsKeys::header()} + keyLines + QStringList{QString()};
    if (!TextFile::writeLines(path, lines)) {
        setError(error, QCoreApplication::translate("SettingsFile", "Cannot write %1")
                            .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

SettingsFile::LoadResult SettingsFile::load(const QString &path, Options &options,
                                            bool startupRunning)
{
    LoadResult result;
    const QFileInfo info(path);
    // A missing file keeps the status Missing and applies no values; only the fallbacks below run.
    if (info.exists()) {
        QString text;
        if (info.isFile() && TextFile::read(path, &text)) {
            result.status = LoadResult::Status::Loaded;
            applyFileValues(SettingsValues(text), options, startupRunning, result);
        } else {
            result.status = LoadResult::Status::ReadFailed;
            result.error = QCoreApplication::translate("SettingsFile", "Cannot read %1")
                               .arg(QDir::toNativeSeparators(path));
        }
    }
    // The program folder used for the default sound is the folder that holds the settings file.
    applyFallbacks(info.absolutePath(), options, result);
    return result;
}

bool SettingsFile::save(const QString &path, const Options &options, double winLeftTwips,
                        double winTopTwips, QString *error)
{
    // The saver's layout: header, a title line, the saved keys in table order, then End. Keys
    // whose saved is false are left out.
    QStringList lines = {SettingsKeys::header(), QStringLiteral("Settings file")};
    for (const SettingsKeys::Entry &entry : SettingsKeys::table()) {
        if (entry.saved)
            lines.append(SettingsKeys::line(
                entry.id, savedValue(entry.id, options, winLeftTwips, winTopTwips)));
    }
    lines.append(QStringLiteral("End"));
    if (!TextFile::writeLines(path, lines)) {
        setError(error, QCoreApplication::translate("SettingsFile", "Cannot write %1")
                            .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}
