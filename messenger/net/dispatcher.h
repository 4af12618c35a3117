#pragma once
// The receive dispatcher: on every tick of the receive timer it handles the oldest queued
// datagram, handing presence to the directory and passing on the messages that concern this
// copy (the session shows them, or answers them while away). A datagram leaves the queue
// only when its handling is over, whatever failed on the way.
#include "messenger/net/datagram.h"

#include <QObject>

class Directory;
class ReceiveQueue;
struct Options;

class Dispatcher final : public QObject
{
    Q_OBJECT
public:
    Dispatcher(ReceiveQueue &queue, Directory &directory, const Options &options,
               QObject *parent = nullptr);

    // One tick of the receive queue's pacing timer.
    void tick();
    // True when the message concerns this copy (addressee filter with SHOWOWN).
    bool concernsMe(const Datagram::Message &message) const;
    // The arrival filter of the receive queue: false for what a tick would only throw away
    // (neither presence with "=" nor a message that concerns this copy), so a flood of it
    // never takes a place in the queue.
    bool wanted(const QString &datagram) const;

Q_SIGNALS:
    // A message that concerns this copy, while its datagram is still the current one.
    void messageForMe(const Datagram::Message &message);
    // A message datagram was handled, shown or not: the log is saved after every one.
    void messageHandled();

private:
    ReceiveQueue &queue_;
    Directory &directory_;
    const Options &options_;
};
