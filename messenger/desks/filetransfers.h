#pragma once
// Files between Linux desks over the desk-to-desk channel. A desk offers files (names and
// sizes); the colleague's desk asks its person and answers; on "accept" the files follow in
// chunks, each closed by its SHA-256, and the receiving desk renames a file into the
// download folder only once the checksum matched (IncomingFile).
//
// The channel carries messages first: a transfer writes its next chunk only when the link's
// backlog is below LowWater, so a message waits behind at most that much, and a file of any
// size costs a few chunks of memory on either side.
//
// Everything a colleague's desk sends is checked before anything is written: the number of
// files and their sizes against the limits, offers waiting at once (a flood of offers is
// declined as busy), each chunk against the file it belongs to (a desk that sends more than
// it offered is stopped), and the free space before and while writing. An offer nobody
// answers ends after `offerMs`; a transfer that stalls ends after `stallMs`. A cancel on
// either side, a cut link or any fault removes the file being written.
#include "messenger/desks/fileoffer.h"
#include "messenger/desks/incomingfile.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class DeskChannel;
class QFile;
class QTimer;

struct FileLimits {
    qint64 perFile = 2LL * 1024 * 1024 * 1024;
    qint64 perOffer = 4LL * 1024 * 1024 * 1024;
    int filesPerOffer = 20;
    // Offers waiting for an answer: from one desk, and in all.
    int waitingPerDesk = 3;
    int waiting = 10;
    int offerMs = 2 * 60 * 1000;
    int stallMs = 60 * 1000;
    // Room left free on the disk beside what the files take.
    qint64 reserve = 64LL * 1024 * 1024;
};

class FileTransfers final : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 LowWater = 256 * 1024;
    static constexpr qint64 ProgressEvery = 1024 * 1024;

    enum class Result { Saved, Declined, TimedOut, Refused, Failed, Cancelled };

    struct Config {
        QString downloadFolder;
        FileLimits limits;
        std::function<QString(const QString &identity)> nameOf;
        // One step to a colleague's desk; false when there is no link.
        std::function<bool(const QString &identity, quint64 id, const QByteArray &step)> send;
        // What the link to the colleague has not written yet; -1 without a link.
        std::function<qint64(const QString &identity)> backlog;
        // Free bytes in the download folder; default QStorageInfo's.
        std::function<qint64()> freeSpace;
    };

    explicit FileTransfers(Config config, QObject *parent = nullptr);
    ~FileTransfers() override;

    // The channel's steps, written bytes and cut links drive the transfers.
    void attach(DeskChannel *channel);
    static Config channelConfig(DeskChannel *channel);

    // Offers the files to a colleague. The transfer's key, or 0 with `why` when refused
    // before anything was sent (no channel to that desk, a folder, an unreadable file).
    quint64 send(const QString &identity, const QStringList &paths, QString *why);
    // Why `send` would refuse these files to this colleague; empty when it would not.
    QString refusal(const QString &identity, const QStringList &paths) const;
    // The person's answer to an offer.
    bool accept(quint64 key);
    bool decline(quint64 key);
    // Ends a transfer on this side, either direction.
    bool cancel(quint64 key);

    void step(const QString &identity, quint64 id, const QByteArray &payload);
    void written(const QString &identity);
    void lost(const QString &identity);

    QString downloadFolder() const { return config_.downloadFolder; }
    int active() const { return int(transfers_.size()); }
    static QString sizeText(qint64 bytes);
    // "12.0 MB of 80 MB, 4.0 MB/s, 17 s left" after `elapsedMs` of moving data; the rate and
    // time left only once there is something to tell them from.
    static QString progressText(qint64 done, qint64 total, qint64 elapsedMs);

Q_SIGNALS:
    // A colleague offers files (names made safe).
    void offered(quint64 key, const QString &identity, const QString &name,
                 const QList<FileWire::File> &files);
    // The colleague accepted an offer of this desk.
    void accepted(quint64 key);
    void progress(quint64 key, qint64 done, qint64 total);
    void fileSaved(quint64 key, const QString &path);
    // The transfer is over (once); `why` is empty on success.
    void finished(quint64 key, FileTransfers::Result result, const QString &why);
    void logEntry(const QString &text);

private:
    struct Transfer;

    Transfer *find(const QString &identity, quint64 id, bool incoming);
    Transfer *byKey(quint64 key);
    void stepOut(Transfer &t, const FileWire &w);
    void stepIn(Transfer &t, const FileWire &w);
    void takeOffer(const QString &identity, quint64 id, const FileWire &w);
    FileWire::Reason offerFits(const QString &identity, const FileWire &w) const;
    void takeChunk(Transfer &t, const FileWire &w);
    void takeEnd(Transfer &t, const FileWire &w);
    void takeSaved(Transfer &t, const FileWire &w);
    void pump(Transfer &t);
    bool sendChunk(Transfer &t);
    bool sendStep(Transfer &t, const FileWire &w);
    void armTimer(Transfer &t, int ms);
    void expire(quint64 key);
    void stop(Transfer &t, FileWire::Reason reason, Result result, const QString &why);
    void end(Transfer &t, Result result, const QString &why);
    void logEnd(const Transfer &t, Result result, const QString &why);
    qint64 freeSpace() const;
    QString nameFor(const QString &identity) const;

    Config config_;
    std::map<quint64, std::unique_ptr<Transfer>> transfers_;
    quint64 lastKey_ = 0;
};

Q_DECLARE_METATYPE(FileTransfers::Result)
