#pragma once
// The values of a key file as the programs read it: used by vtmessenger's settings loader,
// cfgrelay (its local configuration) and vtlogviewer (MY NAME).
//
// Each line is read field by field with the data files' field rules (so a double quote in a
// hand-edited value cannot swallow the lines and keys after it); a field of at least 23
// characters is a key (its first 23, exact) and a value (the rest). Fields that match no key,
// the header, "Settings file", "End" and empty lines change nothing. A key present twice
// takes its last value.
#include "common/settingskeys.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

class SettingsValues final
{
public:
    SettingsValues() = default;
    explicit SettingsValues(const QString &text);

    // Reads the file; false (and no values) when it is missing or cannot be read.
    [[nodiscard]] bool readFile(const QString &path);

    std::optional<QString> value(SettingsKeys::Id id) const;
    // Any 23-character key, known to the table or not.
    std::optional<QString> value(const QString &key23) const;
    bool has(SettingsKeys::Id id) const { return value(id).has_value(); }
    // Every key read (23 characters each, known to the table or not), in no order.
    QStringList keys() const { return values_.keys(); }

private:
    QHash<QString, QString> values_;
};
