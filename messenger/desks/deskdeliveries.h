#pragma once
// What became of the messages of one send (a script's `--send`): recorded from the moment
// this object is made, then awaited until every message that went over the channel is
// confirmed, waits for an away desk, or was refused, at most for a bounded time. A message
// still unconfirmed then stays in the queue and counts as waiting.
#include "messenger/desks/deskchannel.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class DeskDeliveries final : public QObject
{
    Q_OBJECT
public:
    // From the best to the worst: a send reports the worst of its messages.
    enum class Result {
        Nothing,       // no message to one colleague (to everybody), or the channel is off
        Delivered,     // every message confirmed by the receiving desk
        Datagram,      // at least one went out as an unconfirmed datagram
        Queued,        // at least one waits for a desk that is away
        Undeliverable, // at least one could not be delivered
    };
    static constexpr int WaitMs = 10000;

    // `channel` null: the channel is off and nothing is recorded.
    explicit DeskDeliveries(DeskChannel *channel, QObject *parent = nullptr);

    // Runs the event loop until every recorded message is settled, at most `ms`.
    Result wait(int ms = WaitMs);
    // The result of what was recorded so far.
    Result result() const;

private:
    bool settled() const;

    QPointer<DeskChannel> channel_;
    QHash<quint64, DeskChannel::Outcome> states_;
    int datagrams_ = 0;
};
