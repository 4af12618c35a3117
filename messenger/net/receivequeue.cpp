#include "receivequeue.h"

#include "messenger/net/datagram.h"
#include "messenger/net/replycoalescing.h"

#include <QDateTime>

#include <algorithm>

ReceiveQueue::ReceiveQueue(QObject *parent) : QObject(parent)
{
    pacing_.setInterval(TickMs);
    // A coarse timer may fire up to 5 % late; every datagram waits a whole tick, so the
    // lateness would be added to each one.
    pacing_.setTimerType(Qt::PreciseTimer);
    dropReport_.setSingleShot(true);
    connect(&dropReport_, &QTimer::timeout, this, &ReceiveQueue::reportDrops);
    connect(&pacing_, &QTimer::timeout, this, &ReceiveQueue::handleNextDatagram);
}

ReceiveQueue::~ReceiveQueue() = default;

bool ReceiveQueue::arrive(const QString &text, const QString &source)
{
    if (arrivalFilter_ && !arrivalFilter_(text)) {
        countDrop(&Drops::unwanted);
        return false;
    }
    if (Datagram::isPresence(text)) {
        if (!fits(presence_.size(), presenceChars_, text)) {
            countDrop(&Drops::presence);
            return false;
        }
    } else if (!admitMessage(text, source)) {
        return false;
    }
    enqueue(text, source);
    return true;
}

bool ReceiveQueue::admitMessage(const QString &text, const QString &source)
{
    if (!withinBudget(source)) {
        countDrop(&Drops::flood);
        return false;
    }
    while (!fits(messages_.size(), messages_.chars(), text)) {
        // The newest message of the address that holds the most goes, or this one.
        if (!messages_.dropForOther(source)) {
            countDrop(&Drops::messages);
            return false;
        }
        countDrop(&Drops::messages);
    }
    return true;
}

bool ReceiveQueue::withinBudget(const QString &source)
{
    const qint64 now = nowMs();
    // Addresses that have their whole budget again are forgotten: forged addresses cannot
    // grow the table beyond those of the last few minutes.
    if (budgets_.size() > 4096) {
        const qint64 full = qint64(MessageBurst) * MessageRefillMs;
        budgets_.removeIf(
            [now, full](const auto &entry) { return now - entry.value().sinceMs >= full; });
    }
    auto found = budgets_.find(source);
    if (found == budgets_.end())
        found = budgets_.insert(source, Budget{MessageBurst, now});
    Budget &budget = found.value();
    const qint64 earned = (now - budget.sinceMs) / MessageRefillMs;
    if (earned > 0) {
        budget.left = int(std::min<qint64>(MessageBurst, budget.left + earned));
        budget.sinceMs =
            budget.left == MessageBurst ? now : budget.sinceMs + earned * MessageRefillMs;
    }
    if (budget.left == 0)
        return false;
    --budget.left;
    return true;
}

bool ReceiveQueue::fits(qsizetype entries, qsizetype chars, const QString &text) const
{
    return entries < maxQueued_ && chars + text.size() <= maxQueuedChars_;
}

void ReceiveQueue::enqueue(const QString &text, const QString &source)
{
    if (Datagram::isPresence(text)) {
        const qsizetype stale = ReplyCoalescing::superseded(presence_, text);
        if (stale >= 0) {
            presenceChars_ -= presence_.at(stale).size();
            presence_.removeAt(stale);
        }
        presence_.append(text);
        presenceChars_ += text.size();
    } else {
        messages_.push(text, source);
    }
    setQueuedCount(static_cast<int>(size()) - 1);
    if (!boxOpen_)
        enableTimer();
}

ReceiveQueue::Lane ReceiveQueue::currentLane() const
{
    if (handedOver_ == Lane::Messages && !messages_.isEmpty())
        return Lane::Messages;
    if (handedOver_ == Lane::Presence && !presence_.isEmpty())
        return Lane::Presence;
    if (!messages_.isEmpty())
        return Lane::Messages;
    return presence_.isEmpty() ? Lane::None : Lane::Presence;
}

QStringList ReceiveQueue::cue() const
{
    QStringList all;
    all.reserve(size());
    if (currentLane() == Lane::Presence) {
        // The presence entry in the dispatcher's hands comes first, then the messages.
        all << presence_.first() << messages_.inOrder() << presence_.mid(1);
    } else {
        all << messages_.inOrder() << presence_;
    }
    return all;
}

QString ReceiveQueue::current() const
{
    switch (currentLane()) {
    case Lane::Messages:
        return messages_.front();
    case Lane::Presence:
        return presence_.first();
    case Lane::None:
        break;
    }
    return QString();
}

void ReceiveQueue::removeCurrent()
{
    switch (currentLane()) {
    case Lane::Messages:
        messages_.popFront();
        break;
    case Lane::Presence:
        presenceChars_ -= presence_.takeFirst().size();
        break;
    case Lane::None:
        break;
    }
    handedOver_ = Lane::None;
    if (isEmpty()) {
        presenceChars_ = 0;
        pacing_.stop();
    }
}

void ReceiveQueue::setQueuedCountFromSize()
{
    setQueuedCount(static_cast<int>(size()) - 1);
}

void ReceiveQueue::setQueuedCount(int number)
{
    queuedText_ = QString::number(number);
    Q_EMIT queuedTextChanged(queuedText_);
    // Four per waiting entry, within the progress bar's 0..100.
    const int traffic = std::clamp(4 * number, 0, 100);
    if (traffic != traffic_) {
        traffic_ = traffic;
        Q_EMIT trafficChanged(traffic_);
    }
}

void ReceiveQueue::setBoxOpen(bool open)
{
    boxOpen_ = open;
    if (open)
        pacing_.stop(); // held: nothing to tick for until the box closes
    else if (!isEmpty())
        enableTimer();
}

void ReceiveQueue::enableTimer()
{
    // Enabling a running timer must not restart its interval, or a steady stream of
    // arrivals faster than one per tick would keep the dispatcher from ever running.
    if (!pacing_.isActive())
        pacing_.start();
}

void ReceiveQueue::handleNextDatagram()
{
    if (boxOpen_ || isEmpty()) {
        pacing_.stop();
        return;
    }
    // The datagram handed over stays the current one until the dispatcher removes it, even
    // when a message arrives while a box opened during its handling holds the queue.
    handedOver_ = currentLane();
    Q_EMIT tick();
}

qint64 ReceiveQueue::nowMs() const
{
    return clockMs_ ? clockMs_() : QDateTime::currentMSecsSinceEpoch();
}

void ReceiveQueue::countDrop(quint64 Drops::*kind)
{
    ++(dropped_.*kind);
    ++(unreported_.*kind);
    if (!reportedOnce_ || nowMs() - lastReportMs_ >= dropReportMs_)
        reportDrops();
    else if (!dropReport_.isActive())
        dropReport_.start(dropReportMs_);
}

QString ReceiveQueue::dropReport(const Drops &drops)
{
    QStringList parts;
    if (drops.messages > 0)
        parts << QStringLiteral("%1 message(s) for this copy (message queue full)")
                     .arg(drops.messages);
    if (drops.presence > 0)
        parts
            << QStringLiteral("%1 presence datagram(s) (presence queue full)").arg(drops.presence);
    if (drops.flood > 0)
        parts << QStringLiteral("%1 message(s) from an address over its share (a flood)")
                     .arg(drops.flood);
    if (drops.unwanted > 0)
        parts << QStringLiteral("%1 not for this copy").arg(drops.unwanted);
    return QStringLiteral("vtmessenger: dropped on arrival: ") + parts.join(QStringLiteral(", "));
}

void ReceiveQueue::reportDrops()
{
    dropReport_.stop();
    if (unreported_.total() == 0)
        return;
    const Drops drops = unreported_;
    unreported_ = Drops();
    lastReportMs_ = nowMs();
    reportedOnce_ = true;
    qWarning("%s", qPrintable(dropReport(drops)));
    Q_EMIT dropsReported(drops);
}

ReceiveQueue::BoxHold::BoxHold(ReceiveQueue &queue) : queue_(queue), previous_(queue.boxOpen())
{
    queue_.setBoxOpen(true);
}

ReceiveQueue::BoxHold::~BoxHold()
{
    queue_.setBoxOpen(previous_);
}
