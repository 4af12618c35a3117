/*
 * Encodes and decodes the desk channel's frames, each a 4-byte big-endian body length followed by
 * a body that opens with a type byte. A hello carries a version byte and three
 * 2-byte-length-prefixed fields. Every other type carries a big-endian 64-bit id, and Message and
 * File frames follow it with a payload running to the body's end. The reader keeps unconsumed
 * bytes in buffer_, yields one frame per `next` call, and stays failed after its first error.
 */
#include "messenger/desks/deskframe.h"

#include <QtEndian>

namespace
{
void appendU16(QByteArray &out, quint16 v)
{
    char b[2];
    qToBigEndian(v, b);
    out.append(b, 2);
}

void appendU64(QByteArray &out, quint64 v)
{
    char b[8];
    qToBigEndian(v, b);
    out.append(b, 8);
}

// A field too long for its bound fails the whole encode rather than being cut short.
bool appendField(QByteArray &out, const QByteArray &field)
{
    if (field.size() > DeskFrame::MaxField)
        return false;
    appendU16(out, static_cast<quint16>(field.size()));
    out.append(field);
    return true;
}

// Reads fields from a payload, failing once anything is missing.
struct Cursor {
    const QByteArray &bytes;
    qsizetype at = 0;
    bool ok = true;

    // `ok` is sticky: after one short read every later read returns 0 or empty, so parseBody
    // checks it once, through atEnd.
    bool take(qsizetype n)
    {
        ok = ok && n >= 0 && bytes.size() - at >= n;
        return ok;
    }
    quint8 u8() { return take(1) ? static_cast<quint8>(bytes.at(at++)) : 0; }
    quint64 u64()
    {
        if (!take(8))
            return 0;
        const quint64 v = qFromBigEndian<quint64>(bytes.constData() + at);
        at += 8;
        return v;
    }
    QByteArray field()
    {
        if (!take(2))
            return {};
        const quint16 n = qFromBigEndian<quint16>(bytes.constData() + at);
        at += 2;
        // A length over the bound is malformed, not an empty field.
        ok = ok && n <= DeskFrame::MaxField;
        if (!take(n))
            return {};
        const QByteArray out = bytes.mid(at, n);
        at += n;
        return out;
    }
    // Also rejects bytes left over after the last expected field.
    bool atEnd() const { return ok && at == bytes.size(); }
};
} // namespace

QByteArray DeskFrame::encode() const
{
    QByteArray body;
    body.append(static_cast<char>(type));
    if (type == Type::Hello) {
        body.append(static_cast<char>(version));
        // An empty result means a field or the body was over its bound.
        if (!appendField(body, identity) || !appendField(body, name) || !appendField(body, proof))
            return {};
    } else {
        appendU64(body, id);
        if (type == Type::Message || type == Type::File)
            body.append(payload);
    }
    // The bound applies to the body, the same limit `next` enforces on the length prefix.
    if (body.size() > MaxFrame)
        return {};
    QByteArray out;
    char len[4];
    qToBigEndian(static_cast<quint32>(body.size()), len);
    out.append(len, 4);
    out.append(body);
    return out;
}

DeskFrame DeskFrame::hello(const QByteArray &identity, const QByteArray &name,
                           const QByteArray &proof)
{
    DeskFrame f;
    f.type = Type::Hello;
    f.version = Version;
    f.identity = identity;
    f.name = name;
    f.proof = proof;
    return f;
}

DeskFrame DeskFrame::message(quint64 id, const QByteArray &datagram)
{
    DeskFrame f;
    f.type = Type::Message;
    f.id = id;
    f.payload = datagram;
    return f;
}

DeskFrame DeskFrame::confirm(quint64 id)
{
    DeskFrame f;
    f.type = Type::Confirm;
    f.id = id;
    return f;
}

DeskFrame DeskFrame::refuse(quint64 id)
{
    DeskFrame f;
    f.type = Type::Refuse;
    f.id = id;
    return f;
}

DeskFrame DeskFrame::file(quint64 id, const QByteArray &step)
{
    DeskFrame f;
    f.type = Type::File;
    f.id = id;
    f.payload = step;
    return f;
}

bool DeskFrameReader::parseBody(const QByteArray &body, DeskFrame *frame, QString *why)
{
    Cursor c{body};
    const quint8 type = c.u8();
    DeskFrame f;
    switch (type) {
    case quint8(DeskFrame::Type::Hello):
        f.type = DeskFrame::Type::Hello;
        f.version = c.u8();
        f.identity = c.field();
        f.name = c.field();
        f.proof = c.field();
        break;
    case quint8(DeskFrame::Type::Message):
    case quint8(DeskFrame::Type::Confirm):
    case quint8(DeskFrame::Type::Refuse):
    case quint8(DeskFrame::Type::File):
        f.type = static_cast<DeskFrame::Type>(type);
        f.id = c.u64();
        // The payload has no length of its own: everything after the id is taken, so a 9-byte
        // Message body yields an empty payload.
        if ((f.type == DeskFrame::Type::Message || f.type == DeskFrame::Type::File) && c.ok) {
            f.payload = body.mid(c.at);
            c.at = body.size();
        }
        break;
    default:
        *why = c.ok ? QStringLiteral("unknown frame type %1").arg(type)
                    : QStringLiteral("empty frame");
        return false;
    }
    if (!c.atEnd()) {
        *why = QStringLiteral("malformed frame of type %1").arg(type);
        return false;
    }
    *frame = f;
    return true;
}

DeskFrameReader::Result DeskFrameReader::next(DeskFrame *frame)
{
    if (!error_.isEmpty())
        return Result::Error;
    if (buffer_.size() < 4)
        return Result::NeedMore;
    const quint32 length = qFromBigEndian<quint32>(buffer_.constData());
    // Zero is refused because every body needs at least its type byte.
    if (length == 0 || length > quint32(DeskFrame::MaxFrame))
        return fail(
            QStringLiteral("frame length %1 outside 1..%2").arg(length).arg(DeskFrame::MaxFrame));
    // Until the whole body has arrived nothing is consumed, so partial frames accumulate across
    // calls.
    if (buffer_.size() - 4 < qsizetype(length))
        return Result::NeedMore;
    const QByteArray body = buffer_.mid(4, length);
    buffer_.remove(0, 4 + length);
    QString why;
    if (!parseBody(body, frame, &why))
        return fail(why);
    return Result::Frame;
}

// The error is permanent: buffered bytes are dropped and every later `next` returns Error without
// reading.
DeskFrameReader::Result DeskFrameReader::fail(const QString &why)
{
    error_ = why;
    buffer_.clear();
    return Result::Error;
}
