#pragma once
// Presence replies that pile up in the receive queue. After an announcement every copy answers
// (twice when it is new to the sender), so in an office that starts together each queue fills
// with the same reply of each copy over and over, and the one-per-tick dispatcher would spend
// most of a minute on them. A reply that only repeats the one before it from the same sender,
// with a third identical one arriving behind it, can change nothing that the third does not
// change again: it is dropped from the queue. The first of a run stays where it is (it may be
// the first contact) and the newest stays at the end
// (the visible list, emptied whenever a user is added, is rebuilt by it as before). Nothing
// that comes between them from the same sender (announcement, sign-off, another name) is
// passed over, and entry 0, the one that may be in the dispatcher's hands, is never touched.
// The receive queue applies it to its presence lane.
#include <QString>
#include <QStringList>

namespace ReplyCoalescing
{
// The position in `cue` of a waiting reply that the arriving datagram makes superfluous, or -1.
// Only a reply ("**-") can supersede one; the caller removes that entry and appends the arrival.
[[nodiscard]] qsizetype superseded(const QStringList &cue, const QString &arrival);
} // namespace ReplyCoalescing
