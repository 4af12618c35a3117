/*
 * Setters of the compose state: the box text with its over-limit notice, the forward flag that
 * switches quick send off and on, and the recall and reply fields, which are stored as given
 * without checks.
 */
#include "compose.h"

#include <QCoreApplication>

void Compose::setText(const QString &text)
{
    text_ = text;
    // The notice is worked out again on every set, so text that shrinks back to the limit (970
    // characters still pass) empties it.
    notice_ =
        overLimit() ? QCoreApplication::translate("Compose", "Message length exceeded") : QString();
}

void Compose::startForward(const QString &caption)
{
    forwarding_ = true;
    forwardCaption_ = caption;
    quickSendEnabled_ = false;
}

void Compose::endForward()
{
    forwarding_ = false;
    quickSendEnabled_ = true;
}

void Compose::rememberSend(const QString &text, int tab, int index)
{
    recallText_ = text;
    recallTab_ = tab;
    recallIndex_ = index;
}

void Compose::prepareReply(const QString &text, const QString &conversation,
                           const QString &response)
{
    replyText_ = text;
    replyConversation_ = conversation;
    replyResponse_ = response;
}
