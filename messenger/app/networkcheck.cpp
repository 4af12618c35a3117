/*
 * Diagnoses whether this desk can reach its colleagues over the messenger's UDP ports and collects
 * the results as readable lines in findings_ and a verdict in status_. start() first checks for a
 * usable IPv4 interface, then the ports, then adds firewall findings read from files under
 * config_.root, and broadcasts a presence announcement. While a 100 ms timer ticks, arrived()
 * records the desk's own echo and each other desk that answers. tick() ends the wait through
 * finish(), which draws the conclusion, signs off and closes the sockets when the check bound them
 * itself, and emits finished().
 */
#include "networkcheck.h"

#include "messenger/net/datagram.h"
#include "messenger/settings/linuxsettings.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>

#include <utility>

namespace
{
// Only sets how often the end of the wait is checked; the settle and maximum waits are measured by
// the elapsed timers, so an end is noticed at most about 100 ms late.
constexpr int kTickMs = 100;

// A missing or unreadable file gives an empty string, which every caller treats as nothing found.
QString readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Configuration files and /proc entries are small; more is never needed.
    return QString::fromUtf8(file.read(256 * 1024));
}

// A process whose name or command line is firewalld (a Python script: its name is the
// script's). /proc lists every user's processes with these two readable.
bool firewalldRuns(const QString &root)
{
    const QDir proc(QDir(root).filePath(QStringLiteral("proc")));
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : entries) {
        // Only entries that start with a digit are process ids; the others under /proc are
        // skipped.
        if (pid.isEmpty() || !pid.at(0).isDigit())
            continue;
        const QString comm = readSmallFile(proc.filePath(pid + QStringLiteral("/comm"))).trimmed();
        const QString cmdline = readSmallFile(proc.filePath(pid + QStringLiteral("/cmdline")));
        // comm holds the process name and cmdline the arguments; when Python runs the script its
        // path shows only in cmdline, so either match counts.
        if (comm == QLatin1String("firewalld") || cmdline.contains(QLatin1String("/firewalld")))
            return true;
    }
    return false;
}

// The zones of /etc/firewalld that open the messenger: its service or its listening port.
QStringList firewalldOpenZones(const QString &root, int listenPort)
{
    // Only saved zone files are read, so a port opened by a runtime-only rule is not found here.
    const QDir zones(QDir(root).filePath(QStringLiteral("etc/firewalld/zones")));
    const QString service = QStringLiteral("<service name=\"vtmessenger\"");
    const QString port = QStringLiteral("port=\"%1\" protocol=\"udp\"").arg(listenPort);
    QStringList open;
    for (const QString &name : zones.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        const QString text = readSmallFile(zones.filePath(name));
        if (text.contains(service) || text.contains(port))
            open << name.chopped(4);
    }
    return open;
}

// The first ENABLED= line decides, and a missing file or line counts as off. Example:
// ENABLED="yes" gives "\"yes\"" after mid(8), the quotes are removed and "yes" compares equal
// case-insensitively, so ufw counts as on.
bool ufwEnabled(const QString &root)
{
    const QString conf = readSmallFile(QDir(root).filePath(QStringLiteral("etc/ufw/ufw.conf")));
    for (const QString &line : conf.split(QLatin1Char('\n'))) {
        const QString l = line.trimmed();
        if (l.startsWith(QLatin1String("ENABLED=")))
            return l.mid(8)
                       .remove(QLatin1Char('"'))
                       .compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    }
    return false;
}

// Up, not the loopback, with an IPv4 address: "eth0 10.98.0.1/24, broadcast 10.98.0.255".
QStringList usableInterfaces()
{
    QStringList found;
    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const auto flags = iface.flags();
        // An interface must be both up and running; one that is up with no link is not usable.
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &e : iface.addressEntries()) {
            if (e.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            QString text = QStringLiteral("%1 %2/%3")
                               .arg(iface.humanReadableName(), e.ip().toString())
                               .arg(e.prefixLength());
            // An address entry without a broadcast address is listed with only its address and
            // prefix.
            if (!e.broadcast().isNull())
                text += QStringLiteral(", broadcast ") + e.broadcast().toString();
            found << text;
        }
    }
    return found;
}
} // namespace

NetworkCheck::NetworkCheck(Transport &transport, Config config, QObject *parent)
    : QObject(parent), transport_(transport), config_(std::move(config))
{
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &NetworkCheck::tick);
}

// Takes the names and ports from the live options and the extra targets and problems from
// vtmessenger.conf in `folder`; every other Config field keeps its default.
NetworkCheck::Config NetworkCheck::deskConfig(const Options &options, const QString &identity,
                                              const QString &folder)
{
    const LinuxSettings conf = LinuxSettings::load(LinuxSettings::path(folder));
    Config config;
    config.identity = identity;
    config.displayName = options.displayName;
    config.listenPort = options.listenPort;
    config.sendPort = options.sendPort;
    config.extraTargets = conf.extraTargets;
    config.confProblems = conf.problems;
    return config;
}

QString NetworkCheck::openCommands()
{
    return tr("firewalld: sudo firewall-cmd --permanent --add-service=vtmessenger && "
              "sudo firewall-cmd --reload; ufw: sudo ufw allow vtmessenger");
}

// Each firewall gives at most one line, firewalld first; when neither runs, the list is empty.
QStringList NetworkCheck::firewallFindings(const QString &root, int listenPort, int sendPort)
{
    QStringList out;
    if (firewalldRuns(root)) {
        const QStringList zones = firewalldOpenZones(root, listenPort);
        if (zones.isEmpty())
            out << tr("Firewall: firewalld is running and none of its saved zones opens UDP "
                      "port %1. Open the messenger's ports: sudo firewall-cmd --permanent "
                      "--add-service=vtmessenger && sudo firewall-cmd --reload")
                       .arg(listenPort);
        else
            out << tr("Firewall: firewalld is running; the messenger's ports are open in "
                      "zone %1.")
                       .arg(zones.join(QStringLiteral(", ")));
    }
    if (ufwEnabled(root)) {
        const QString rules =
            readSmallFile(QDir(root).filePath(QStringLiteral("etc/ufw/user.rules")));
        // An unreadable user.rules reads as empty, so the fallback line covers both a file without
        // permission to read it and a file with no rule for the port.
        if (rules.contains(QStringLiteral("--dport %1").arg(listenPort)))
            out << tr("Firewall: ufw is active and allows UDP port %1.").arg(listenPort);
        else
            out << tr("Firewall: ufw is active; its rules cannot be read without root. If it "
                      "blocks UDP ports %1 and %2: sudo ufw allow vtmessenger")
                       .arg(listenPort)
                       .arg(sendPort);
    }
    return out;
}

// status_ is not cleared here, only the findings, the desks and the echo flag. A failed check
// emits finished() directly rather than through finish(), so no sign-off goes out and nothing is
// closed.
void NetworkCheck::start()
{
    findings_.clear();
    desks_.clear();
    heardOwn_ = false;
    if (!checkInterfaces() || !checkPorts()) {
        Q_EMIT finished();
        return;
    }
    // The firewall lines come before the probe, so they precede the conclusion lines that finish()
    // adds.
    findings_ << firewallFindings(config_.root, config_.listenPort, config_.sendPort);
    probe();
}

bool NetworkCheck::checkInterfaces()
{
    const QStringList interfaces = usableInterfaces();
    if (interfaces.isEmpty()) {
        findings_ << tr("No network: no network interface with an IPv4 address is up. Connect "
                        "the cable or the Wi-Fi (or start the VPN), then check again.");
        status_ = NoNetwork;
        return false;
    }
    findings_ << tr("Network: %1.").arg(interfaces.join(QStringLiteral("; ")));
    for (const QString &problem : std::as_const(config_.confProblems))
        findings_ << tr("vtmessenger.conf: %1. Correct it in Settings, Linux tab.").arg(problem);
    if (!config_.extraTargets.isEmpty())
        findings_ << tr("Extra targets: every datagram also goes to %1.")
                         .arg(config_.extraTargets.join(QStringLiteral(", ")));
    return true;
}

bool NetworkCheck::checkPorts()
{
    // With ownSockets the check binds the ports itself; otherwise it relies on sockets already
    // bound elsewhere and only reads whether they listen.
    if (config_.ownSockets) {
        SocketError err;
        transport_.setExtraTargets(config_.extraTargets);
        if (!transport_.bind(config_.listenPort, config_.sendPort, &err)) {
            // Only the address-in-use error sets PortHeld; any other bind error sets NoNetwork,
            // though the added line still speaks of a held port.
            status_ = err.number == Transport::addressInUseNumber ? PortHeld : NoNetwork;
            if (config_.messengerRuns)
                findings_ << tr("Ports: the messenger runs on this desk and holds UDP port %1. "
                                "Use \"Check Network...\" in its menu, or close it and check "
                                "again.")
                                 .arg(err.port);
            else
                findings_ << tr("Ports: UDP port %1 is held by another program (%2), so the "
                                "messenger cannot use it. Close that program, or choose other "
                                "ports in Settings (the same on every desk of the office).")
                                 .arg(err.port)
                                 .arg(err.description);
            return false;
        }
    } else if (transport_.listeningState() == 0) {
        findings_ << tr("Ports: the messenger could not take UDP port %1; it hears nobody. "
                        "Close the program that holds it, or choose other ports in Settings.")
                         .arg(config_.listenPort);
        status_ = PortHeld;
        return false;
    }
    findings_ << tr("Ports: listening on UDP %1, sending from UDP %2.")
                     .arg(config_.listenPort)
                     .arg(config_.sendPort);
    return true;
}

void NetworkCheck::probe()
{
    announcement_ = Datagram::announce(config_.identity, config_.displayName);
    // Connected before the send, so the own broadcast, which may come back at once, is not missed;
    // kept in arrivals_ so finish() disconnects exactly this connection.
    arrivals_ = connect(&transport_, &Transport::datagramFrom, this, &NetworkCheck::arrived);
    SocketError err;
    // A failed send ends the run through finish(), which still sends the sign-off and closes owned
    // sockets.
    if (!transport_.send(announcement_, &err)) {
        findings_ << tr("No route for broadcasts: sending failed (%1). Check the network "
                        "connection and its default route, then check again.")
                         .arg(err.description);
        status_ = NoNetwork;
        finish();
        return;
    }
    // Both waits start only once the announcement went out.
    sinceStart_.start();
    timer_.start();
}

void NetworkCheck::arrived(const QString &text, const QHostAddress &source)
{
    // An exact text match marks the desk's own echo; it is never listed as a desk.
    if (text == announcement_) {
        heardOwn_ = true;
        return;
    }
    if (!text.startsWith(Datagram::replyMarker) && !text.startsWith(Datagram::announceMarker))
        return;
    const Datagram::Presence presence = Datagram::splitPresence(text);
    // A presence without an identity, or with this desk's own, is not counted as an answer.
    if (presence.identity.isEmpty() || presence.identity == config_.identity)
        return;
    const QString address = QHostAddress(source.toIPv4Address()).toString();
    desks_.insert(presence.identity, tr("%1 at %2").arg(presence.name, address));
    // Restarted by every answer, so the settle wait counts from the last one.
    sinceAnswer_.start();
}

void NetworkCheck::tick()
{
    // Settling needs the own echo as well as an answer: without the echo the run lasts the full
    // maxWaitMs. Example: with settleMs 2000 and answers at 300 and 900 ms, the run ends at the
    // first tick after 2900 ms, unless maxWaitMs comes first.
    const bool settled = heardOwn_ && !desks_.isEmpty() && sinceAnswer_.isValid() &&
                         sinceAnswer_.elapsed() >= config_.settleMs;
    if (settled || sinceStart_.elapsed() >= config_.maxWaitMs)
        finish();
}

void NetworkCheck::finish()
{
    timer_.stop();
    disconnect(arrivals_);
    // After a failed send status_ is NoNetwork and no conclusion is added, so the send failure
    // line is the last finding.
    if (status_ != NoNetwork)
        conclude();
    if (config_.ownSockets) {
        // Colleagues that answered now list this user; no copy runs to speak for him.
        transport_.send(Datagram::signOff(config_.identity, config_.displayName));
        transport_.close();
    }
    Q_EMIT finished();
}

void NetworkCheck::conclude()
{
    if (heardOwn_)
        findings_ << tr("Own announcement: this desk hears its own broadcast on UDP port %1.")
                         .arg(config_.listenPort);
    else
        findings_ << tr("Firewall: this desk did not hear its own broadcast on UDP port %1: a "
                        "firewall on this desk drops the messenger's incoming datagrams. Open "
                        "UDP ports %1 and %2 (%3).")
                         .arg(config_.listenPort)
                         .arg(config_.sendPort)
                         .arg(openCommands());
    if (desks_.isEmpty()) {
        findings_ << tr("Desks: none answered within %1 seconds. If colleagues run the "
                        "messenger, check their firewalls too; if they sit on another subnet "
                        "(a Wi-Fi, a VLAN, a VPN), add their addresses to extra-targets in "
                        "vtmessenger.conf (Settings, Linux tab).")
                         .arg(config_.maxWaitMs / 1000);
        // A far subnet's broadcast answers stop at its router: only a desk that names this
        // one among its own targets can answer across.
        if (!config_.extraTargets.isEmpty())
            findings_ << tr("Extra targets: a desk there answers only when it sends back here: "
                            "a Linux desk needs this desk's address among its own extra "
                            "targets; a Windows desk there hears this desk but its answers do "
                            "not cross the router.");
        status_ = NoDeskAnswered;
        return;
    }
    // %n chooses the singular or plural form from the number of desks that answered.
    findings_ << tr("Desks: %n answered: %1.", "", int(desks_.size()))
                     .arg(desks_.values().join(QStringLiteral(", ")));
    status_ = DesksAnswered;
}
