#pragma once
// The messenger's two UDP sockets and the receive queue between the network and the
// dispatcher: `SckUDP` receives on the listening port into `cue`, `SckUDP1` broadcasts from
// the sending port, and `Timer3` paces the dispatcher at one datagram per tick unless held.
// Arrivals pass a filter first (the session drops there what can never concern this copy,
// so a flood of it costs nothing), and the queue is bounded: see `MaxQueued`.
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUdpSocket>

#include <functional>
#include <utility>

// A socket failure as the rest of the program sees it: a number and a description, and for
// a failed bind the port that could not be taken.
//
// Numbers (stable across platforms; Winsock's where one exists):
//   10048 "Address in use"     the local port is taken
//   10065 "No route to host."  the network cannot be reached (ENETUNREACH, EHOSTUNREACH,
//                              or a send error while no interface can broadcast)
//   otherwise Qt's own text, numbered from QAbstractSocket::SocketError:
//   ConnectionRefused 10061, RemoteHostClosed 10054, HostNotFound 11001, SocketAccess 10013,
//   SocketResource 10055, SocketTimeout 10060, DatagramTooLarge 10040, Network 10050,
//   SocketAddressNotAvailable 10049, UnsupportedSocketOperation 10045,
//   UnfinishedSocketOperation 10036, Operation 10022, Temporary 10035,
//   any other enumerator 20000 + its value, UnknownSocketError 20999.
struct SocketError {
    int number = 0;
    QString description;
    int port = 0; // the port a bind failed on (a send binds first when closed); else 0
};

class Transport final : public QObject
{
    Q_OBJECT
public:
    static const int addressInUseNumber = 10048;
    static const int noRouteNumber = 10065;
    static const QString addressInUseText; // "Address in use"
    static const QString noRouteText;      // "No route to host."
    static const QString broadcastAddress; // "255.255.255.255"

    explicit Transport(QObject *parent = nullptr);
    ~Transport() override;

    // --- Sockets ---
    // Closes both, then binds `SckUDP` to the listening port and `SckUDP1` to the sending
    // port. On failure `err` (when given) says why and which port; a socket bound before the
    // failure stays bound.
    bool bind(int listenPort, int sendPort, SocketError *err = nullptr);
    bool bindListening(int listenPort, SocketError *err = nullptr);
    bool bindSending(int sendPort, SocketError *err = nullptr);
    void close();
    // 0 closed, 1 bound.
    int listeningState() const;
    int sendingState() const;
    int localListenPort() const { return listenPort_; }
    // The port broadcasts go to for a process that sends without listening (a script's
    // sender); bindListening sets it otherwise.
    void setListenPortWithoutListening(int port) { listenPort_ = port; }
    int remoteSendPort() const { return sendPort_; }
    // The address broadcasts leave by: the first IPv4 address of an up, non-loopback
    // interface that can broadcast; "127.0.0.1" when there is none.
    static QString localIp();
    static QString localHostName();

    // Broadcasts the text as one datagram from `SckUDP1` to the listening port. Encoded
    // once, here. A closed sending socket is bound to the sending port first (a taken port
    // fails with "Address in use"). False with `err` filled when the socket refuses it.
    bool send(const QString &text, SocketError *err = nullptr);

    // Turns a Qt socket error into the program's number and description. `osError` is the
    // system error code seen right after the failing call (0 when unknown).
    static SocketError classify(QAbstractSocket::SocketError error, const QString &qtText,
                                int osError = 0);

    // --- Receive queue ---
    // The bound of `cue`. n copies started together put about 2 n^2 presence datagrams into
    // every queue (each of two announcements answered by everybody): 5,000 for 50 copies.
    // 8,000 entries is beyond what a real office of up to about 60 copies reaches, yet keeps
    // a flood's memory small and the longest wait of a message at 8,000 ticks (16 min at
    // 120 ms) instead of hours. The character budget bounds memory when datagrams are big
    // (4 M characters, 8 MB, far above 8,000 ordinary datagrams).
    static constexpr int MaxQueued = 8000;
    static constexpr qsizetype MaxQueuedChars = 4000000;
    // Drops are written to the program's diagnostics at most this often.
    static constexpr int DropReportMs = 60000;

    // Decides on arrival whether a datagram is queued at all (true: keep). None: keep all.
    void setArrivalFilter(std::function<bool(const QString &)> filter)
    {
        arrivalFilter_ = std::move(filter);
    }
    // The arrival step of `SckUDP`: the filter, then the bound, then `enqueue`. A full queue
    // makes room for a message by dropping its oldest presence datagram (the next
    // announcement repeats presence, nothing repeats a message); a presence datagram, or a
    // message when only messages wait, is dropped instead. False when it was dropped.
    bool arrive(const QString &text);
    // Datagrams dropped by the filter or the bound since the start.
    quint64 dropped() const { return dropped_; }
    // For tests: smaller bounds, the clock of the drop report (ms) and its interval.
    void setQueueBounds(int entries, qsizetype chars)
    {
        maxQueued_ = entries;
        maxQueuedChars_ = chars;
    }
    void setClock(std::function<qint64()> clockMs) { clockMs_ = std::move(clockMs); }
    void setDropReportInterval(int ms) { dropReportMs_ = ms; }

    // The arrival step for one datagram text: append (a presence reply that only repeats
    // waiting ones takes the place of the superfluous one, see ReplyCoalescing), set
    // `cuetotal`, enable `Timer3` unless held. `arrive` calls it; tests may feed the queue through
    // it directly.
    void enqueue(const QString &text);
    const QStringList &cue() const { return cue_; }
    bool isEmpty() const { return cue_.isEmpty(); }
    // Entry 0, the datagram the dispatcher works on; empty when the queue is.
    QString current() const { return cue_.isEmpty() ? QString() : cue_.first(); }
    // Drops entry 0 once handled; disables `Timer3` when nothing is left.
    void removeCurrent();
    // `cuetotal` = entry count minus one (the dispatcher's step before it takes entry 0).
    void setCuetotalFromCount();
    QString cuetotal() const { return cuetotal_; }
    int traffic() const { return traffic_; }

    // --- Hold ---
    bool boxopen() const { return boxopen_; }
    // Holding keeps every datagram in `cue` and the dispatcher idle; releasing re-enables
    // `Timer3` when entries wait.
    void setBoxOpen(bool open);

    // Holds the queue for the lifetime of a modal box; restores the previous hold state, so
    // a box opened while another is open does not release the outer hold early.
    class BoxHold final
    {
    public:
        explicit BoxHold(Transport &transport);
        ~BoxHold();
        BoxHold(const BoxHold &) = delete;
        BoxHold &operator=(const BoxHold &) = delete;

    private:
        Transport &transport_;
        bool previous_;
    };
    // Runs f (typically one modal box) with the queue held and returns its result.
    template <class F> auto withBoxOpen(F &&f)
    {
        BoxHold hold(*this);
        return std::forward<F>(f)();
    }

    // --- Timer3 ---
    bool timerActive() const { return Timer3.isActive(); }
    int timerInterval() const { return Timer3.interval(); }
    void setTimerInterval(int ms) { Timer3.setInterval(ms); }

Q_SIGNALS:
    // One `Timer3` tick while not held: the dispatcher handles `current()`.
    void tick();
    // Every time `cuetotal` is set, changed or not.
    void cuetotalChanged(const QString &cuetotal);
    // Only when the value changes.
    void trafficChanged(int traffic);
    // For the main window's status line ("SCKUDP ERROR" + number + description).
    void statusText(const QString &text);
    // `count` datagrams were dropped since the last report (at most one per interval).
    void dropsReported(quint64 count);

private:
    void SckUDP_DataArrival();
    void SckUDP_Error(QAbstractSocket::SocketError error);
    void handleNextDatagram();
    void setCuetotal(int number);
    void enableTimer();
    static bool bindSocket(QUdpSocket &socket, int port, SocketError *err);
    bool makeRoomFor(const QString &text);
    void countDrop();
    void reportDrops();
    qint64 nowMs() const;

    QUdpSocket SckUDP;  // receives on the listening port; never sends
    QUdpSocket SckUDP1; // sends to the listening port; its arrivals are not read
    QTimer Timer3;
    QStringList cue_;
    qsizetype queuedChars_ = 0;
    int maxQueued_ = MaxQueued;
    qsizetype maxQueuedChars_ = MaxQueuedChars;
    std::function<bool(const QString &)> arrivalFilter_;
    quint64 dropped_ = 0;
    quint64 unreported_ = 0;
    qint64 lastReportMs_ = 0;
    bool reportedOnce_ = false;
    int dropReportMs_ = DropReportMs;
    std::function<qint64()> clockMs_;
    QTimer dropReport_;
    QString cuetotal_ = QStringLiteral("0");
    int traffic_ = 0;
    bool boxopen_ = false;
    int listenPort_ = 0;
    int sendPort_ = 0;
};
