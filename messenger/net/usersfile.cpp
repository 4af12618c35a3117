#include "usersfile.h"

#include "common/codec.h"
#include "common/fieldreader.h"
#include "common/textfile.h"
#include "messenger/net/datagram.h"
#include "messenger/net/directory.h"
#include "messenger/settings/options.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// The everybody entry is never kept in the file: "[ALL]" is a recipient, not a user.
bool isEverybody(const QString &upperEntry)
{
    return upperEntry.startsWith(Datagram::everybody);
}

// One line of the file as a directory entry. Entries that came from the network begin with
// the "[" of their identity and are taken whole, whatever commas, quotes or "=" the name
// holds. A line that begins with a double quote is a hand-quoted entry (a file may still hold
// that form) and is read as one quoted field.
QString withoutLeadingBlanks(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() &&
           (text.at(start) == QLatin1Char(' ') || text.at(start) == QLatin1Char('\t')))
        ++start;
    return text.mid(start);
}

QString entryOfLine(const QString &line)
{
    // A lone CR (not a line end here) is a blank, as the writer makes it.
    const QString rest =
        withoutLeadingBlanks(QString(line).replace(QLatin1Char('\r'), QLatin1Char(' ')));
    if (rest.startsWith(QLatin1Char('"')))
        return withoutLeadingBlanks(FieldReader(rest).next());
    return rest;
}
} // namespace

UsersFile::UsersFile(const QString &folder)
    : path_(QDir(folder).filePath(QStringLiteral("users.txt")))
{
}

bool UsersFile::load(Directory &directory, bool &cacheCleared) const
{
    directory.setKnownUsers({});
    directory.refreshUser();

    const Options &options = directory.options();
    if (options.clearUsersAtStart && !cacheCleared) {
        const QString own =
            Codec::upper(directory.ownIdentity() + QLatin1Char('=') + options.displayName);
        if (!TextFile::writeLines(path_, {own}))
            return false;
        cacheCleared = true;
    }

    if (!QFileInfo::exists(path_))
        return true;
    QString text;
    if (!TextFile::read(path_, &text))
        return false;
    // Line by line: a comma or a double quote that the network put into a name can neither
    // split an entry nor swallow the lines after it.
    QStringList entries;
    for (const QString &line : TextFile::splitLines(text)) {
        const QString item = Codec::upper(entryOfLine(line));
        // Blank lines of a hand-edited file are no entries. Every "[ALL]" item is skipped,
        // not only "[ALL]=ALL": an entry "[ALL]=BOB" would send Bob's private messages to
        // everybody.
        if (item.isEmpty() || isEverybody(item))
            continue;
        entries.append(item);
    }
    directory.setKnownUsers(entries);
    return true;
}

bool UsersFile::save(const Directory &directory) const
{
    QStringList lines;
    for (const QString &entry : directory.knownUsers()) {
        QString upper = Codec::upper(entry);
        if (isEverybody(upper))
            continue;
        // A line break would make the rest of the entry a stray entry of its own.
        upper.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines.append(upper);
    }
    return TextFile::writeLines(path_, lines);
}
