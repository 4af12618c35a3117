/*
 * Records, by message id, each outcome the channel reports and counts the messages it left to the
 * datagram path, then judges the send from them. `wait` runs a local event loop until no recorded
 * message is still Sent, the channel is destroyed, or the time limit fires. `result` folds
 * everything recorded into the worst Result by enum order.
 */
#include "messenger/desks/deskdeliveries.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

DeskDeliveries::DeskDeliveries(DeskChannel *channel, QObject *parent)
    : QObject(parent), channel_(channel)
{
    if (!channel)
        return;
    // Insert overwrites, so a later outcome for the same id (Delivered after Sent) replaces the
    // earlier one.
    connect(channel, &DeskChannel::outcome, this,
            [this](quint64 id, DeskChannel::Outcome outcome) { states_.insert(id, outcome); });
    connect(channel, &DeskChannel::sentAsDatagram, this, [this] { ++datagrams_; });
}

bool DeskDeliveries::settled() const
{
    // Only Sent is still open; an empty record counts as settled, so `wait` returns at once.
    return std::none_of(states_.cbegin(), states_.cend(),
                        [](DeskChannel::Outcome o) { return o == DeskChannel::Outcome::Sent; });
}

DeskDeliveries::Result DeskDeliveries::wait(int ms)
{
    if (!settled() && channel_) {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Connected after the constructor's recorder, so that slot runs first and states_ already
        // holds the new outcome when this one checks it.
        connect(channel_.data(), &DeskChannel::outcome, &loop, [this, &loop] {
            if (settled())
                loop.quit();
        });
        // A channel deleted during the wait ends the loop instead of leaving it running until the
        // limit.
        connect(channel_.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        limit.start(ms);
        loop.exec();
    }
    return result();
}

DeskDeliveries::Result DeskDeliveries::result() const
{
    // Datagram outranks Delivered: one confirmed message plus one datagram gives Datagram.
    Result worst = datagrams_ > 0 ? Result::Datagram : Result::Nothing;
    for (DeskChannel::Outcome o : states_) {
        Result r = Result::Delivered;
        if (o == DeskChannel::Outcome::Undeliverable)
            r = Result::Undeliverable;
        else if (o == DeskChannel::Outcome::Queued || o == DeskChannel::Outcome::Sent)
            r = Result::Queued; // unconfirmed: it stays in the queue
        worst = std::max(worst, r);
    }
    return worst;
}
