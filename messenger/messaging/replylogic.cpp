/*
 * Builds the texts a message window sends. A reply quotes the conversation, shortened from the
 * front to fit the room that is left, and adds the own line. A forward wraps the conversation. The
 * rest of the file chooses the reply target and the response box's label. The functions keep no
 * state; every length check uses maxLength.
 */
#include "replylogic.h"

#include <QCoreApplication>

#include "common/text.h"

#include <cstdlib>

int ReplyLogic::room(const QString &ownName, const QString &senderName, const QString &response)
{
    // The room is what maxLength leaves after both names, the response and a fixed allowance, and
    // it can be negative.
    return maxLength - int(senderName.size() + ownName.size() + response.size() + roomAllowance);
}

ReplyLogic::Reply ReplyLogic::prepareReply(const QString &conversation, const QString &response,
                                           const QString &ownName, const QString &senderName)
{
    Reply reply;
    // The response is cut to maxLength before the room is worked out, so an overlong response
    // cannot make the room more negative.
    reply.response = response.left(maxLength);
    const int space = room(ownName, senderName, reply.response);
    QString quoted = conversation;
    // When the room is -20, the conversation still keeps its last 20 characters behind the "... "
    // marker, as the existing comment requires.
    if (quoted.size() > space) {
        // A negative room still keeps |room| characters, as every copy on the LAN does, so
        // the receivers' conversations read the same.
        quoted = ownName + QLatin1Char('/') + senderName + QStringLiteral("> ... ") +
                 conversation.right(std::abs(space));
    }
    // The response is the last line: "Own> " plus the response, after a CR LF.
    reply.text = quoted + kCrLf + ownName + QStringLiteral("> ") + reply.response;
    reply.sentResponse = reply.response;
    // The conversation is kept as it came in, not in its shortened form, for the history.
    reply.conversation = conversation;
    return reply;
}

QString ReplyLogic::forwardText(const QString &conversation, const QString &ownName)
{
    return QStringLiteral("Begin forwarded message:") + kCrLf + conversation + kCrLf + ownName +
           QStringLiteral("> I'm forwarding this to you.");
}

QString ReplyLogic::replyTarget(const QString &senderName, const QString &broadcastMarker,
                                bool replyToAllChecked)
{
    // Reply to all takes effect only for a message that carried the broadcast marker; a ticked box
    // on a direct message still answers the sender.
    if (!broadcastMarker.isEmpty() && replyToAllChecked)
        return QStringLiteral("All");
    return senderName;
}

QString ReplyLogic::responseLabel(const QString &response)
{
    // A response of exactly maxLength characters still shows the plain "Response" label.
    return response.size() > maxLength
               ? QCoreApplication::translate("ReplyLogic", "Message length exceeded")
               : QCoreApplication::translate("ReplyLogic", "Response");
}
