/*
 * Holds the messages waiting for confirmation as a list in the order they were added, with a
 * running total of datagram bytes in `bytes_`. `add` enforces the count and byte bounds, and
 * `remove` and `expire` keep `bytes_` in step. Each line of the file holds the id, the encoded
 * identity, the queue time in ms and the base64 datagram, separated by tabs. `save` rewrites the
 * whole file, and `load` passes each line through `add`, so the bounds also apply to what is read
 * back.
 */
#include "messenger/desks/deskqueue.h"

#include "common/codec.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

QString DeskQueue::path(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("desk-queue.txt"));
}

void DeskQueue::load()
{
    entries_.clear();
    bytes_ = 0;
    QFile file(file_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Base64 makes each message at most 4/3 its size: the bounds cap the file.
    const QByteArray all = file.read(MaxBytes * 2 + qint64(MaxCount) * 1024);
    for (const QByteArray &line : all.split('\n')) {
        // `trimmed` also removes a trailing CR; a line must have exactly four fields.
        const QList<QByteArray> f = line.trimmed().split('\t');
        if (f.size() != 4)
            continue;
        bool okId = false, okTime = false;
        Entry e;
        e.id = f[0].toULongLong(&okId);
        e.identity = Codec::decode(f[1]);
        e.queuedMs = f[2].toLongLong(&okTime);
        const auto decoded =
            QByteArray::fromBase64Encoding(f[3], QByteArray::AbortOnBase64DecodingErrors);
        // Skips a line with a bad number, invalid base64 or an empty identity, and any line whose
        // id is already loaded, keeping the first one.
        if (!okId || !okTime || !decoded || e.identity.isEmpty() || find(e.id))
            continue;
        e.datagram = *decoded;
        // Stops at the first entry that does not fit: the earlier lines, which are the older
        // entries, are kept, and the rest are dropped.
        if (add(e) == Added::Full)
            break;
    }
}

DeskQueue::Added DeskQueue::add(const Entry &entry)
{
    // Example: with `bytes_` at 1,048,000 a 1,000-byte datagram gives 1,049,000 > 1,048,576, so it
    // is Full; a 200th entry is refused in the same way.
    if (entries_.size() >= maxCount_ || bytes_ + entry.datagram.size() > maxBytes_)
        return Added::Full;
    entries_.append(entry);
    bytes_ += entry.datagram.size();
    return Added::Yes;
}

bool DeskQueue::remove(quint64 id)
{
    // A linear scan, which is bounded by `maxCount_` entries.
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id == id) {
            bytes_ -= entries_[i].datagram.size();
            entries_.removeAt(i);
            return true;
        }
    }
    return false;
}

const DeskQueue::Entry *DeskQueue::find(quint64 id) const
{
    for (const Entry &e : entries_)
        if (e.id == id)
            return &e;
    return nullptr;
}

QList<DeskQueue::Entry> DeskQueue::waitingFor(const QString &identity) const
{
    QList<Entry> out;
    for (const Entry &e : entries_)
        if (e.identity == identity)
            out.append(e);
    return out;
}

QList<DeskQueue::Entry> DeskQueue::expire(qint64 nowMs)
{
    QList<Entry> dropped;
    // Strict `>`: an entry exactly MaxAgeMs old stays. Entries are collected first and removed
    // afterwards, so the list is not changed while it is iterated.
    for (const Entry &e : entries_)
        if (nowMs - e.queuedMs > MaxAgeMs)
            dropped.append(e);
    for (const Entry &e : dropped)
        remove(e.id);
    return dropped;
}

bool DeskQueue::save() const
{
    // An empty path keeps the queue in memory only and reports success.
    if (file_.isEmpty())
        return true;
    QByteArray out;
    for (const Entry &e : entries_)
        out += QByteArray::number(e.id) + '\t' + Codec::encode(e.identity) + '\t' +
               QByteArray::number(e.queuedMs) + '\t' + e.datagram.toBase64() + '\n';
    QSaveFile file(file_);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.commit();
}
