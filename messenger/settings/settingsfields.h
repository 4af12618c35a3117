#pragma once
// Where each key of the settings file lives: the one table that the loader, the saver and
// the settings dialog read. A key is a text, a response text (`autoResponses[i]`), a number or a
// flag of the options; WINPOSX and WINPOSY are the main window's edges and live in none of them.
// `control` is the objectName of the settings dialog's control that edits the field, null
// where the dialog has none.
#include "common/settingskeys.h"
#include "messenger/settings/options.h"

#include <QString>

namespace SettingsFields
{
struct Field {
    SettingsKeys::Id id;
    const char *control = nullptr;
    QString Options::*text = nullptr;
    int response = -1;
    int Options::*number = nullptr;
    bool Options::*flag = nullptr;

    bool isText() const { return text || response >= 0; }
};

// The field of a key.
const Field &field(SettingsKeys::Id id);

// The text a text or response field holds.
QString &textOf(Options &options, const Field &field);
const QString &textOf(const Options &options, const Field &field);
} // namespace SettingsFields
