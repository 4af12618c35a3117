/*
 * Keeps every file transfer in progress, sent or received, in one map under a local key, while the
 * wire names a transfer by the desk's identity and a random id. Incoming steps arrive through
 * step, are parsed, matched by identity, id and direction, and dispatched to stepIn (this desk
 * receives) or stepOut (this desk sends). The channel's linkWritten drives pump, which sends
 * chunks while the link's backlog is below LowWater, and linkLost ends every transfer with that
 * desk. Each transfer has one single-shot timer, re-armed on activity, whose expiry ends it. Every
 * transfer finishes through end, which logs it, removes it from the map and emits finished.
 */
#include "messenger/desks/filetransfers.h"

#include "messenger/desks/deskchannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTimer>

struct FileTransfers::Transfer {
    // Local key into transfers_, counted up from lastKey_. `id` is the one shared with the other
    // desk.
    quint64 key = 0;
    bool incoming = false;
    QString identity;
    quint64 id = 0;
    QList<FileWire::File> files;
    QStringList paths;   // outgoing: the files read
    // Set on the receiving side when the person accepts, and on the sending side when the accept
    // arrives.
    bool moving = false; // accepted: data on its way
    int index = 0;       // the file now on its way
    qint64 fileDone = 0; // bytes of that file
    qint64 done = 0;     // bytes of all files
    qint64 total = 0;
    // Incoming: the byte count last sent back as progress. It also decides when the next progress
    // step is due.
    qint64 reported = 0; // bytes last told the other side (incoming) or shown
    int saved = 0;       // files in place
    // `source` and `hash` exist only while an outgoing file is being read. `target` exists only
    // while an incoming file is being written.
    std::unique_ptr<QFile> source;
    std::unique_ptr<QCryptographicHash> hash;
    std::unique_ptr<IncomingFile> target;
    std::unique_ptr<QTimer> timer;
};

FileTransfers::FileTransfers(Config config, QObject *parent)
    : QObject(parent), config_(std::move(config))
{
    // Registered so these types can travel through queued signal connections.
    qRegisterMetaType<FileTransfers::Result>();
    qRegisterMetaType<QList<FileWire::File>>();
}

FileTransfers::~FileTransfers()
{
    // Partial files go with their transfers (IncomingFile removes its temporary file).
    transfers_.clear();
}

// The lambdas keep a raw pointer, so `channel` must outlive every use of this Config.
FileTransfers::Config FileTransfers::channelConfig(DeskChannel *channel)
{
    Config c;
    c.send = [channel](const QString &identity, quint64 id, const QByteArray &step) {
        return channel->sendFileStep(identity, id, step);
    };
    c.backlog = [channel](const QString &identity) { return channel->backlog(identity); };
    return c;
}

// Without these connections no step arrives, no further chunks are pumped and a lost link ends
// nothing.
void FileTransfers::attach(DeskChannel *channel)
{
    connect(channel, &DeskChannel::fileStep, this, &FileTransfers::step);
    connect(channel, &DeskChannel::linkWritten, this, &FileTransfers::written);
    connect(channel, &DeskChannel::linkLost, this, &FileTransfers::lost);
}

// Each unit divides by 1024, with one decimal below 10 and none from 10 up. For example, 1536
// gives "1.5 KB" and 20971520 gives "20 MB". TB is the largest unit.
QString FileTransfers::sizeText(qint64 bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 bytes").arg(bytes);
    static const char *units[] = {"KB", "MB", "GB", "TB"};
    double v = double(bytes) / 1024;
    int u = 0;
    while (v >= 1024 && u < 3) {
        v /= 1024;
        ++u;
    }
    return QStringLiteral("%1 %2").arg(v, 0, 'f', v < 10 ? 1 : 0).arg(QLatin1String(units[u]));
}

// Rate and time left are added only after half a second and while bytes remain. For example, done
// 10 MB of 30 MB after 5000 ms gives a rate of 2 MB/s and 10 s left: "10 MB of 30 MB, 2.0 MB/s, 10
// s left".
QString FileTransfers::progressText(qint64 done, qint64 total, qint64 elapsedMs)
{
    QString text = QStringLiteral("%1 of %2").arg(sizeText(done), sizeText(total));
    if (done <= 0 || elapsedMs < 500 || done >= total)
        return text;
    const qint64 rate = done * 1000 / elapsedMs;
    // Rounds up. A rate of 0 gives -1, so only the rate is shown.
    const qint64 left = rate > 0 ? (total - done + rate - 1) / rate : -1;
    text += QStringLiteral(", %1/s").arg(sizeText(rate));
    if (left < 0)
        return text;
    if (left < 120)
        return text + QStringLiteral(", %1 s left").arg(left);
    // Minutes and hours also round up, e.g. 121 s shows as 3 min.
    if (left < 120 * 60)
        return text + QStringLiteral(", %1 min left").arg((left + 59) / 60);
    return text + QStringLiteral(", %1 h left").arg((left + 3599) / 3600);
}

QString FileTransfers::nameFor(const QString &identity) const
{
    const QString name = config_.nameOf ? config_.nameOf(identity) : QString();
    return name.isEmpty() ? identity : name;
}

// An injected freeSpace takes precedence. -1 means unknown, and callers then skip their disk
// checks.
qint64 FileTransfers::freeSpace() const
{
    if (config_.freeSpace)
        return config_.freeSpace();
    QStorageInfo info(config_.downloadFolder);
    return info.isValid() ? info.bytesAvailable() : -1;
}

FileTransfers::Transfer *FileTransfers::byKey(quint64 key)
{
    const auto it = transfers_.find(key);
    return it == transfers_.end() ? nullptr : it->second.get();
}

// Direction is part of the match, so a transfer this desk sends and one it receives under the same
// identity and id stay apart.
FileTransfers::Transfer *FileTransfers::find(const QString &identity, quint64 id, bool incoming)
{
    for (auto &p : transfers_)
        if (p.second->incoming == incoming && p.second->id == id && p.second->identity == identity)
            return p.second.get();
    return nullptr;
}

bool FileTransfers::sendStep(Transfer &t, const FileWire &w)
{
    // Passes encode's payload as it is, empty for an unframeable step, and returns the channel's
    // result.
    return config_.send(t.identity, t.id, w.encode());
}

void FileTransfers::armTimer(Transfer &t, int ms)
{
    // Created on first use. The lambda captures the key rather than the Transfer, and expire looks
    // the transfer up again.
    if (!t.timer) {
        t.timer = std::make_unique<QTimer>();
        t.timer->setSingleShot(true);
        const quint64 key = t.key;
        connect(t.timer.get(), &QTimer::timeout, this, [this, key] { expire(key); });
    }
    // Restarting replaces any timeout still pending, so each call sets a fresh deadline.
    t.timer->start(ms);
}

// ---- sending ----

QString FileTransfers::refusal(const QString &identity, const QStringList &paths) const
{
    // A negative backlog means the channel has no private link to that desk.
    if (config_.backlog(identity) < 0)
        return QStringLiteral("%1's desk cannot take files: it has no private channel to this "
                              "desk (a Windows copy, an older copy, or the desk is away)")
            .arg(nameFor(identity));
    if (paths.isEmpty() || paths.size() > FileWire::MaxFiles)
        return QStringLiteral("no files to send, or too many at once");
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir())
            return QStringLiteral("%1 is a folder: send the files in it").arg(path);
        if (!info.isFile() || !info.isReadable())
            return QStringLiteral("%1 is not a file that can be read").arg(path);
        // The same byte limit the offer frame's name length enforces.
        if (info.fileName().toUtf8().size() > FileWire::MaxName)
            return QStringLiteral("%1: the name is too long").arg(path);
    }
    return QString();
}

quint64 FileTransfers::send(const QString &identity, const QStringList &paths, QString *why)
{
    *why = refusal(identity, paths);
    if (!why->isEmpty())
        return 0;
    auto t = std::make_unique<Transfer>();
    for (const QString &path : paths) {
        const QFileInfo info(path);
        t->files.append({info.fileName(), info.size()});
        t->paths.append(info.absoluteFilePath());
        // Sizes are fixed at offer time. sendChunk reads no more than the offered size and treats
        // a shorter file as changed.
        t->total += info.size();
    }
    t->key = ++lastKey_;
    t->identity = identity;
    t->id = QRandomGenerator::system()->generate64();
    // The offer is sent before the transfer is stored, so a failed send leaves nothing in the map
    // and returns 0.
    if (!sendStep(*t, FileWire::offer(t->files))) {
        *why = QStringLiteral("the link to %1's desk closed").arg(nameFor(identity));
        return 0;
    }
    const quint64 key = t->key;
    Transfer &ref = *t;
    // The Transfer stays at the same address after the move into the map, so `ref` remains valid.
    transfers_.emplace(key, std::move(t));
    // The receiving desk gives up on its own after offerMs and says so; this is the bound
    // when that answer never comes.
    armTimer(ref, config_.limits.offerMs + config_.limits.stallMs);
    return key;
}

void FileTransfers::stepOut(Transfer &t, const FileWire &w)
{
    switch (w.kind) {
    case FileWire::Kind::Accept:
        // A repeated accept is ignored.
        if (t.moving)
            return;
        t.moving = true;
        armTimer(t, config_.limits.stallMs);
        Q_EMIT accepted(t.key);
        pump(t);
        return;
    case FileWire::Kind::Decline:
        // Person maps to Declined with no text and TimedOut to TimedOut. Every other reason maps
        // to Failed with that reason's text.
        end(t,
            w.reason == FileWire::Reason::Person     ? Result::Declined
            : w.reason == FileWire::Reason::TimedOut ? Result::TimedOut
                                                     : Result::Failed,
            w.reason == FileWire::Reason::Person ? QString() : FileWire::reasonText(w.reason));
        return;
    case FileWire::Kind::Progress:
        if (t.moving) {
            armTimer(t, config_.limits.stallMs);
            // Clamped so a larger count from the other desk never shows more than the total.
            Q_EMIT progress(t.key, qMin(w.offset, t.total), t.total);
        }
        return;
    case FileWire::Kind::Saved:
        takeSaved(t, w);
        return;
    case FileWire::Kind::ReceiverStop:
        end(t, Result::Failed,
            w.reason == FileWire::Reason::Person
                ? QStringLiteral("%1 cancelled").arg(nameFor(t.identity))
                : FileWire::reasonText(w.reason));
        return;
    default:
        return; // a step only a sender sends: ignored
    }
}

void FileTransfers::takeSaved(Transfer &t, const FileWire &w)
{
    // Only the next file in order counts, and only one whose end was already sent (index below
    // t.index).
    if (!t.moving || w.index != t.saved || w.index >= t.index)
        return;
    armTimer(t, config_.limits.stallMs);
    // The last file's Saved step ends the transfer as Saved.
    if (++t.saved == t.files.size())
        end(t, Result::Saved, QString());
}

void FileTransfers::written(const QString &identity)
{
    // Keys are gathered first, since pump can end transfers and erase them from the map.
    std::vector<quint64> keys;
    for (auto &p : transfers_)
        if (!p.second->incoming && p.second->moving && p.second->identity == identity)
            keys.push_back(p.first);
    for (quint64 key : keys)
        if (Transfer *t = byKey(key))
            pump(*t);
}

void FileTransfers::pump(Transfer &t)
{
    const quint64 key = t.key;
    // byKey is checked before t is read on each round, because a failing sendChunk ends and
    // destroys the transfer.
    while (byKey(key) && t.index < t.files.size()) {
        const qint64 backlog = config_.backlog(t.identity);
        // Pauses at or above LowWater; the next linkWritten from that desk resumes sending.
        if (backlog < 0 || backlog >= LowWater)
            return;
        if (!sendChunk(t))
            return;
    }
}

// Sends the next chunk of the current file, or its end; false when the transfer ended.
bool FileTransfers::sendChunk(Transfer &t)
{
    const FileWire::File &f = t.files.at(t.index);
    // Opened lazily for each file, with a fresh SHA-256 and a byte count reset to 0.
    if (!t.source) {
        t.source = std::make_unique<QFile>(t.paths.at(t.index));
        t.hash = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
        t.fileDone = 0;
        if (!t.source->open(QIODevice::ReadOnly)) {
            stop(t, FileWire::Reason::Unreadable, Result::Failed,
                 QStringLiteral("%1 could not be read: %2").arg(f.name, t.source->errorString()));
            return false;
        }
    }
    // Nothing left means the end step is next. An empty file sends only its end, with the hash of
    // no data.
    const qint64 left = f.size - t.fileDone;
    if (left > 0) {
        const QByteArray bytes = t.source->read(qMin<qint64>(left, FileWire::ChunkBytes));
        if (bytes.isEmpty()) {
            // Shorter than offered: the file changed since.
            stop(t, FileWire::Reason::Unreadable, Result::Failed,
                 QStringLiteral("%1 changed while it was sent").arg(f.name));
            return false;
        }
        t.hash->addData(bytes);
        // The counters advance even when the send fails. The false result stops pump's loop.
        const bool ok = sendStep(t, FileWire::chunk(t.index, t.fileDone, bytes));
        t.fileDone += bytes.size();
        t.done += bytes.size();
        return ok;
    }
    // After the end step the next file becomes current and is opened on the following call.
    const bool ok = sendStep(t, FileWire::end(t.index, t.hash->result()));
    t.source.reset();
    t.hash.reset();
    ++t.index;
    return ok;
}

// ---- receiving ----

FileWire::Reason FileTransfers::offerFits(const QString &identity, const FileWire &w) const
{
    const FileLimits &l = config_.limits;
    if (w.files.size() > l.filesPerOffer)
        return FileWire::Reason::Limits;
    qint64 total = 0;
    for (const FileWire::File &f : w.files) {
        // The subtraction form avoids overflowing the running total. For example, with perOffer
        // 100 and files of 60 and 50, the second gives 50 > 40, so Limits.
        if (f.size > l.perFile || f.size > l.perOffer - total)
            return FileWire::Reason::Limits;
        total += f.size;
    }
    // Only incoming offers not yet accepted count as waiting.
    int waiting = 0, fromDesk = 0;
    for (const auto &p : transfers_) {
        if (!p.second->incoming || p.second->moving)
            continue;
        ++waiting;
        fromDesk += p.second->identity == identity ? 1 : 0;
    }
    if (waiting >= l.waiting || fromDesk >= l.waitingPerDesk)
        return FileWire::Reason::Busy;
    // Person doubles as "fits" here, which takeOffer relies on.
    return FileWire::Reason::Person; // fits
}

void FileTransfers::takeOffer(const QString &identity, quint64 id, const FileWire &w)
{
    const FileWire::Reason fits = offerFits(identity, w);
    if (fits != FileWire::Reason::Person) {
        // No Transfer exists yet, so the decline goes straight through config_.send.
        config_.send(identity, id, FileWire::answer(FileWire::Kind::Decline, fits).encode());
        Q_EMIT logEntry(QStringLiteral("Files from %1 declined: %2")
                            .arg(nameFor(identity), FileWire::reasonText(fits)));
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->key = ++lastKey_;
    t->incoming = true;
    t->identity = identity;
    t->id = id;
    for (const FileWire::File &f : w.files) {
        // Names are cleaned at once, so the offered signal and the log show the cleaned names.
        t->files.append({FileNames::safe(f.name), f.size});
        t->total += f.size;
    }
    Transfer &ref = *t;
    transfers_.emplace(ref.key, std::move(t));
    // When the person does not answer within offerMs, expire declines with TimedOut.
    armTimer(ref, config_.limits.offerMs);
    Q_EMIT offered(ref.key, identity, nameFor(identity), ref.files);
}

bool FileTransfers::accept(quint64 key)
{
    Transfer *t = byKey(key);
    if (!t || !t->incoming || t->moving)
        return false;
    if (!QDir().mkpath(config_.downloadFolder)) {
        stop(*t, FileWire::Reason::Broken, Result::Failed,
             QStringLiteral("the download folder %1 could not be made")
                 .arg(QDir::toNativeSeparators(config_.downloadFolder)));
        return false;
    }
    const qint64 free = freeSpace();
    // The reserve stays free. An unknown free space (-1) skips the check.
    if (free >= 0 && free - config_.limits.reserve < t->total) {
        stop(*t, FileWire::Reason::DiskFull, Result::Failed,
             QStringLiteral("not enough disk space for %1").arg(sizeText(t->total)));
        return false;
    }
    t->moving = true;
    armTimer(*t, config_.limits.stallMs);
    // The accept goes out only after moving is set and the stall timer armed.
    sendStep(*t, FileWire::answer(FileWire::Kind::Accept));
    return true;
}

bool FileTransfers::decline(quint64 key)
{
    Transfer *t = byKey(key);
    if (!t || !t->incoming || t->moving)
        return false;
    // The default reason is Person, which the sender turns into Declined.
    sendStep(*t, FileWire::answer(FileWire::Kind::Decline));
    end(*t, Result::Declined, QString());
    return true;
}

// Works in any state and either direction, sending the matching stop with Person.
bool FileTransfers::cancel(quint64 key)
{
    Transfer *t = byKey(key);
    if (!t)
        return false;
    stop(*t, FileWire::Reason::Person, Result::Cancelled, QString());
    return true;
}

void FileTransfers::stepIn(Transfer &t, const FileWire &w)
{
    switch (w.kind) {
    case FileWire::Kind::Chunk:
        takeChunk(t, w);
        return;
    case FileWire::Kind::End:
        takeEnd(t, w);
        return;
    case FileWire::Kind::SenderStop:
        end(t, Result::Failed,
            w.reason == FileWire::Reason::Person
                ? QStringLiteral("%1 cancelled").arg(nameFor(t.identity))
                : FileWire::reasonText(w.reason));
        return;
    default:
        return; // a second offer under the same id, or a receiver's step: ignored
    }
}

void FileTransfers::takeChunk(Transfer &t, const FileWire &w)
{
    const auto broken = [&](const QString &why) {
        stop(t, FileWire::Reason::Broken, Result::Failed, why);
    };
    // A chunk must belong to the current file, start exactly where the last one ended and not
    // exceed the offered size. For example, with a 100-byte file and 96 bytes done, an 8-byte
    // chunk is broken.
    if (!t.moving || w.index != t.index || t.index >= t.files.size() || w.offset != t.fileDone ||
        w.bytes.size() > t.files.at(t.index).size - t.fileDone)
        return broken(QStringLiteral("%1's desk sent data that does not fit the offer")
                          .arg(nameFor(t.identity)));
    QString why;
    if (!t.target) {
        // Created at the first chunk of each file.
        t.target = std::make_unique<IncomingFile>(config_.downloadFolder, t.files.at(t.index).name);
        if (!t.target->open(&why))
            return broken(why);
    }
    // The disk is checked as it fills: other programs write to it too.
    if (t.done / ProgressEvery != (t.done + w.bytes.size()) / ProgressEvery) {
        const qint64 free = freeSpace();
        if (free >= 0 && free < t.total - t.done)
            return stop(t, FileWire::Reason::DiskFull, Result::Failed,
                        QStringLiteral("the disk is full"));
    }
    const IncomingFile::Fault fault = t.target->write(w.bytes, &why);
    if (fault != IncomingFile::Fault::None)
        return stop(t,
                    fault == IncomingFile::Fault::DiskFull ? FileWire::Reason::DiskFull
                                                           : FileWire::Reason::Broken,
                    Result::Failed, why);
    t.fileDone += w.bytes.size();
    t.done += w.bytes.size();
    armTimer(t, config_.limits.stallMs);
    // Progress goes to the sender and to this desk's listeners once per ProgressEvery bytes.
    if (t.done - t.reported >= ProgressEvery) {
        t.reported = t.done;
        sendStep(t, FileWire::progress(t.done));
        Q_EMIT progress(t.key, t.done, t.total);
    }
}

void FileTransfers::takeEnd(Transfer &t, const FileWire &w)
{
    if (!t.moving || w.index != t.index || t.index >= t.files.size() ||
        t.fileDone != t.files.at(t.index).size)
        return stop(t, FileWire::Reason::Broken, Result::Failed,
                    QStringLiteral("%1's desk ended a file that does not fit the offer")
                        .arg(nameFor(t.identity)));
    // A zero-byte file gets no chunk, so its target is first created here.
    if (!t.target)
        t.target = std::make_unique<IncomingFile>(config_.downloadFolder, t.files.at(t.index).name);
    IncomingFile::Fault fault;
    QString why;
    const QString path = t.target->finish(w.bytes, &fault, &why);
    // Released before any stop, so the target is gone whether finish succeeded or not.
    t.target.reset();
    if (path.isEmpty())
        return stop(t,
                    fault == IncomingFile::Fault::DiskFull ? FileWire::Reason::DiskFull
                                                           : FileWire::Reason::Broken,
                    Result::Failed, QStringLiteral("%1: %2").arg(t.files.at(t.index).name, why));
    // The final name from finish replaces the offered one, and the log entry shows it.
    t.files[t.index].name = QFileInfo(path).fileName();
    sendStep(t, FileWire::saved(t.index));
    Q_EMIT fileSaved(t.key, path);
    ++t.index;
    t.fileDone = 0;
    t.reported = t.done;
    Q_EMIT progress(t.key, t.done, t.total);
    armTimer(t, config_.limits.stallMs);
    if (t.index == t.files.size())
        end(t, Result::Saved, QString());
}

// ---- both ----

void FileTransfers::step(const QString &identity, quint64 id, const QByteArray &payload)
{
    FileWire w;
    if (!FileWire::parse(payload, &w))
        return; // malformed: nothing to answer to
    // A repeated offer under an id already received from that desk is ignored.
    if (w.kind == FileWire::Kind::Offer) {
        if (!find(identity, id, true))
            takeOffer(identity, id, w);
        return;
    }
    // Only a sender sends these kinds, so they are matched against transfers this desk receives.
    const bool fromSender = w.kind == FileWire::Kind::Chunk || w.kind == FileWire::Kind::End ||
                            w.kind == FileWire::Kind::SenderStop;
    // A step for an unknown transfer is dropped.
    if (Transfer *t = find(identity, id, fromSender))
        fromSender ? stepIn(*t, w) : stepOut(*t, w);
}

void FileTransfers::lost(const QString &identity)
{
    // Keys are gathered first, since end erases from the map.
    std::vector<quint64> keys;
    for (auto &p : transfers_)
        if (p.second->identity == identity)
            keys.push_back(p.first);
    for (quint64 key : keys)
        if (Transfer *t = byKey(key))
            end(*t, Result::Failed,
                QStringLiteral("the link to %1's desk was cut").arg(nameFor(identity)));
}

void FileTransfers::expire(quint64 key)
{
    Transfer *t = byKey(key);
    if (!t)
        return;
    // An offer here that the person never answered is declined as TimedOut.
    if (t->incoming && !t->moving) {
        sendStep(*t, FileWire::answer(FileWire::Kind::Decline, FileWire::Reason::TimedOut));
        end(*t, Result::TimedOut, QStringLiteral("the offer was not answered in time"));
        return;
    }
    // An outgoing offer still awaiting its answer ends as TimedOut. Any transfer already moving
    // ends as Failed, stalled.
    stop(*t, FileWire::Reason::TimedOut, t->moving ? Result::Failed : Result::TimedOut,
         t->moving ? QStringLiteral("the transfer stalled")
                   : QStringLiteral("%1 did not answer in time").arg(nameFor(t->identity)));
}

// Tells the other desk first, then ends the transfer locally.
void FileTransfers::stop(Transfer &t, FileWire::Reason reason, Result result, const QString &why)
{
    sendStep(
        t, FileWire::answer(t.incoming ? FileWire::Kind::ReceiverStop : FileWire::Kind::SenderStop,
                            reason));
    end(t, result, why);
}

void FileTransfers::end(Transfer &t, Result result, const QString &why)
{
    const quint64 key = t.key;
    logEnd(t, result, why);
    // The temporary file goes with the transfer.
    auto node = transfers_.extract(key);
    node.mapped()->timer.reset();
    node.mapped()->target.reset();
    Q_EMIT finished(key, result, why);
}

void FileTransfers::logEnd(const Transfer &t, Result result, const QString &why)
{
    const QString who = nameFor(t.identity);
    QStringList names;
    for (const FileWire::File &f : t.files)
        names << QStringLiteral("%1 (%2)").arg(f.name, sizeText(f.size));
    const QString list = names.join(QStringLiteral(", "));
    QString text;
    if (result == Result::Saved)
        text = t.incoming ? QStringLiteral("File received from %1: %2").arg(who, list)
                          : QStringLiteral("File sent to %1: %2").arg(who, list);
    else if (result == Result::Declined)
        text = t.incoming ? QStringLiteral("File from %1 declined: %2").arg(who, list)
                          : QStringLiteral("File to %1 declined: %2").arg(who, list);
    else
        text = (t.incoming ? QStringLiteral("File from %1 failed: %2 (%3)")
                           : QStringLiteral("File to %1 failed: %2 (%3)"))
                   .arg(who, list, why.isEmpty() ? QStringLiteral("cancelled") : why);
    Q_EMIT logEntry(text);
}
