#pragma once
// "Why can't I see anyone?": looks at what stands between this desk and the office and says
// it in plain words, one finding per line with what to do. In order:
//   - an IPv4 interface that is up (none: no network, nothing else is tried);
//   - the extra targets of vtmessenger.conf and what in that file could not be used;
//   - the two UDP ports (held by another program, or by the messenger itself);
//   - firewalld's and ufw's state, as far as a user may read it without root and without
//     changing anything;
//   - an announcement ("***"), sent like any other datagram (broadcast and extra targets):
//     whether it came back to this desk (it does unless a firewall drops incoming datagrams)
//     and which desks answered, from which addresses.
// It works on the session's sockets (the window behind "Check Network...") or on sockets of
// its own (`vtmessenger --check-network` while no copy runs), which then also sign off, so
// that colleagues do not list a user whose messenger is not running.
#include "messenger/net/transport.h"
#include "messenger/settings/options.h"

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class NetworkCheck final : public QObject
{
    Q_OBJECT
public:
    // The outcome, also the exit status of --check-network.
    enum Status {
        DesksAnswered = 0,
        NoDeskAnswered = 1, // a firewall, a far subnet, or simply nobody else running
        PortHeld = 3,       // another program (or a running copy) holds a port
        NoNetwork = 4,      // no interface up, or no route for a broadcast
    };

    struct Config {
        QString identity; // "[PC\USER]"
        QString displayName;
        int listenPort = 4111;
        int sendPort = 4112;
        QStringList extraTargets;           // as vtmessenger.conf gives them
        QStringList confProblems;           // what that file could not use
        bool ownSockets = false;            // bind the ports here (and sign off at the end)
        bool messengerRuns = false;         // a copy runs on this desk (it holds the ports)
        QString root = QStringLiteral("/"); // where /etc and /proc are read (tests: a fixture)
        int maxWaitMs = 6000;               // how long answers are awaited at most
        int settleMs = 1500; // once the desk heard itself and a desk answered: quiet this long
    };

    NetworkCheck(Transport &transport, Config config, QObject *parent = nullptr);

    // The desk as `options` and the program folder's vtmessenger.conf present it, on the
    // session's sockets (`ownSockets` off).
    static Config deskConfig(const Options &options, const QString &identity,
                             const QString &folder);

    // Runs the check; `finished` follows (at once when there is no network or a port is held).
    void start();
    bool running() const { return timer_.isActive(); }

    QStringList findings() const { return findings_; }
    Status status() const { return status_; }

    // What firewalld and ufw say about the ports, read under `root` ("/" on a desk); empty
    // when neither runs. Reads files only: nothing is asked of a daemon, nothing changed.
    static QStringList firewallFindings(const QString &root, int listenPort, int sendPort);
    // The one command per firewall that opens the messenger's ports.
    static QString openCommands();

Q_SIGNALS:
    void finished();

private:
    bool checkInterfaces();
    bool checkPorts();
    void probe();
    void arrived(const QString &text, const QHostAddress &source);
    void tick();
    void finish();
    void conclude();

    Transport &transport_;
    Config config_;
    QStringList findings_;
    Status status_ = NoDeskAnswered;
    QString announcement_;
    bool heardOwn_ = false;
    QMap<QString, QString> desks_; // identity -> "NAME at address"
    QTimer timer_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sinceAnswer_;
    QMetaObject::Connection arrivals_;
};
