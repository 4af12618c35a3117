#pragma once
// Who a message named on a command line goes to: a NAME is a display name of the directory
// (any letter case) or an identity COMPUTER\USER (with or without its brackets); a GROUP is a
// name of the group list. Users are found in the directory of known users, not in the visible
// list: that list is emptied by any newcomer and fills again only as desks answer, and a script
// must not fail for a colleague the copy knows. An identity reaches exactly that identity; a
// display name that two identities claim is refused with the claimants named, since the
// message could otherwise go to whoever took the name last. What matches nothing is answered
// with the entries that come close, so a script's author sees the typo.
#include "messenger/messaging/sender.h"

#include <QList>
#include <QString>
#include <QStringList>

class Directory;

namespace RecipientMatch
{
struct Users {
    QList<Addressee> addressees; // in the order named, each identity once
    QStringList absent;          // names of addressees not in the visible list right now
    QString unknown;             // the first name that matched nothing or several; empty when
                                 // all matched one identity
    QStringList closeMatches;    // known names close to `unknown`
    QStringList claimants;       // COMPUTER\USER of every identity that claims `unknown`
};

// Resolves every name against the directory (`knownUsers`).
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
