/*
 * Builds each datagram and body as plain concatenation and splits received text back into its
 * fields. Presence datagrams are marker + identity + "=" + name. Message datagrams run the sender
 * identity, the recipient field and the body together with no separator, so the receiver recovers
 * the fields at the first two "]". classify looks only at the first three characters, and
 * splitPresence relies on it.
 */
#include "datagram.h"

#include "common/codec.h"
#include "common/text.h"

namespace
{
const QLatin1Char kClose(']');
const QLatin1Char kEquals('=');
} // namespace

const QString Datagram::everybody = QStringLiteral("[ALL]");
const QString Datagram::nobody = QStringLiteral("[---]");
const QString Datagram::announceMarker = QStringLiteral("***");
const QString Datagram::replyMarker = QStringLiteral("**-");
const QString Datagram::signOffMarker = QStringLiteral("-**");
const QString Datagram::autoResponseMarker = QStringLiteral(":RE: ");

QString Datagram::presence(const QString &marker, const QString &identity, const QString &name)
{
    return marker + identity + kEquals + name;
}

QString Datagram::announce(const QString &identity, const QString &name)
{
    return presence(announceMarker, identity, name);
}

QString Datagram::reply(const QString &identity, const QString &name)
{
    return presence(replyMarker, identity, name);
}

QString Datagram::signOff(const QString &identity, const QString &name)
{
    return presence(signOffMarker, identity, name);
}

QString Datagram::message(const QString &sender, const QString &recipient, const QString &body)
{
    // No separator is added: sender and recipient must each end in "]" for splitMessage to find
    // them again.
    return sender + recipient + body;
}

QString Datagram::networkTest()
{
    return QStringLiteral(" ");
}

QString Datagram::composeBody(const QString &name, const QString &text)
{
    return name + QStringLiteral("> ") + text;
}

QString Datagram::toAllBody(const QString &name, const QString &text)
{
    return name + QStringLiteral("> (To All) ") + text;
}

QString Datagram::replyToAllBody(const QString &name, const QString &text)
{
    return QStringLiteral("To All (from ") + name + QStringLiteral("):") + kCrLf + text;
}

QString Datagram::autoForwardBody(const QString &name, const QString &receivedBody)
{
    return QStringLiteral("-- Msg auto fwded by ") + name + QStringLiteral(" --") + kCrLf +
           receivedBody;
}

QString Datagram::autoResponseBody(const QString &receivedBody, const QString &name,
                                   const QString &text)
{
    return autoResponseMarker + receivedBody + kCrLf + name + QStringLiteral("> (Auto Resp) ") +
           text;
}

Datagram::Kind Datagram::classify(const QString &datagram)
{
    // Read in place: every queued datagram is classified, often many times.
    const QStringView head = QStringView(datagram).left(3);
    // Text shorter than three characters, an empty one or the one-blank network test counts as a
    // message.
    if (head == announceMarker || head == replyMarker || head == signOffMarker)
        return Kind::Presence;
    return Kind::Message;
}

Datagram::Presence Datagram::splitPresence(const QString &datagram)
{
    Presence out;
    if (classify(datagram) != Kind::Presence)
        return out;
    // The markers hold no "=", so p is at least 3 and the identity may only be empty.
    const qsizetype p = datagram.indexOf(kEquals);
    if (p < 0)
        return out;
    out.ok = true;
    out.marker = datagram.left(3);
    out.identity = Codec::upper(datagram.mid(3, p - 3));
    out.name = Codec::upper(datagram.mid(p + 1));
    return out;
}

Datagram::Message Datagram::splitMessage(const QString &datagram)
{
    Message out;
    const qsizetype p1 = datagram.indexOf(kClose);
    if (p1 < 0)
        return out;
    const qsizetype p2 = datagram.indexOf(kClose, p1 + 1);
    if (p2 < 0)
        return out;
    out.ok = true;
    out.sender = datagram.left(p1 + 1);
    // The length p2 - p1 keeps both brackets. For "[A][ALL]hi", p1 is 2 and p2 is 7, which gives
    // sender "[A]", recipient mid(3, 5) = "[ALL]" and body "hi".
    out.recipient = datagram.mid(p1 + 1, p2 - p1);
    out.body = datagram.mid(p2 + 1);
    return out;
}

bool Datagram::isAutoResponse(const QString &body)
{
    // Only the first four characters ":RE:" are compared, so a body starting ":RE:" without the
    // blank also counts.
    return body.startsWith(autoResponseMarker.left(4));
}
