#pragma once
// The activity log: the time-stamped entries of what was sent and received and of notable
// events (`entries`), mirrored into logs/logtemp.txt and archived into dated files that
// the log viewer reads. The log window is a view over this object.
#include "common/clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>

class ActivityLog final : public QObject
{
    Q_OBJECT
public:
    enum class MessageKind { From, To, Forward };

    // `programFolder` holds the "logs" folder (created when missing); `clock` gives the time
    // of the stamps and archive names (the local time when empty).
    explicit ActivityLog(const QString &programFolder, Clock clock = {}, QObject *parent = nullptr);
    ~ActivityLog() override;

    const QStringList &entries() const { return entries_; }
    QString logsFolder() const { return logsFolder_; }
    // logs/logtemp.txt
    QString currentFile() const;

    // The 16-character stamp "mm-dd-yy:hh:nna/p:" of now.
    QString stamp() const;
    // Appends stamp + text.
    void add(const QString &text);

    // kind (9 wide) + name + TAB + CR LF + body + CR LF + "---", without the stamp.
    static QString messageEntry(MessageKind kind, const QString &name, const QString &body);
    void addMessage(MessageKind kind, const QString &name, const QString &body);
    // The status entries.
    void addStartMark();         // "QM." TAB CR LF "---" (start-up and exit)
    void addShutdownCorrectly(); // "Vantrell Messenger shutdown correctly." TAB CR LF "---"
    void addSettingsSaved();     // " Settings changed and saved."
    void addNetworkRestored();   // "Network Connection Restored"
    void addNetworkError(const QString &description); // "Network Error " + description

    // Persists the log: past 301 entries into a new archive (then the list is emptied and
    // logtemp.txt removed), otherwise into logtemp.txt. False on a file error; the entries
    // then stay in the list and, as far as it can be written, in logtemp.txt.
    // logtemp.txt always ends up holding the whole list. When it already holds the list as it
    // was at the last persist (same size, nothing taken out of the list since), the new
    // entries are appended, and the wait until they are on the disk is done in the
    // background: a message handled does not wait for the disk. Otherwise the file is
    // replaced as a whole, once the new one is on the disk.
    bool clearLog();
    // Appends the entries added since the last persist to logtemp.txt when appending is all
    // a persist would do; otherwise leaves them to the next one. It never archives nor
    // writes the whole file, so it may come before the persist that ends a message's
    // handling without changing what the files hold afterwards.
    void persistAdded();
    // Start-up: brings back the log of a run that did not exit cleanly (logtemp.txt present),
    // one entry per line, after a "shutdown correctly" entry, and writes that list back into
    // logtemp.txt at once, so the old log is on disk at every moment of the start-up. A log
    // too long to stay in the list (it would be archived at the first persist) is streamed
    // into a new archive instead, with the same entries in the same order, and logtemp.txt is
    // removed only once that archive is written; the list stays empty (should the archive
    // fail, the log comes into the list after all). True when there was nothing to recover or
    // all went well; false when the file could not be read or rewritten (it is then left as
    // it was).
    bool recoverUnfinished();
    // Exit: appends the "QM." entry and archives the whole list, then empties it and removes
    // logtemp.txt. On failure the list is kept and written to logtemp.txt instead, so the
    // next start brings it back.
    bool archiveAtExit();
    // "Save Log Now": archives the list with a " Log Saved." entry, then leaves only
    // " Log Saved and cleared.". logtemp.txt keeps the old entries until the next persist.
    // On failure the list is left as it was.
    bool saveLog();

    // For a sender that runs while no copy does (its caller holds the single-copy lock, so
    // none starts meanwhile): every persist appends the entries added since the last one to
    // logtemp.txt instead of rewriting the file, so what is already there stays for the next
    // start to bring back. Archiving is left to that start.
    void setAppendOnly(bool on) { appendOnly_ = on; }

    // What the log window's viewer shows for an entry: the stamp without its last colon,
    // CR LF, the text up to its first colon that ends a word (from the 17th character on),
    // CR LF, the text after that colon and its blank. Short entries give what can be cut.
    static QString entryView(const QString &entry);

Q_SIGNALS:
    void changed();

private:
    QDateTime now() const;
    // Writes the whole list to a new archive named after now. An archive of the same name
    // (same second) is extended rather than replaced, so no earlier archive is lost.
    bool writeArchive() const;
    bool writeCurrent() const;
    bool appendCurrent() const;
    // The "shutdown correctly" entry and every line of logtemp.txt into a new archive.
    bool archiveRecovered();
    bool removeCurrent() const;
    void ensureFolder() const;
    // The list no longer begins with what logtemp.txt holds: the next persist replaces it.
    void listReplaced() { persisted_ = -1; }
    // Appends the entries added since the last persist; false when logtemp.txt is not as the
    // last persist left it (or cannot be appended to), and the whole file must be written.
    bool appendToCurrent() const;
    // The disk write of what was appended, in the background.
    void syncCurrent() const;

    QString logsFolder_;
    Clock clock_;
    QStringList entries_;
    bool appendOnly_ = false;
    mutable qsizetype appended_ = 0; // entries of the list already appended
    // The entries of the list that logtemp.txt holds as its whole content, and its size;
    // -1: not known.
    mutable qsizetype persisted_ = -1;
    mutable qint64 persistedSize_ = -1;
    // One thread that waits for the disk; it sleeps between persists.
    mutable QThreadPool sync_;
    mutable std::atomic<bool> syncQueued_{false};
};
