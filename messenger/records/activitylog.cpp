#include "activitylog.h"

#include "common/codec.h"
#include "common/datetimeformat.h"
#include "common/logarchive.h"
#include "common/text.h"
#include "common/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace
{
const QString kCurrentName = QStringLiteral("logtemp.txt");
// The list is archived once it holds more entries than this (entry count - 1 > 300).
constexpr qsizetype kMaxEntries = 301;

QString shutdownText()
{
    return QStringLiteral("Vantrell Messenger shutdown correctly.\t") + kCrLf +
           QStringLiteral("---");
}
} // namespace

ActivityLog::ActivityLog(const QString &programFolder, Clock clock, QObject *parent)
    : QObject(parent), logsFolder_(QDir(programFolder).filePath(QStringLiteral("logs"))),
      clock_(std::move(clock))
{
    ensureFolder();
    sync_.setMaxThreadCount(1);
    // The thread stays, asleep, instead of ending and being started again later.
    sync_.setExpiryTimeout(-1);
}

ActivityLog::~ActivityLog()
{
    // Whatever was appended is on the disk before the log goes.
    sync_.waitForDone();
}

QString ActivityLog::currentFile() const
{
    return QDir(logsFolder_).filePath(kCurrentName);
}

QDateTime ActivityLog::now() const
{
    return clock_.now();
}

QString ActivityLog::stamp() const
{
    return DateTimeFormat::format(now(), QString::fromLatin1(DateTimeFormat::LogStamp));
}

void ActivityLog::add(const QString &text)
{
    entries_.append(stamp() + text);
    Q_EMIT changed();
}

QString ActivityLog::messageEntry(MessageKind kind, const QString &name, const QString &body)
{
    QString word;
    switch (kind) {
    case MessageKind::From:
        word = QStringLiteral("Msg from ");
        break;
    case MessageKind::To:
        word = QStringLiteral("Msg to   ");
        break;
    case MessageKind::Forward:
        word = QStringLiteral("Fwd to   ");
        break;
    }
    return word + name + QLatin1Char('\t') + kCrLf + body + kCrLf + QStringLiteral("---");
}

void ActivityLog::addMessage(MessageKind kind, const QString &name, const QString &body)
{
    add(messageEntry(kind, name, body));
}

void ActivityLog::addStartMark()
{
    add(QStringLiteral("QM.\t") + kCrLf + QStringLiteral("---"));
}

void ActivityLog::addShutdownCorrectly()
{
    add(shutdownText());
}

void ActivityLog::addSettingsSaved()
{
    add(QStringLiteral(" Settings changed and saved."));
}

void ActivityLog::addNetworkRestored()
{
    add(QStringLiteral("Network Connection Restored"));
}

void ActivityLog::addNetworkError(const QString &description)
{
    add(QStringLiteral("Network Error ") + description);
}

void ActivityLog::ensureFolder() const
{
    QDir().mkpath(logsFolder_);
}

bool ActivityLog::writeCurrent() const
{
    ensureFolder();
    if (appendOnly_)
        return appendCurrent();
    if (appendToCurrent())
        return true;
    persisted_ = -1;
    if (!TextFile::writeLines(currentFile(), entries_))
        return false;
    const QFileInfo written(currentFile());
    if (written.exists()) {
        persisted_ = entries_.size();
        persistedSize_ = written.size();
    }
    return true;
}

bool ActivityLog::appendToCurrent() const
{
#ifdef Q_OS_UNIX
    if (persisted_ < 0 || persisted_ > entries_.size())
        return false;
    QFile file(currentFile());
    // Opened only when it is there; its size tells whether it is still the file last written
    // (it may have been removed, or changed by another program, since).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly) ||
        file.size() != persistedSize_)
        return false;
    QString text;
    for (qsizetype i = persisted_; i < entries_.size(); ++i)
        text += entries_.at(i) + kCrLf;
    const QByteArray bytes = Codec::encode(text);
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false; // the whole file is written instead, replacing what was cut
    persisted_ = entries_.size();
    persistedSize_ += bytes.size();
    syncCurrent();
    return true;
#else
    return false;
#endif
}

void ActivityLog::syncCurrent() const
{
#ifdef Q_OS_UNIX
    // One wait is queued at a time; one that has started leaves the flag clear, so an append
    // made while it waits queues the next.
    if (syncQueued_.exchange(true))
        return;
    const QByteArray path = QFile::encodeName(currentFile());
    sync_.start([this, path] {
        syncQueued_ = false;
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        ::fdatasync(fd);
        ::close(fd);
    });
#endif
}

bool ActivityLog::appendCurrent() const
{
    QFile file(currentFile());
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QString text;
    // A file cut short by a crash may end inside a line: the new entries start on their own.
    if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n")
        text += kCrLf;
    for (qsizetype i = appended_; i < entries_.size(); ++i)
        text += entries_.at(i) + kCrLf;
    const QByteArray bytes = Codec::encode(text);
    if (!file.seek(file.size()) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    appended_ = entries_.size();
    return true;
}

bool ActivityLog::removeCurrent() const
{
    persisted_ = -1;
    QFile file(currentFile());
    return !file.exists() || file.remove();
}

bool ActivityLog::writeArchive() const
{
    ensureFolder();
    const QString path = QDir(logsFolder_).filePath(LogArchive::fileName(now()));
    QString text;
    if (QFileInfo::exists(path)) {
        // A second archive within the same second: keep what the first one holds.
        if (!TextFile::read(path, &text))
            return false;
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
            text += kCrLf;
    }
    for (const QString &entry : entries_)
        text += entry + kCrLf;
    return TextFile::write(path, text);
}

void ActivityLog::persistAdded()
{
    if (!appendOnly_ && persisted_ >= 0 && persisted_ < entries_.size())
        appendToCurrent();
}

bool ActivityLog::clearLog()
{
    if (appendOnly_)
        return writeCurrent();
    if (entries_.size() > kMaxEntries) {
        if (!writeArchive()) {
            writeCurrent(); // best effort: the entries must survive a crash
            return false;
        }
        entries_.clear();
        listReplaced();
        Q_EMIT changed();
        return removeCurrent();
    }
    return writeCurrent();
}

namespace
{
constexpr qint64 kChunk = 1024 * 1024;

// The lines of a file as TextFile::readLines counts them, counting stops past `limit`; -1
// when the file cannot be read.
qsizetype countLines(const QString &path, qsizetype limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qsizetype lines = 0;
    char last = '\n';
    while (lines <= limit) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty())
            break;
        lines += chunk.count('\n');
        last = chunk.back();
    }
    return last == '\n' ? lines : lines + 1;
}

// Copies `in` to `out` a chunk at a time, every line ended by CR LF (a lone LF becomes CR LF,
// a last line without an end gets one). The bytes stay as they are: no decoding is needed
// to move text from one file of the folder to another.
bool copyLines(QFile &in, QSaveFile &out)
{
    bool afterCr = false;
    char last = '\n';
    while (true) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty())
            break;
        // Whole runs up to each LF are written as they are; an LF without its CR gets one.
        qsizetype from = 0;
        for (qsizetype lf = chunk.indexOf('\n'); lf >= 0; lf = chunk.indexOf('\n', lf + 1)) {
            const bool crBefore = lf > 0 ? chunk.at(lf - 1) == '\r' : afterCr;
            if (crBefore)
                continue;
            if (out.write(chunk.constData() + from, lf - from) != lf - from ||
                out.write("\r", 1) != 1)
                return false;
            from = lf;
        }
        if (out.write(chunk.constData() + from, chunk.size() - from) != chunk.size() - from)
            return false;
        last = chunk.back();
        afterCr = last == '\r';
    }
    if (in.error() != QFileDevice::NoError)
        return false;
    return last == '\n' || out.write("\r\n") == 2;
}
} // namespace

bool ActivityLog::archiveRecovered()
{
    ensureFolder();
    QFile in(currentFile());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString path = QDir(logsFolder_).filePath(LogArchive::fileName(now()));
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    bool ok = true;
    QFile earlier(path);
    if (earlier.exists()) {
        // An archive of the same second: it keeps what it holds, as writeArchive() does.
        ok = earlier.open(QIODevice::ReadOnly) && copyLines(earlier, out);
    }
    const QByteArray shutdown = Codec::encode(stamp() + shutdownText() + kCrLf);
    ok = ok && out.write(shutdown) == shutdown.size() && copyLines(in, out) && out.flush();
    if (!ok) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool ActivityLog::recoverUnfinished()
{
    if (!QFileInfo::exists(currentFile()))
        return true;
    // A log that would go to an archive at the first persist anyway goes there now, copied
    // a chunk at a time: a crash can leave a log of any size, and holding it as entries
    // cost memory for the whole run. logtemp.txt is removed only once the archive is
    // written, so the old log is on disk at every moment.
    const qsizetype lineCount = countLines(currentFile(), kMaxEntries);
    if (lineCount < 0)
        return false;
    // Should the archive fail, the log comes back into the list as it always did.
    if (lineCount + 1 > kMaxEntries && archiveRecovered()) {
        Q_EMIT changed();
        return removeCurrent();
    }
    QStringList lines;
    if (!TextFile::readLines(currentFile(), &lines))
        return false;
    addShutdownCorrectly();
    entries_.append(lines);
    listReplaced();
    Q_EMIT changed();
    // The recovered list replaces logtemp.txt in one step instead of the file being deleted:
    // a second crash before the first persist would otherwise lose the old log for good.
    // Should the write fail, the old file stays as it was, still holding every old line.
    return writeCurrent();
}

bool ActivityLog::archiveAtExit()
{
    addStartMark();
    if (!writeArchive()) {
        writeCurrent();
        return false;
    }
    entries_.clear();
    listReplaced();
    Q_EMIT changed();
    return removeCurrent();
}

bool ActivityLog::saveLog()
{
    add(QStringLiteral(" Log Saved."));
    if (!writeArchive()) {
        // Not saved: take back the entry that says it was.
        entries_.removeLast();
        listReplaced();
        Q_EMIT changed();
        return false;
    }
    entries_.clear();
    listReplaced();
    add(QStringLiteral(" Log Saved and cleared."));
    return true;
}

QString ActivityLog::entryView(const QString &entry)
{
    const QString a = entry.left(15);
    QString b;
    QString c;
    // The text splits at its first colon that ends a word (one followed by a blank, or the
    // last character), dropping that blank: a colon inside "12:30" or an address would
    // otherwise cost the character after it, in the viewer and in a saved copy.
    qsizetype colon = entry.size() > 16 ? entry.indexOf(QLatin1Char(':'), 16) : -1;
    while (colon >= 0 && colon + 1 < entry.size() && entry.at(colon + 1) != QLatin1Char(' '))
        colon = entry.indexOf(QLatin1Char(':'), colon + 1);
    if (colon >= 0) {
        b = entry.mid(16, colon - 16);
        c = entry.mid(colon + 2);
    } else {
        b = entry.mid(16);
    }
    return a + kCrLf + b + kCrLf + c;
}
