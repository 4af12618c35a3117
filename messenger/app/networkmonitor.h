#pragma once
// The network monitor and the port management of a session. `monitorTimer_` refreshes the caption
// and the status line from the receiving socket's state, keeps a tray-minimised main window
// hidden, and, while the status line reads "Network Error", probes the network until a
// send gets through again. The port changes and "Reset Port" re-bind both sockets.
// It is handed the parts it works on and reads the session's status line and tray state;
// what it changes of the run it reports with its own signals, which the session connects.
#include "messenger/net/transport.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class ActivityLog;
class Boxes;
class Directory;
class Outbox;
struct Options;

class NetworkMonitor final : public QObject
{
    Q_OBJECT
public:
    static const int defaultInterval = 5000;
    // The status line text the monitor watches for.
    static QString networkErrorText(); // "Network Error"

    // What the monitor works on; all must outlive it.
    struct Parts {
        Transport &transport;        // the sockets it watches and re-binds
        Outbox &outbox;              // the probe
        Directory &directory;        // the announcement after a recovery or a reset
        Options &options;            // the display name, the ports
        ActivityLog &log;            // network errors and recoveries
        Boxes &boxes;                // the port questions and refusals
        const QString &statusLine;   // the session's status line, as statusText last set it
        const bool &minimizedToTray; // the main window is minimised to the tray
    };
    explicit NetworkMonitor(const Parts &parts, QObject *parent = nullptr);

    // --- monitorTimer_ ---
    // On, the monitor ticks every interval() in the rhythm that start() set; off, it never
    // ticks. A tick that finds nothing to do (the caption and the status line already show
    // the state, no probe; a window minimised to the tray hidden) lets the monitor rest without a
    // timer until wake() says that something a tick looks at changed: an idle copy does not wake up
    // only to find everything as it was. The next tick then comes at its time in the rhythm, as it
    // would have.
    void start();
    void stop();
    bool isActive() const { return active_; }
    int interval() const { return interval_; }
    void setInterval(int ms) { interval_ = qMax(1, ms); }
    // The status line, the display name, the tray state or a socket changed, or the main
    // window came on screen.
    void wake();

    // Stops `monitorTimer_` for its lifetime and starts it again afterwards if it was running
    // (the start-up's message boxes, the settings dialog).
    class Pause final
    {
    public:
        explicit Pause(NetworkMonitor &monitor);
        ~Pause();
        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

    private:
        NetworkMonitor &monitor_;
        bool wasActive_;
    };

    // One tick: hide the main window while minimised to the tray, probe while the status
    // line reads "Network Error", then show "QM - " + name + the receiving socket's state.
    void checkNetwork();

    // The name shown for a socket state number (0 "Closed", 1 and 2 "Listening", ...).
    static QString stateName(int state);
    // "QM - " + display name in proper case + " " + the receiving socket's state name.
    QString captionText() const;
    // The caption last set by a tick (empty before the first).
    QString caption() const { return caption_; }
    // `visibleUsers` and `groupNames`: disabled while the probe fails, enabled when it succeeds.
    bool listsEnabled() const { return listsEnabled_; }

    // --- Ports ---
    // Ask for a new listening (sending) port and re-bind both sockets with it. A port equal
    // to the other one, or no port at all (outside 1..65535), is refused with a message; a
    // port that cannot be bound is reported and the previous ports are bound again.
    void changeListeningPort();
    void changeSendingPort();
    // "Reset Port": close and re-bind both sockets with the current
    // ports, then announce the user again. The send routines call it after every
    // transmission when `Options::resetPorts` is on. False when a socket could not be bound
    // (reported on the status line and in the activity log).
    bool resetPorts();

    // "Port N is in use." for a taken port, else "Port N: " + the error text: the one
    // wording of a failed bind, wherever it is told.
    static QString portText(const SocketError &err);

Q_SIGNALS:
    // The status line's new text (the session shows it and hands it back as `statusLine`).
    void statusText(const QString &text);
    // The main window's caption changed (only on a change).
    void captionChanged(const QString &caption);
    // The main window must be hidden (minimised to the tray) or shown (an error while
    // probing shows it, as every error handler does).
    void hideMainWindow();
    void showMainWindow();
    // Enable or disable the user list `visibleUsers` and the group list `groupNames`.
    void listsEnabledChanged(bool enabled);
    // The ports in the options changed and are bound; the settings are to be saved.
    void portsChanged(int listenPort, int sendPort);

private:
    enum class Which { Listening, Sending };
    void changePort(Which which);
    // Closes both sockets and binds them to the options' ports. Both binds are tried, so a
    // taken port leaves the other socket working. On failure `failure` holds the first error.
    bool bindBoth(SocketError *failure);
    // Puts a failed bind on the status line and into the activity log.
    void reportBindFailure(const SocketError &err);
    void setListsEnabled(bool enabled);
    // The timer's tick: checkNetwork(), then the next tick or a rest.
    void tick();
    // A tick now would change nothing.
    bool atRest() const;
    // Arms the timer for the next tick of the rhythm after `slot` ticks since start().
    void armAfter(qint64 slot);

    Parts parts_;
    QTimer monitorTimer_{this};
    QElapsedTimer sinceStart_; // the rhythm of the ticks
    int interval_ = defaultInterval;
    bool active_ = false;
    QString caption_;
    bool listsEnabled_ = true;
};
