/*
 * Handles the receive queue one datagram per tick. Presence goes to the directory, and well-formed
 * messages pass the addressee filter. Every datagram is removed afterwards. The same filter lets
 * the queue refuse, on arrival, what a tick would discard.
 */
#include "dispatcher.h"

#include "messenger/net/directory.h"
#include "messenger/net/receivequeue.h"
#include "messenger/settings/options.h"

Dispatcher::Dispatcher(ReceiveQueue &queue, Directory &directory, const Options &options,
                       QObject *parent)
    : QObject(parent), queue_(queue), directory_(directory), options_(options)
{
}

bool Dispatcher::concernsMe(const Datagram::Message &message) const
{
    const QString &user = directory_.ownIdentity();
    // A broadcast from this copy is shown only with showOwnMessages. A direct message needs this
    // recipient and another sender, so one sent to oneself is never shown.
    if (message.recipient == Datagram::everybody)
        return message.sender != user || options_.showOwnMessages;
    return message.sender != user && message.recipient == user;
}

bool Dispatcher::wanted(const QString &datagram) const
{
    if (Datagram::isPresence(datagram))
        return Datagram::splitPresence(datagram).ok;
    const Datagram::Message message = Datagram::splitMessage(datagram);
    return message.ok && concernsMe(message);
}

void Dispatcher::tick()
{
    ReceiveQueue &queue = queue_;
    if (queue.boxOpen() || queue.isEmpty())
        return;
    queue.setQueuedCountFromSize();
    const QString datagram = queue.current();

    if (Datagram::isPresence(datagram)) {
        directory_.handlePresence(datagram);
        queue.removeCurrent();
        return;
    }
    const Datagram::Message message = Datagram::splitMessage(datagram);
    // A malformed message is removed without messageHandled, so nothing is logged for it.
    if (!message.ok) {
        queue.removeCurrent();
        return;
    }
    directory_.refreshUser();
    if (concernsMe(message))
        Q_EMIT messageForMe(message);
    // Finish: the log is saved after every message datagram, shown or not.
    Q_EMIT messageHandled();
    queue.removeCurrent();
}
