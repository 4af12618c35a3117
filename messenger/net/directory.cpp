#include "directory.h"

#include "common/codec.h"
#include "common/environment.h"
#include "common/text.h"
#include "messenger/net/datagram.h"
#include "messenger/settings/options.h"

#include <algorithm>

namespace
{
const QLatin1Char kEntryEquals('=');

// The text after an entry's first "="; an entry without one (a fragment of a hand-edited or
// comma-split line) has no name.
QString namePart(const QString &entry)
{
    const qsizetype p = entry.indexOf(kEntryEquals);
    return p < 0 ? QString() : entry.mid(p + 1);
}

// The text before an entry's first "="; empty when there is none.
QString identityPart(const QString &entry)
{
    const qsizetype p = entry.indexOf(kEntryEquals);
    return p < 0 ? QString() : entry.left(p);
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Every real copy sends "[computer\user]". Anything else would, through the "contains the
// identity anywhere" match, hit and replace other users' entries (an empty identity is
// contained in every entry), and "[ALL]" would turn private messages into broadcasts.
// The brackets are the first and the last character and appear nowhere else (computer and
// user names cannot hold them): a message is split at its first "]", and "[ALL]...]" would
// begin like the everybody recipient.
bool isUsableIdentity(const QString &identity)
{
    return identity.size() >= 2 && identity.startsWith(QLatin1Char('[')) &&
           identity.endsWith(QLatin1Char(']')) && identity.count(QLatin1Char('[')) == 1 &&
           identity.count(QLatin1Char(']')) == 1 && identity != Datagram::everybody &&
           identity != Datagram::nobody;
}
} // namespace

Directory::Directory(Options &options, QObject *parent) : QObject(parent), options_(options)
{
    refreshUser();
}

void Directory::refreshUser()
{
    ownIdentity_ = Environment::identity();
}

QString Directory::ownName() const
{
    return Codec::upper(options_.displayName);
}

void Directory::announce()
{
    refreshUser();
    Q_EMIT send(Datagram::announce(ownIdentity_, options_.displayName));
}

void Directory::signOff()
{
    refreshUser();
    Q_EMIT send(Datagram::signOff(ownIdentity_, options_.displayName));
}

bool Directory::handlePresence(const QString &datagram)
{
    const Datagram::Presence presence = Datagram::splitPresence(datagram);
    if (!presence.ok || !isUsableIdentity(presence.identity) || hasLineBreak(presence.identity) ||
        hasLineBreak(presence.name))
        return false;
    const QString &id = presence.identity;
    const QString &name = presence.name;

    if (presence.marker == Datagram::signOffMarker) {
        for (const QString &entry : std::as_const(knownUsers_)) {
            if (!entry.contains(id) || Codec::upper(namePart(entry)) != name)
                continue;
            const qsizetype before = visibleUsers_.size();
            visibleUsers_.removeIf([&name](const QString &shown) {
                return shown.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (visibleUsers_.size() != before)
                Q_EMIT visibleUsersChanged();
            Q_EMIT statusText(tr("%1 has signed off").arg(name));
            break;
        }
        return true;
    }

    const bool announcement = presence.marker == Datagram::announceMarker;
    if (announcement)
        Q_EMIT send(Datagram::reply(ownIdentity_, options_.displayName));

    const auto known = std::find_if(knownUsers_.cbegin(), knownUsers_.cend(),
                                    [&id](const QString &entry) { return entry.contains(id); });
    if (known != knownUsers_.cend()) {
        if (Codec::upper(namePart(*known)) == name) {
            if (visibleUsers_.contains(name, Qt::CaseInsensitive))
                return true;
            if (name != ownName() || options_.showMeInList) {
                visibleUsers_.append(Text::properCase(name));
                Q_EMIT visibleUsersChanged();
            }
            return true;
        }
        // A known identity under a new name: the old entry goes, the new one is added below.
        knownUsers_.removeAt(known - knownUsers_.cbegin());
    } else if (announcement) {
        // A newcomer gets a second reply besides the one every announcement gets; other
        // copies on the LAN rely on it.
        Q_EMIT send(Datagram::reply(ownIdentity_, options_.displayName));
    }
    addUser(id, name);
    return true;
}

void Directory::setVisibleUsers(const QStringList &names)
{
    visibleUsers_ = names;
    Q_EMIT visibleUsersChanged();
}

void Directory::addUser(const QString &identity, const QString &name)
{
    knownUsers_.append(identity + kEntryEquals + name);
    visibleUsers_.clear();
    // The selection lived in the list that was just emptied; a chosen group is not affected.
    if (!groupChosen_)
        recipients_.clear();
    Q_EMIT visibleUsersChanged();
    Q_EMIT directoryGrew();
}

QString Directory::lookupName(const QString &name) const
{
    const QString wanted = Codec::upper(name);
    for (const QString &entry : knownUsers_) {
        const QString identity = identityPart(entry);
        if (!identity.isEmpty() && Codec::upper(namePart(entry)) == wanted)
            return identity;
    }
    return wanted == QLatin1String("ALL") ? Datagram::everybody : Datagram::nobody;
}

QString Directory::lookupIdentity(const QString &memberLine) const
{
    const QString identity = Codec::upper(memberLine.mid(16));
    if (!identity.isEmpty()) {
        for (const QString &entry : knownUsers_) {
            if (identityPart(entry) == identity)
                return Codec::upper(namePart(entry));
        }
    }
    return QStringLiteral("not found");
}

QString Directory::displayNameOf(const QString &senderIdentity) const
{
    if (senderIdentity.isEmpty())
        return senderIdentity;
    for (const QString &entry : knownUsers_) {
        if (entry.contains(senderIdentity) && entry.contains(kEntryEquals))
            return namePart(entry);
    }
    return senderIdentity;
}

void Directory::selectUsers(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    recipients_.clear();
    for (const int row : std::as_const(rows)) {
        if (row >= 0 && row < visibleUsers_.size())
            recipients_.append(visibleUsers_.at(row));
    }
    groupChosen_ = false;
}

void Directory::chooseGroup()
{
    recipients_ = QStringList{QString()};
    groupChosen_ = true;
}
