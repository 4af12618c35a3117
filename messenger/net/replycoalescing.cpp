#include "replycoalescing.h"

#include "common/codec.h"
#include "messenger/net/datagram.h"

namespace
{
// The identity of a well-formed presence datagram, else an empty string.
QString presenceIdentity(const QString &datagram)
{
    const Datagram::Presence presence = Datagram::splitPresence(datagram);
    return presence.ok ? presence.identity : QString();
}

// Whether `entry` is a presence datagram of `identity` (upper case, as splitPresence gives
// it). The queue is read back for every reply that arrives, so an entry is compared where it
// lies: its identity is upper-cased only when it has the right length.
bool isPresenceFrom(const QString &entry, const QString &identity)
{
    if (!Datagram::isPresence(entry))
        return false;
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    if (equals < 0 || equals - 3 != identity.size())
        return false;
    return Codec::upper(entry.mid(3, identity.size())) == identity;
}

// The latest entry before `before` that is a presence datagram of `identity`, or -1.
qsizetype previousFrom(const QStringList &cue, const QString &identity, qsizetype before)
{
    for (qsizetype i = before - 1; i >= 0; --i) {
        if (isPresenceFrom(cue.at(i), identity))
            return i;
    }
    return -1;
}
} // namespace

qsizetype ReplyCoalescing::superseded(const QStringList &cue, const QString &arrival)
{
    if (!arrival.startsWith(Datagram::replyMarker))
        return -1;
    const QString identity = presenceIdentity(arrival);
    if (identity.isEmpty())
        return -1;
    const qsizetype last = previousFrom(cue, identity, cue.size());
    // Entry 0 may be in the dispatcher's hands (a box opened while handling it).
    if (last < 1 || cue.at(last) != arrival)
        return -1;
    const qsizetype first = previousFrom(cue, identity, last);
    return first >= 0 && cue.at(first) == arrival ? last : -1;
}
