#pragma once
// The key file "settings.txt" and its one table of keys. Used by vtmessenger (first run, load
// and save all follow the table), cfgrelay (reads the file and rewrites the transferred keys)
// and vtlogviewer (reads MY NAME).
//
// A key line is a 23-character key ("[" + name padded to 20 + "]=") followed directly by the
// value, up to the end of the line; `line()` is the one rule every writer follows. The table lists
// the keys in the order the messenger saves them; the first-run file has an order of its own (and
// the key USEWATCHDOG that no reader applies and no save writes), kept as a column so that the
// three writers cannot drift apart.
#include <QString>

#include <array>

namespace SettingsKeys
{
constexpr int KeyLength = 23;

enum class Id {
    MyName,
    ListeningPort,
    SendingPort,
    PlaySound,
    ReplyToAll,
    ShowOwn,
    AutoResponseMsg,
    AutoResponseMsg1,
    AutoResponseMsg2,
    AutoResponseMsg3,
    AutoResponseForward,
    AutoResponseAllow,
    ShowMeInList,
    StartWithWindows,
    MinimizeOnStart,
    KeepInFront,
    MessageFontSize,
    UserListFont,
    StartClearUserCache,
    ResetPorts,
    EnterSend,
    HideEnterSendTip,
    WaveFile,
    WinPosX,
    WinPosY,
    UseWatchdog,
};

enum class Kind {
    Text,   // taken as it stands
    Number, // the leading decimal number of the value
    Flag,   // a number; anything but 0 is on
    Twips,  // a decimal number of twips, a fraction allowed
};

struct Entry {
    Id id;
    const char *name;
    Kind kind;
    // What the first-run writer puts in; null where the writer supplies the value (the typed
    // name, the folder's sound file, the centred window position).
    const char *firstRunValue;
    int firstRunPosition; // 0-based line of the key in the first-run file
    bool saved;           // written by the messenger's save
    bool transferred;     // carried by the configuration transfer
};

// Every key, in save order.
const std::array<Entry, 26> &table();
const Entry &entry(Id id);
// The table's entry of a key name (exact, case included); null when unknown.
const Entry *find(const QString &name);

// "[" + name padded (or cut) to 20 characters + "]=".
QString key(const QString &name);
QString key(Id id);

// The line every writer (the messenger's first run and save, cfgrelay's rewrite) puts into
// the file for a key and its value, so that the line reads back (SettingsValues) as exactly
// this key and this value and nothing else:
// - a line break in the value becomes a blank, so a value never adds a line of its own;
// - a value holding a comma is written as one quoted field, '"' + key + value + '"'; a comma
//   would otherwise end the value, and what follows it would be read as further fields
//   (even further keys);
// - a quoted field has no escape for a double quote, so a value that holds both a comma and
//   a double quote cannot be carried: its double quotes are written as apostrophes (') and
//   it reads back with those. A value with double quotes but no comma is written as it is.
// `exact` (when given) is set to whether the value reads back unchanged; a writer that must
// not change a value (a received one) refuses it when false.
QString line(const QString &key23, const QString &value, bool *exact = nullptr);
QString line(Id id, const QString &value, bool *exact = nullptr);

// The header line a file of this release starts with: "Vantrell Messenger v" + major "."
// minor "." revision.
QString header();
} // namespace SettingsKeys
