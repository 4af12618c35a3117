#pragma once
// Who a message named on a command line goes to: a NAME is a display name of the user list
// (any letter case, as the list shows it) or an identity COMPUTER\USER (with or without its
// brackets); a GROUP is a name of the group list. What matches nothing is answered with the
// entries that come close, so a script's author sees the typo.
#include <QList>
#include <QString>
#include <QStringList>

class Directory;

namespace RecipientMatch
{
struct Users {
    QList<int> rows;          // rows of `visibleUsers`, in the order named, each once
    QString unknown;          // the first name that matched nothing; empty when all did
    QStringList closeMatches; // list entries close to `unknown`
};

// Resolves every name against the visible user list (`visibleUsers`) and, for identities, the
// directory behind it.
Users users(const Directory &directory, const QStringList &names);

struct Group {
    int row = -1;             // row of the group list; -1 when nothing matched
    QStringList closeMatches; // group names close to the one asked for
};

// `groupList` entries as the main window lists them: name + 30 blanks + the slot digit.
Group group(const QStringList &groupList, const QString &name);
// The name part of a group-list entry.
QString groupName(const QString &entry);

// At most five `candidates` that contain `wanted` or are contained in it, or differ from
// it in at most two letters (letter case aside), in the candidates' order.
QStringList closeMatches(const QString &wanted, const QStringList &candidates);
} // namespace RecipientMatch
