#pragma once
// The messages on their way to colleagues' desks: every message that goes over the channel
// waits here until the receiving desk confirms it, so a cut link or a desk that is away
// loses nothing, and a resend carries the same id, which the receiver takes only once.
// Kept in "desk-queue.txt" in the program folder (rewritten whole after every change), so
// the queue survives a restart of the sender.
//
// Bounds, and what each does:
//   MaxCount messages, MaxBytes datagram bytes in all: a new message beyond either is
//       refused (`add` says Full); the sender is told it could not be delivered, and what is
//       already waiting is kept (it was accepted earlier, in the order it was written).
//   MaxAgeMs: a message that waited longer is dropped by `expire` with a line in the log;
//       a colleague away that long reads the message out of date at best.
#include <QByteArray>
#include <QList>
#include <QString>

class DeskQueue final
{
public:
    static constexpr int MaxCount = 200;
    static constexpr qsizetype MaxBytes = 1024 * 1024;
    static constexpr qint64 MaxAgeMs = 7LL * 24 * 3600 * 1000;

    struct Entry {
        quint64 id = 0;
        QString identity; // the receiving desk
        qint64 queuedMs = 0;
        QByteArray datagram;
    };
    enum class Added { Yes, Full };

    static QString path(const QString &folder);
    explicit DeskQueue(QString file = {}) : file_(std::move(file)) {}

    // Reads the file; lines that cannot be read are left out.
    void load();
    Added add(const Entry &entry);
    // Removes the entry; false when it was not waiting (already confirmed: a duplicate).
    bool remove(quint64 id);
    const Entry *find(quint64 id) const;
    // The entries for one desk, oldest first.
    QList<Entry> waitingFor(const QString &identity) const;
    // Drops what waited longer than MaxAgeMs at `nowMs`; returns what was dropped.
    QList<Entry> expire(qint64 nowMs);
    int count() const { return int(entries_.size()); }
    qsizetype bytes() const { return bytes_; }
    // Bounds for tests.
    void setBounds(int count, qsizetype bytes)
    {
        maxCount_ = count;
        maxBytes_ = bytes;
    }
    // False when the file could not be written.
    bool save() const;

private:
    QString file_;
    QList<Entry> entries_;
    qsizetype bytes_ = 0;
    int maxCount_ = MaxCount;
    qsizetype maxBytes_ = MaxBytes;
};
