#pragma once
// Files between desks travel inside the channel's file frames (DeskFrame::Type::File). The
// frame's id is the transfer's id, chosen by the sending desk; its payload starts with one
// byte saying what it is:
//   offer    (1)  sender: a 2-byte count, then per file a 2-byte length and the name's UTF-8
//                 bytes, and an 8-byte size
//   accept   (2)  receiver: the person chose to save the files
//   decline  (3)  receiver: a reason byte (FileWire::Reason)
//   chunk    (4)  sender: a 2-byte file index, an 8-byte offset, then the bytes
//   end      (5)  sender: a 2-byte file index and the SHA-256 (32 bytes) of the whole file
//   saved    (6)  receiver: a 2-byte file index: the file is in place under its final name
//   progress (7)  receiver: the 8-byte count of bytes written so far (keeps the sender's
//                 bar honest and the link busy in both directions)
//   stop     (8)  sender, (9) receiver: the transfer ends here, a reason byte
// Everything in it is untrusted: a payload that does not fit its kind is rejected whole.
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

struct FileWire {
    enum class Kind : quint8 {
        Offer = 1,
        Accept = 2,
        Decline = 3,
        Chunk = 4,
        End = 5,
        Saved = 6,
        Progress = 7,
        SenderStop = 8,
        ReceiverStop = 9
    };
    enum class Reason : quint8 {
        Person = 0,    // the person declined or cancelled
        Limits = 1,    // over the receiving desk's limits
        Busy = 2,      // too many offers waiting
        TimedOut = 3,  // nobody answered, or the transfer stalled
        DiskFull = 4,  // not enough room in the download folder
        Broken = 5,    // a write failed, the checksum did not match, the data did not fit
        Unreadable = 6 // the sender could not read the file
    };
    // Data per chunk frame: well inside DeskFrame::MaxFrame with the headers.
    static constexpr int ChunkBytes = 48 * 1024;
    static constexpr int MaxFiles = 1000; // the most an offer frame can name
    static constexpr int MaxName = 1024;  // bytes of a name

    struct File {
        QString name;
        qint64 size = 0;
    };

    Kind kind = Kind::Offer;
    QList<File> files;              // offer
    Reason reason = Reason::Person; // decline, stops
    int index = 0;                  // chunk, end, saved
    qint64 offset = 0;              // chunk; progress: bytes so far
    QByteArray bytes;               // chunk: data; end: the checksum

    // The payload; empty when it cannot be framed (too many files, a name too long).
    QByteArray encode() const;
    // False for anything that does not fit its kind exactly.
    static bool parse(const QByteArray &payload, FileWire *out);

    static FileWire offer(const QList<File> &files);
    static FileWire answer(Kind kind, Reason reason = Reason::Person);
    static FileWire chunk(int index, qint64 offset, const QByteArray &bytes);
    static FileWire end(int index, const QByteArray &sha256);
    static FileWire saved(int index);
    static FileWire progress(qint64 bytes);
    static QString reasonText(Reason reason);
};

Q_DECLARE_METATYPE(FileWire)
Q_DECLARE_METATYPE(FileWire::File)

// Names a colleague's desk proposes for files saved here.
namespace FileNames
{
// A name safe to create in one folder: the last path part only, no control characters, no
// leading dots (no hidden files, never "." or ".."), no device names, at most 200 bytes of
// UTF-8 (cut at a character), anything else as it stands. Never empty.
QString safe(const QString &proposed);
// `name` in `folder`, or "name (2).ext", "name (3).ext"... when taken.
QString unique(const QString &folder, const QString &name);
} // namespace FileNames
