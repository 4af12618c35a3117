#pragma once
// The receive queue between the UDP link and the dispatcher. Received datagram texts wait
// here and the pacing timer hands them on one per tick unless the queue is held
// (a modal box is open).
//
// Two lanes: messages are handled before waiting presence, each lane in its order of arrival,
// so a flood of announcements cannot hold back a colleague's message. (A message's sender may
// then still be unknown to the directory when it is shown, as when its announcement was lost.)
// Arrivals pass a filter first (the session drops there what can never concern this copy, so
// a flood of it costs nothing), and each lane has its own bound, so presence never takes the
// place of a message: see `MaxQueued`.
//
// The message lane is shared fairly among senders (see MessageLane): a flood from one host
// delays a colleague's message by a tick or two, not by the flood. When it is full, a message
// from an address that holds less takes the place of the newest one of the address that
// holds the most. Each source address may also bring only a budget of messages (a burst of
// MessageBurst, then one per MessageRefillMs): every message shown is written to the
// activity log and the history, and a flood must not fill them. What is over the budget is
// dropped on arrival and reported with the other drops.
#include "messenger/net/messagelane.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <utility>

class ReceiveQueue final : public QObject
{
    Q_OBJECT
public:
    // The bound of each lane. n copies started together put about 2 n^2 presence datagrams
    // into every queue (each of two announcements answered by everybody): 5,000 for 50
    // copies. 8,000 entries is beyond what a real office of up to about 60 copies reaches,
    // yet keeps a flood's memory small. The character budget bounds memory when datagrams
    // are big (2 M characters, 4 MB per lane, far above 8,000 ordinary datagrams).
    static constexpr int MaxQueued = 8000;
    static constexpr qsizetype MaxQueuedChars = 2000000;
    // Drops are written to the program's diagnostics at most this often.
    static constexpr int DropReportMs = 60000;
    // The designed pace of the dispatcher.
    static constexpr int TickMs = 120;
    // The messages one source address may bring at once, and how fast it may bring more:
    // far beyond what people type, or a script at a desk sends.
    static constexpr int MessageBurst = 60;
    static constexpr int MessageRefillMs = 2000;

    // What was dropped on arrival, by kind.
    struct Drops {
        quint64 unwanted = 0; // refused by the arrival filter: cannot concern this copy
        quint64 presence = 0; // presence while its lane was full
        quint64 messages = 0; // messages while their lane was full
        quint64 flood = 0;    // messages of a source address over its budget
        quint64 total() const { return unwanted + presence + messages + flood; }
    };

    explicit ReceiveQueue(QObject *parent = nullptr);
    ~ReceiveQueue() override;

    // --- Arrival ---
    // Decides on arrival whether a datagram is queued at all (true: keep). None: keep all.
    void setArrivalFilter(std::function<bool(const QString &)> filter)
    {
        arrivalFilter_ = std::move(filter);
    }
    // The arrival step of a received datagram: the filter, then the bound of its lane, then
    // `enqueue`. A datagram whose lane is full is dropped (presence is repeated by the next
    // announcement). False when it was dropped.
    // `source`: the address it came from (empty when unknown).
    bool arrive(const QString &text, const QString &source = QString());
    // Datagrams dropped by the filter or the bounds since the start, in all and by kind.
    quint64 dropped() const { return dropped_.total(); }
    Drops drops() const { return dropped_; }
    // The diagnostics line for drops: names how many of each kind were dropped.
    static QString dropReport(const Drops &drops);
    // For tests: smaller bounds (per lane), the clock of the drop report (ms) and its interval.
    void setQueueBounds(int entries, qsizetype chars)
    {
        maxQueued_ = entries;
        maxQueuedChars_ = chars;
    }
    void setClock(std::function<qint64()> clockMs) { clockMs_ = std::move(clockMs); }
    void setDropReportInterval(int ms) { dropReportMs_ = ms; }

    // Queues a datagram without the filter and the bound: into the message lane, or at the
    // end of the presence lane (a presence reply that only repeats waiting ones takes the
    // place of the superfluous one, see ReplyCoalescing). Sets `queuedText` and enables
    // the pacing timer unless held. `arrive` calls it; tests may feed the queue through it
    // directly.
    void enqueue(const QString &text, const QString &source = QString());

    // --- The dispatcher's side ---
    // Every waiting datagram, in the order the dispatcher takes them.
    QStringList cue() const;
    qsizetype size() const { return messages_.size() + presence_.size(); }
    bool isEmpty() const { return messages_.isEmpty() && presence_.isEmpty(); }
    // The datagram the dispatcher works on; empty when the queue is. Once a tick has handed it
    // over it stays the current one until removed, whatever arrives meanwhile.
    QString current() const;
    // Drops the current datagram once handled; stops the pacing timer when nothing is left.
    void removeCurrent();
    // `queuedText` = entry count minus one (the dispatcher's step before it takes the current).
    void setQueuedCountFromSize();
    QString queuedText() const { return queuedText_; }
    // The load display: four per waiting entry, within 0..100.
    int traffic() const { return traffic_; }

    // --- Hold ---
    bool boxOpen() const { return boxOpen_; }
    // Holding keeps every datagram waiting and the dispatcher idle; releasing re-enables
    // the pacing timer when entries wait.
    void setBoxOpen(bool open);

    // Holds the queue for the lifetime of a modal box; restores the previous hold state, so
    // a box opened while another is open does not release the outer hold early.
    class BoxHold final
    {
    public:
        explicit BoxHold(ReceiveQueue &queue);
        ~BoxHold();
        BoxHold(const BoxHold &) = delete;
        BoxHold &operator=(const BoxHold &) = delete;

    private:
        ReceiveQueue &queue_;
        bool previous_;
    };
    // Runs f (typically one modal box) with the queue held and returns its result.
    template <class F> auto withBoxOpen(F &&f)
    {
        BoxHold hold(*this);
        return std::forward<F>(f)();
    }

    // --- Pacing ---
    bool timerActive() const { return pacing_.isActive(); }
    int timerInterval() const { return pacing_.interval(); }
    void setTimerInterval(int ms) { pacing_.setInterval(ms); }

Q_SIGNALS:
    // One tick of the pacing timer while not held: the dispatcher handles `current()`.
    void tick();
    // Every time `queuedText` is set, changed or not.
    void queuedTextChanged(const QString &queuedText);
    // Only when the value changes.
    void trafficChanged(int traffic);
    // Datagrams were dropped since the last report (at most one per interval).
    void dropsReported(const ReceiveQueue::Drops &drops);

private:
    enum class Lane { None, Messages, Presence };
    using Entries = QStringList;

    void handleNextDatagram();
    Lane currentLane() const;
    void setQueuedCount(int number);
    void enableTimer();
    bool fits(qsizetype entries, qsizetype chars, const QString &text) const;
    // The message lane's arrival step: the budget of the source, then room in the lane.
    bool admitMessage(const QString &text, const QString &source);
    bool withinBudget(const QString &source);
    void countDrop(quint64 Drops::*kind);
    void reportDrops();
    qint64 nowMs() const;

    QTimer pacing_; // one tick per datagram handed to the dispatcher
    MessageLane messages_;
    Entries presence_;
    qsizetype presenceChars_ = 0;
    // Per source address: the messages it may still bring, as of when.
    struct Budget {
        int left = MessageBurst;
        qint64 sinceMs = 0;
    };
    QHash<QString, Budget> budgets_;
    // The lane of the datagram a tick handed over and the dispatcher has not removed yet.
    Lane handedOver_ = Lane::None;
    int maxQueued_ = MaxQueued;
    qsizetype maxQueuedChars_ = MaxQueuedChars;
    std::function<bool(const QString &)> arrivalFilter_;
    Drops dropped_;
    Drops unreported_;
    qint64 lastReportMs_ = 0;
    bool reportedOnce_ = false;
    int dropReportMs_ = DropReportMs;
    std::function<qint64()> clockMs_;
    QTimer dropReport_;
    QString queuedText_ = QStringLiteral("0");
    int traffic_ = 0;
    bool boxOpen_ = false;
};

Q_DECLARE_METATYPE(ReceiveQueue::Drops)
