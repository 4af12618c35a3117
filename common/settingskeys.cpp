/*
 * Holds the one table of settings keys and the rules for writing them. Lookups by id or by name
 * scan the table in order. key() builds the fixed 23-character key, and line() turns a value into
 * a line that reads back as one field. header() builds the file's first line from the product
 * constants.
 */
#include "settingskeys.h"

#include "common/product.h"

#include <QLatin1String>

namespace
{
using SettingsKeys::Entry;
using SettingsKeys::Id;
using SettingsKeys::Kind;

// clang-format off
const std::array<Entry, 26> kTable = {{
    // id                       name                   kind          first-run value           pos saved  transferred
    {Id::MyName,              "MY NAME",             Kind::Text,   nullptr,                   0, true,  false},
    {Id::ListeningPort,       "LISTENINGPORT",       Kind::Number, "4111",                    1, true,  true},
    {Id::SendingPort,         "SENDINGPORT",         Kind::Number, "4112",                    2, true,  true},
    {Id::PlaySound,           "PLAYSOUND",           Kind::Flag,   "1",                       3, true,  true},
    {Id::ReplyToAll,          "REPLYTOALL",          Kind::Flag,   "0",                       4, true,  true},
    {Id::ShowOwn,             "SHOWOWN",             Kind::Flag,   "0",                       5, true,  true},
    {Id::AutoResponseMsg,     "AUTORESPONSEMSG",     Kind::Text,   "I'm away from my desk",  11, true,  true},
    {Id::AutoResponseMsg1,    "AUTORESPONSEMSG1",    Kind::Text,   "I'm out of the office",  12, true,  true},
    {Id::AutoResponseMsg2,    "AUTORESPONSEMSG2",    Kind::Text,   "I'm in a meeting",       13, true,  true},
    {Id::AutoResponseMsg3,    "AUTORESPONSEMSG3",    Kind::Text,   "",                       14, true,  true},
    {Id::AutoResponseForward, "AUTORESPONSEFORWARD", Kind::Flag,   "1",                      15, true,  false},
    {Id::AutoResponseAllow,   "AUTORESPONSEALLOW",   Kind::Flag,   "0",                       6, true,  true},
    {Id::ShowMeInList,        "SHOWMEINLIST",        Kind::Flag,   "1",                       7, true,  true},
    {Id::StartWithWindows,    "STARTWITHWINDOWS",    Kind::Flag,   "1",                       8, true,  true},
    {Id::MinimizeOnStart,     "MINIMIZEONSTART",     Kind::Flag,   "0",                       9, true,  true},
    {Id::KeepInFront,         "KEEPINFRONT",         Kind::Flag,   "0",                      10, true,  true},
    {Id::MessageFontSize,     "MESSAGEFONTSIZE",     Kind::Text,   "10",                     16, true,  true},
    {Id::UserListFont,        "USERLISTFONT",        Kind::Flag,   "0",                      17, true,  true},
    {Id::StartClearUserCache, "STARTCLEARUSERCACHE", Kind::Flag,   "0",                      19, true,  true},
    {Id::ResetPorts,          "RESETPORTS",          Kind::Flag,   "0",                      20, true,  true},
    {Id::EnterSend,           "ENTERSEND",           Kind::Flag,   "0",                      21, true,  true},
    {Id::HideEnterSendTip,    "HIDEENTERSENDTIP",    Kind::Flag,   "0",                      22, true,  true},
    {Id::WaveFile,            "WAVEFILE",            Kind::Text,   nullptr,                  23, true,  true},
    {Id::WinPosX,             "WINPOSX",             Kind::Twips,  nullptr,                  24, true,  false},
    {Id::WinPosY,             "WINPOSY",             Kind::Twips,  nullptr,                  25, true,  false},
    {Id::UseWatchdog,         "USEWATCHDOG",         Kind::Flag,   "1",                      18, false, false},
}};
// clang-format on
} // namespace

const std::array<Entry, 26> &SettingsKeys::table()
{
    return kTable;
}

const Entry &SettingsKeys::entry(Id id)
{
    for (const Entry &e : kTable)
        if (e.id == id)
            return e;
    // This is reached only for an id with no row; the return below gives the function a value on
    // every path.
    Q_UNREACHABLE();
    return kTable.front();
}

const Entry *SettingsKeys::find(const QString &name)
{
    for (const Entry &e : kTable)
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

QString SettingsKeys::key(const QString &name)
{
    // The name is padded with blanks or cut to 20, so "MY NAME" (7 characters) gets 13 blanks and
    // the key is 1 + 20 + 2 = 23 characters, which is KeyLength.
    return QLatin1Char('[') + name.leftJustified(20, QLatin1Char(' '), true) + QLatin1String("]=");
}

QString SettingsKeys::key(Id id)
{
    return key(QLatin1String(entry(id).name));
}

QString SettingsKeys::line(const QString &key23, const QString &value, bool *exact)
{
    QString carried = value;
    // CRLF is replaced first so a Windows line break becomes one blank, not two; lone CR and LF
    // follow.
    carried.replace(QLatin1String("\r\n"), QLatin1String(" "));
    carried.replace(QLatin1Char('\r'), QLatin1Char(' '));
    carried.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const bool comma = carried.contains(QLatin1Char(','));
    if (comma)
        carried.replace(QLatin1Char('"'), QLatin1Char('\''));
    // exact compares after every replacement, so a value holding a line break, or both a comma and
    // a double quote, gives false.
    if (exact)
        *exact = carried == value;
    if (!comma)
        return key23 + carried;
    // The quotes enclose the key as well, so the reader takes key and value as one field: key K
    // with value 1,2 is written as K1,2 inside double quotes.
    return QLatin1Char('"') + key23 + carried + QLatin1Char('"');
}

QString SettingsKeys::line(Id id, const QString &value, bool *exact)
{
    return line(key(id), value, exact);
}

QString SettingsKeys::header()
{
    return Product::caption + QStringLiteral(" v") + Product::version;
}
