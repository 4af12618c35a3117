#include "networkmonitor.h"

#include "common/product.h"
#include "common/text.h"
#include "messenger/net/boxes.h"
#include "messenger/net/datagram.h"
#include "messenger/net/directory.h"
#include "messenger/net/outbox.h"
#include "messenger/records/activitylog.h"
#include "messenger/settings/options.h"

#include <QCoreApplication>

QString NetworkMonitor::networkErrorText()
{
    return QCoreApplication::translate("Status", "Network Error");
}

NetworkMonitor::NetworkMonitor(const Parts &parts, QObject *parent) : QObject(parent), parts_(parts)
{
    monitorTimer_.setSingleShot(true);
    connect(&monitorTimer_, &QTimer::timeout, this, &NetworkMonitor::tick);
    connect(&parts_.transport, &Transport::listeningStateChanged, this, &NetworkMonitor::wake);
}

void NetworkMonitor::start()
{
    active_ = true;
    sinceStart_.start();
    monitorTimer_.start(interval_);
}

void NetworkMonitor::stop()
{
    active_ = false;
    monitorTimer_.stop();
}

void NetworkMonitor::wake()
{
    if (active_ && !monitorTimer_.isActive())
        armAfter(sinceStart_.elapsed() / interval_);
}

void NetworkMonitor::armAfter(qint64 slot)
{
    const qint64 due = (slot + 1) * interval_;
    monitorTimer_.start(int(qMax<qint64>(0, due - sinceStart_.elapsed())));
}

void NetworkMonitor::tick()
{
    checkNetwork();
    // The tick may have stopped the monitor (a box of its own) or armed it through wake().
    if (!active_)
        return;
    if (atRest()) {
        monitorTimer_.stop();
        return;
    }
    // A coarse timer may fire a little early: the tick that just ran is the nearest one.
    const qint64 elapsed = sinceStart_.elapsed();
    armAfter((elapsed + interval_ / 2) / interval_);
}

// A window minimised to the tray was hidden by the tick; the view wakes the monitor when it
// comes on screen again.
bool NetworkMonitor::atRest() const
{
    return parts_.statusLine != networkErrorText() && parts_.statusLine == caption_ &&
           caption_ == captionText();
}

NetworkMonitor::Pause::Pause(NetworkMonitor &monitor)
    : monitor_(monitor), wasActive_(monitor.isActive())
{
    monitor_.stop();
}

NetworkMonitor::Pause::~Pause()
{
    if (wasActive_)
        monitor_.start();
}

QString NetworkMonitor::stateName(int state)
{
    switch (state) {
    case 0:
        return tr("Closed");
    case 1:
    case 2:
        return tr("Listening");
    case 3:
        return tr("Connection pending");
    case 4:
        return tr("Resolving host");
    case 5:
        return tr("Host resolved");
    case 6:
        return tr("Connecting");
    case 7:
        return tr("Connected");
    case 8:
        return tr("Server is disconnecting");
    default:
        return tr("Error");
    }
}

QString NetworkMonitor::captionText() const
{
    return QStringLiteral("QM - ") + Text::properCase(parts_.options.displayName) +
           QLatin1Char(' ') + stateName(parts_.transport.listeningState());
}

void NetworkMonitor::checkNetwork()
{
    // A window minimised to the tray may have been brought up by an error handler.
    if (parts_.minimizedToTray)
        Q_EMIT hideMainWindow();

    if (parts_.statusLine == networkErrorText()) {
        SocketError err;
        if (!parts_.outbox.broadcast(Datagram::networkTest(), &err)) {
            Q_EMIT showMainWindow();
            if (err.number == Transport::noRouteNumber) {
                // Still down: one entry per tick, and the next tick probes again.
                Q_EMIT statusText(networkErrorText());
                parts_.log.addNetworkError(err.description);
                parts_.log.clearLog();
                setListsEnabled(false);
            } else if (err.number != Transport::addressInUseNumber) {
                Q_EMIT statusText(networkErrorText());
            }
            return;
        }
        Q_EMIT statusText(tr("Network restored"));
        parts_.directory.announce();
        parts_.log.addNetworkRestored();
        parts_.log.clearLog();
        setListsEnabled(true);
    }

    const QString text = captionText();
    if (caption_ != text) {
        caption_ = text;
        Q_EMIT captionChanged(caption_);
    }
    Q_EMIT statusText(text);
}

void NetworkMonitor::setListsEnabled(bool enabled)
{
    listsEnabled_ = enabled;
    Q_EMIT listsEnabledChanged(enabled);
}

void NetworkMonitor::changeListeningPort()
{
    changePort(Which::Listening);
}

void NetworkMonitor::changeSendingPort()
{
    changePort(Which::Sending);
}

void NetworkMonitor::changePort(Which which)
{
    Options &options = parts_.options;
    const bool listening = which == Which::Listening;
    int &port = listening ? options.listenPort : options.sendPort;
    const int other = listening ? options.sendPort : options.listenPort;
    Prompter &prompter = parts_.boxes.prompter();

    QString answer;
    const QString prompt = listening ? tr("Please enter the new Listening Port #:")
                                     : tr("Please enter the new Sending Port #:");
    const bool given = parts_.boxes.hold([&] {
        return prompter.input(prompt + kCrLf, tr("Change your Ports"), QString::number(port),
                              &answer);
    });
    if (!given || answer.isEmpty())
        return;
    const int wanted = Text::leadingNumber(answer);
    if (wanted == port)
        return;
    if (wanted == other) {
        parts_.boxes.message(tr("   Listening and Sending") + kCrLf +
                             tr("Ports cannot be the same."));
        return;
    }
    // An answer that is no port number would bind a port the system picks at random, where
    // no other copy sends to.
    if (wanted < 1 || wanted > 65535) {
        parts_.boxes.message(tr("Please enter a port number from 1 to 65535."));
        return;
    }

    const int previous = port;
    port = wanted;
    SocketError err;
    if (!bindBoth(&err)) {
        // Keep the ports that worked, and say why the new one was not taken.
        port = previous;
        reportBindFailure(err);
        SocketError again;
        if (!bindBoth(&again))
            reportBindFailure(again);
        parts_.boxes.message(portText(err));
        return;
    }
    Q_EMIT portsChanged(options.listenPort, options.sendPort);
}

bool NetworkMonitor::resetPorts()
{
    SocketError err;
    if (!bindBoth(&err)) {
        reportBindFailure(err);
        return false;
    }
    // While the network is down the status line must keep the monitor's trigger, or the
    // outage would never be probed, logged or recovered from; the recovery announces anyway.
    if (parts_.statusLine == networkErrorText())
        return true;
    Q_EMIT statusText(tr("Reset Port"));
    parts_.directory.announce();
    return true;
}

bool NetworkMonitor::bindBoth(SocketError *failure)
{
    Transport &transport = parts_.transport;
    transport.close();
    SocketError listenError;
    SocketError sendError;
    const bool listening = transport.bindListening(parts_.options.listenPort, &listenError);
    const bool sending = transport.bindSending(parts_.options.sendPort, &sendError);
    if (!listening)
        *failure = listenError;
    else if (!sending)
        *failure = sendError;
    return listening && sending;
}

QString NetworkMonitor::portText(const SocketError &err)
{
    if (err.number == Transport::addressInUseNumber)
        return tr("Port %1 is in use.").arg(err.port);
    return tr("Port %1: %2").arg(err.port).arg(err.description);
}

void NetworkMonitor::reportBindFailure(const SocketError &err)
{
    if (parts_.statusLine != networkErrorText())
        Q_EMIT statusText(portText(err));
    parts_.log.addNetworkError(err.description + QStringLiteral(" (port ") +
                               QString::number(err.port) + QLatin1Char(')'));
    parts_.log.clearLog();
}
