/*
 * Encodes and parses the payloads of the channel's file frames, with every integer in big-endian
 * order, and cleans up file names proposed by a sending desk. Encoding writes the kind byte and
 * then that kind's fields. Parsing walks a Reader whose `ok` flag turns false at the first missing
 * byte. A payload is accepted only when its kind is known, every field is in range and no byte is
 * left over. The FileWire factories fill only the fields encode reads for their kind. FileNames
 * reduces a proposed name to one safe path part, then to a name not yet taken in a folder.
 */
#include "messenger/desks/fileoffer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

namespace
{
// Writes `v` as sizeof(T) big-endian bytes, e.g. quint16 300 gives 0x01 0x2c.
template <typename T> void appendBig(QByteArray &out, T v)
{
    char b[sizeof(T)];
    qToBigEndian(v, b);
    out.append(b, sizeof(T));
}

// Reads a payload front to back; `ok` turns false once anything is missing.
struct Reader {
    const QByteArray &bytes;
    qsizetype at = 0;
    bool ok = true;

    // A negative `n` always fails, which parseOffer uses to reject an over-long name. Once `ok` is
    // false it stays false for every later read.
    bool take(qsizetype n)
    {
        ok = ok && n >= 0 && bytes.size() - at >= n;
        return ok;
    }
    // Returns 0 when the bytes run out, so callers must check `ok` rather than the value.
    template <typename T> T big()
    {
        if (!take(sizeof(T)))
            return 0;
        const T v = qFromBigEndian<T>(bytes.constData() + at);
        at += sizeof(T);
        return v;
    }
    // Takes everything left and moves `at` to the end, so the final trailing-bytes check in parse
    // passes.
    QByteArray rest()
    {
        const QByteArray out = bytes.mid(at);
        at = bytes.size();
        return out;
    }
    QByteArray exactly(qsizetype n)
    {
        if (!take(n))
            return {};
        const QByteArray out = bytes.mid(at, n);
        at += n;
        return out;
    }
};

bool parseOffer(Reader &r, FileWire *w)
{
    // A count of 0 or above MaxFiles rejects the offer.
    const int count = r.big<quint16>();
    if (!r.ok || count < 1 || count > FileWire::MaxFiles)
        return false;
    for (int i = 0; i < count && r.ok; ++i) {
        const int length = r.big<quint16>();
        // A length above MaxName passes -1, so take fails and `ok` turns false.
        const QByteArray name = r.exactly(length <= FileWire::MaxName ? length : -1);
        const qint64 size = qint64(r.big<quint64>());
        // An empty name is refused. A size with its top bit set turns negative through the qint64
        // cast and is refused too.
        if (!r.ok || name.isEmpty() || size < 0)
            return false;
        w->files.append({QString::fromUtf8(name), size});
    }
    return r.ok;
}

// Reasons run without gaps from 0 to Unreadable, so any higher byte is rejected.
bool validReason(quint8 r)
{
    return r <= quint8(FileWire::Reason::Unreadable);
}
} // namespace

QByteArray FileWire::encode() const
{
    QByteArray out;
    out.append(char(kind));
    switch (kind) {
    case Kind::Offer:
        // Returns an empty payload rather than a partial frame when the offer cannot be framed.
        if (files.isEmpty() || files.size() > MaxFiles)
            return {};
        appendBig<quint16>(out, quint16(files.size()));
        for (const File &f : files) {
            const QByteArray name = f.name.toUtf8();
            // Name lengths are counted in UTF-8 bytes, matching the 2-byte length field and the
            // parser's MaxName check.
            if (name.isEmpty() || name.size() > MaxName || f.size < 0)
                return {};
            appendBig<quint16>(out, quint16(name.size()));
            out.append(name);
            appendBig<quint64>(out, quint64(f.size));
        }
        break;
    case Kind::Accept:
        break;
    case Kind::Decline:
    case Kind::SenderStop:
    case Kind::ReceiverStop:
        out.append(char(reason));
        break;
    case Kind::Chunk:
        // The index is cut to 16 bits on the wire, matching the 2-byte field.
        appendBig<quint16>(out, quint16(index));
        appendBig<quint64>(out, quint64(offset));
        out.append(bytes);
        break;
    case Kind::End:
        appendBig<quint16>(out, quint16(index));
        out.append(bytes);
        break;
    case Kind::Saved:
        appendBig<quint16>(out, quint16(index));
        break;
    case Kind::Progress:
        appendBig<quint64>(out, quint64(offset));
        break;
    }
    return out;
}

bool FileWire::parse(const QByteArray &payload, FileWire *out)
{
    Reader r{payload};
    FileWire w;
    // An empty payload yields kind 0 with `ok` false, which falls into the default case and is
    // rejected.
    const quint8 kind = r.big<quint8>();
    // Set before the switch. Unknown values reach the default case and return false, so an invalid
    // kind never leaves through `out`.
    w.kind = Kind(kind);
    switch (kind) {
    case quint8(Kind::Offer):
        if (!parseOffer(r, &w))
            return false;
        break;
    case quint8(Kind::Accept):
        break;
    case quint8(Kind::Decline):
    case quint8(Kind::SenderStop):
    case quint8(Kind::ReceiverStop): {
        const quint8 reason = r.big<quint8>();
        if (!validReason(reason))
            return false;
        w.reason = Reason(reason);
        break;
    }
    case quint8(Kind::Chunk):
        w.index = r.big<quint16>();
        w.offset = qint64(r.big<quint64>());
        // Everything after the offset is data. A chunk with no data or a negative offset is
        // refused.
        w.bytes = r.rest();
        if (w.offset < 0 || w.bytes.isEmpty())
            return false;
        break;
    case quint8(Kind::End):
        w.index = r.big<quint16>();
        // Shorter than 32 bytes sets `ok` false. Longer leaves bytes unread, so `at` falls short
        // of the size and the payload is refused.
        w.bytes = r.exactly(32);
        break;
    case quint8(Kind::Saved):
        w.index = r.big<quint16>();
        break;
    case quint8(Kind::Progress):
        w.offset = qint64(r.big<quint64>());
        break;
    default:
        return false;
    }
    // Rejects trailing bytes as well, e.g. an Accept payload with one extra byte.
    if (!r.ok || r.at != payload.size())
        return false;
    *out = w;
    return true;
}

FileWire FileWire::offer(const QList<File> &files)
{
    FileWire w;
    w.kind = Kind::Offer;
    w.files = files;
    return w;
}

// Used for accept, decline and both stops. For Accept, encode writes no reason byte.
FileWire FileWire::answer(Kind kind, Reason reason)
{
    FileWire w;
    w.kind = kind;
    w.reason = reason;
    return w;
}

FileWire FileWire::chunk(int index, qint64 offset, const QByteArray &bytes)
{
    FileWire w;
    w.kind = Kind::Chunk;
    w.index = index;
    w.offset = offset;
    w.bytes = bytes;
    return w;
}

FileWire FileWire::end(int index, const QByteArray &sha256)
{
    FileWire w;
    w.kind = Kind::End;
    w.index = index;
    w.bytes = sha256;
    return w;
}

FileWire FileWire::saved(int index)
{
    FileWire w;
    w.kind = Kind::Saved;
    w.index = index;
    return w;
}

FileWire FileWire::progress(qint64 bytes)
{
    FileWire w;
    w.kind = Kind::Progress;
    w.offset = bytes;
    return w;
}

// Values outside the enum yield an empty string.
QString FileWire::reasonText(Reason reason)
{
    switch (reason) {
    case Reason::Person:
        return QStringLiteral("declined");
    case Reason::Limits:
        return QStringLiteral("larger than the receiving desk takes");
    case Reason::Busy:
        return QStringLiteral("too many offers are waiting at the receiving desk");
    case Reason::TimedOut:
        return QStringLiteral("no answer in time");
    case Reason::DiskFull:
        return QStringLiteral("not enough disk space at the receiving desk");
    case Reason::Broken:
        return QStringLiteral("the file did not arrive intact");
    case Reason::Unreadable:
        return QStringLiteral("the sender could not read the file");
    }
    return QString();
}

namespace FileNames
{
namespace
{
// Names a Windows share or an old tool would take for a device.
bool deviceName(const QString &name)
{
    // Matches the whole name, with or without an extension, in any case: "nul" and "COM1.txt"
    // match. Only a single digit is matched, so "com10" does not.
    static const QRegularExpression device(
        QStringLiteral("^(con|prn|aux|nul|com[0-9]|lpt[0-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return device.match(name).hasMatch();
}

// Chops one UTF-16 unit per pass and re-encodes each time. When a high surrogate is left at the
// end, it goes too, so no half pair remains.
QString cutToBytes(const QString &name, int maxBytes)
{
    QString out = name;
    while (out.toUtf8().size() > maxBytes) {
        out.chop(1);
        if (!out.isEmpty() && out.back().isHighSurrogate())
            out.chop(1);
    }
    return out;
}
} // namespace

QString safe(const QString &proposed)
{
    QString name = proposed;
    // Both separators: a name from a Windows path is cut the same way.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // When there is no separator, lastIndexOf gives -1 and the whole name is kept. "a\\b/c.txt"
    // becomes "c.txt".
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    QString clean;
    for (QChar c : name) {
        const ushort u = c.unicode();
        // Drops C0 controls, DEL, C1 controls and U+FFFD.
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0xfffd)
            continue;
        clean.append(c);
    }
    // Dots and blanks in any order at the front: what is left must not start with a dot.
    qsizetype start = 0;
    // For example, ". .hidden" becomes "hidden", while "..." leaves nothing and so becomes "file".
    while (start < clean.size() &&
           (clean.at(start) == QLatin1Char('.') || clean.at(start).isSpace()))
        ++start;
    // Trimmed after the cut, so blanks left at the end by the cut also go.
    clean = cutToBytes(clean.mid(start), 200).trimmed();
    if (clean.isEmpty())
        return QStringLiteral("file");
    // For example, "con.txt" becomes "_con.txt".
    if (deviceName(clean))
        clean.prepend(QLatin1Char('_'));
    return clean;
}

QString unique(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    // A dangling link counts as taken: a rename onto it would replace it.
    const auto taken = [&dir](const QString &n) {
        const QFileInfo info(dir.filePath(n));
        return info.exists() || info.isSymLink();
    };
    if (!taken(name))
        return name;
    // A dot at position 0 does not count as an extension. "report.tar.gz" gives stem "report.tar"
    // and ext ".gz", so the first free candidate is "report.tar (2).gz".
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    // Counts up with no upper bound until a candidate is free.
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(ext);
        if (!taken(candidate))
            return candidate;
    }
}
} // namespace FileNames
