#pragma once
// The frames two desks exchange inside their TLS channel. Every frame is a 4-byte big-endian
// length, then that many bytes: a type byte and the type's payload.
//   hello   (1)  version byte, then three fields each a 2-byte length and its bytes:
//                identity, display name (the code page's bytes), passphrase proof (may be empty)
//   message (2)  an 8-byte id, then exactly the bytes of the datagram the desk would have
//                broadcast (the receiver queues them as if they had come by UDP)
//   confirm (3)  the 8-byte id of a message stored in the receiver's queue
//   refuse  (4)  the 8-byte id of a message the receiver will never take (not for it, not
//                from the desk that sent it): the sender stops resending it
//   file    (5)  an 8-byte transfer id, then the bytes of one step of a file transfer
//                (FileWire reads them)
// The channel is untrusted input until the peer's key is checked and even after it: a frame
// longer than MaxFrame, an unknown type or a payload that does not fit its type ends the
// connection.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct DeskFrame {
    enum class Type : quint8 { Hello = 1, Message = 2, Confirm = 3, Refuse = 4, File = 5 };
    static constexpr quint8 Version = 1;
    // Far above the longest datagram a copy sends, small enough that a peer cannot make
    // the receiver hold much.
    static constexpr int MaxFrame = 64 * 1024;
    static constexpr int MaxField = 1024;

    Type type = Type::Hello;
    quint64 id = 0;     // message, confirm, refuse, file
    QByteArray payload; // message: the datagram's bytes; file: the step
    quint8 version = 0; // hello
    QByteArray identity, name, proof;

    // The whole frame with its length; empty when a field is too long to be framed.
    QByteArray encode() const;
    static DeskFrame hello(const QByteArray &identity, const QByteArray &name,
                           const QByteArray &proof = {});
    static DeskFrame message(quint64 id, const QByteArray &datagram);
    static DeskFrame confirm(quint64 id);
    static DeskFrame refuse(quint64 id);
    static DeskFrame file(quint64 id, const QByteArray &step);
};

// Cuts a byte stream into frames. Feed it what arrives; take frames while `next` says so.
class DeskFrameReader final
{
public:
    enum class Result { NeedMore, Frame, Error };

    void feed(const QByteArray &bytes) { buffer_.append(bytes); }
    // The next whole frame into `frame`. After Error the reader stays in error: the
    // connection is to be closed. `error()` says why.
    Result next(DeskFrame *frame);
    const QString &error() const { return error_; }
    // Bytes waiting for the rest of their frame (never more than one frame's worth once
    // `next` has been called until NeedMore).
    qsizetype buffered() const { return buffer_.size(); }

    // The payload of one frame (type byte first) read into `frame`; false with `why`.
    static bool parseBody(const QByteArray &body, DeskFrame *frame, QString *why);

private:
    Result fail(const QString &why);

    QByteArray buffer_;
    QString error_;
};
