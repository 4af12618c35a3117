/*
 * Parses the text once into a hash from 23-character key to value. readFile() replaces the whole
 * object, so values from an earlier read do not linger. Lookups by id build the key with
 * SettingsKeys::key().
 */
#include "settingsvalues.h"

#include "common/fieldreader.h"
#include "common/textfile.h"

SettingsValues::SettingsValues(const QString &text)
{
    const QStringList lines = TextFile::splitLines(text);
    for (const QString &line : lines) {
        FieldReader reader(line);
        while (!reader.atEnd()) {
            const QString item = reader.next();
            // A field of exactly 23 characters is a key with an empty value.
            if (item.size() >= SettingsKeys::KeyLength)
                values_.insert(item.left(SettingsKeys::KeyLength),
                               item.mid(SettingsKeys::KeyLength));
        }
    }
}

bool SettingsValues::readFile(const QString &path)
{
    QString text;
    if (!TextFile::read(path, &text)) {
        values_.clear();
        return false;
    }
    *this = SettingsValues(text);
    return true;
}

std::optional<QString> SettingsValues::value(SettingsKeys::Id id) const
{
    return value(SettingsKeys::key(id));
}

std::optional<QString> SettingsValues::value(const QString &key23) const
{
    const auto it = values_.constFind(key23);
    if (it == values_.constEnd())
        return std::nullopt;
    return *it;
}
