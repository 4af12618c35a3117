/*
 * Runs a test office made of one peer and any number of copies, each copy with its own folder
 * under a temporary directory. The environment decides whether the test can run at all, which
 * workstation it is on and how long waits last. startPeer must come before startCopy, because a
 * copy only counts as up once the peer has heard its announcement. Every copy and the peer stay
 * owned here, whether or not they started, until the destructor kills the copies and then stops
 * the peer.
 */
#include "office.h"

#include "common/codec.h"
#include "common/settingskeys.h"
#include "common/text.h"
#include "common/textfile.h"
#include "messenger/net/datagram.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

Office::Office()
{
    // Kept when asked for, to look at the copies' files after a failure.
    dir_.setAutoRemove(qgetenv("OFFICE_KEEP") != "1");
}

Office::~Office()
{
    // Copies first: a copy that signs off while the peer still listens is harmless, a peer
    // that is gone is too, but nothing of the office may outlive the test.
    for (auto &copy : copies_)
        copy->kill();
    if (peer_)
        peer_->stop();
}

// The checks stop at the first missing variable. why is written only when the result is false, and
// it must not be null.
bool Office::onWorkstation(QString *why)
{
    if (wsExec().isEmpty()) {
        *why = QStringLiteral("runs on a workstation of scripts/office-lan "
                              "(OFFICE_LAN_EXEC is not set)");
        return false;
    }
    // qEnvironmentVariableIntValue returns 0 when the variable is unset or not a number, so those
    // cases are rejected here along with negative values.
    if (ownWorkstation() <= 0) {
        *why = QStringLiteral("runs under ws-exec N (OFFICE_LAN_WS is not set)");
        return false;
    }
    return true;
}

QString Office::wsExec()
{
    return qEnvironmentVariable("OFFICE_LAN_EXEC");
}

int Office::ownWorkstation()
{
    return qEnvironmentVariableIntValue("OFFICE_LAN_WS");
}

int Office::deadlineMs()
{
    bool ok = false;
    const double seconds = qEnvironmentVariable("OFFICE_DEADLINE").toDouble(&ok);
    // For example, "2.5" gives 2500 ms. An unset value, text, zero or a negative number falls back
    // to 10000.
    return ok && seconds > 0 ? int(seconds * 1000) : 10000;
}

bool Office::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    // Events keep being processed while done is polled, so sockets and timers go on working during
    // the wait.
    return QTest::qWaitFor(done, timeoutMs);
}

QString Office::readText(const QString &path)
{
    QString text;
    // A missing file and a failed read both give a null string, the same as an empty log.
    if (!QFileInfo::exists(path) || !TextFile::read(path, &text))
        return QString();
    return text;
}

QString Office::settingsText(const QString &name, const QMap<QString, QString> &overrides)
{
    // The output lines follow this list's order. An override replaces the value of a matching key,
    // and override keys not in this list are dropped.
    const QList<QPair<QString, QString>> defaults = {
        {QStringLiteral("MY NAME"), Codec::upper(name)},
        {QStringLiteral("LISTENINGPORT"), QString::number(ListeningPort)},
        {QStringLiteral("SENDINGPORT"), QString::number(SendingPort)},
        {QStringLiteral("PLAYSOUND"), QStringLiteral("0")},
        {QStringLiteral("REPLYTOALL"), QStringLiteral("0")},
        {QStringLiteral("SHOWOWN"), QStringLiteral("0")},
        {QStringLiteral("AUTORESPONSEMSG"), QStringLiteral("I'm away from my desk")},
        {QStringLiteral("AUTORESPONSEMSG1"), QStringLiteral("I'm out of the office")},
        {QStringLiteral("AUTORESPONSEMSG2"), QStringLiteral("I'm in a meeting")},
        {QStringLiteral("AUTORESPONSEMSG3"), QString()},
        {QStringLiteral("AUTORESPONSEFORWARD"), QStringLiteral("1")},
        {QStringLiteral("AUTORESPONSEALLOW"), QStringLiteral("0")},
        {QStringLiteral("SHOWMEINLIST"), QStringLiteral("1")},
        {QStringLiteral("STARTWITHWINDOWS"), QStringLiteral("0")},
        {QStringLiteral("MINIMIZEONSTART"), QStringLiteral("0")},
        {QStringLiteral("KEEPINFRONT"), QStringLiteral("0")},
        {QStringLiteral("MESSAGEFONTSIZE"), QStringLiteral("10")},
        {QStringLiteral("USERLISTFONT"), QStringLiteral("0")},
        {QStringLiteral("STARTCLEARUSERCACHE"), QStringLiteral("0")},
        {QStringLiteral("RESETPORTS"), QStringLiteral("0")},
        {QStringLiteral("ENTERSEND"), QStringLiteral("0")},
        {QStringLiteral("HIDEENTERSENDTIP"), QStringLiteral("0")},
        {QStringLiteral("WAVEFILE"), QString()},
        {QStringLiteral("WINPOSX"), QStringLiteral("0")},
        {QStringLiteral("WINPOSY"), QStringLiteral("0")},
    };
    QStringList lines = {QStringLiteral("Vantrell Messenger v1.5.1"),
                         QStringLiteral("Settings file")};
    for (const auto &[key, value] : defaults)
        lines.append(SettingsKeys::key(key) + overrides.value(key, value));
    lines.append(QStringLiteral("End"));
    // Every line ends in CRLF, including the final End.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString Office::folder(const QString &name) const
{
    const QString path = QDir(dir_.path()).filePath(name);
    // mkpath succeeds on an existing folder, so the same name gives back the same path again.
    QDir().mkpath(path);
    return path;
}

OfficePeer *Office::startPeer(QString *error)
{
    // Any earlier peer is replaced. After a failed start, peer_ is null, so startCopy refuses to
    // run.
    peer_ = std::make_unique<OfficePeer>(PeerWorkstation);
    if (!peer_->start(error)) {
        peer_.reset();
        return nullptr;
    }
    return peer_.get();
}

OfficeCopy *Office::startCopy(int workstation, const QString &computer, const QString &user,
                              const QString &name, const QMap<QString, QString> &settings,
                              QString *error)
{
    return startCopy(workstation, computer, user, name, settings, datagramOnlyConf(), error);
}

OfficeCopy *Office::startCopy(int workstation, const QString &computer, const QString &user,
                              const QString &name, const QMap<QString, QString> &settings,
                              const QString &linuxConf, QString *error)
{
    if (!peer_) {
        *error = QStringLiteral("start the peer first: it tells when a copy is up");
        return nullptr;
    }
    // Workstation 3 gets the folder ws3, so two copies on one workstation share a folder. The copy
    // is kept in copies_ even if its start fails, so the destructor still kills it.
    copies_.push_back(std::make_unique<OfficeCopy>(folder(QStringLiteral("ws%1").arg(workstation)),
                                                   workstation, computer, user, name, settings));
    OfficeCopy *copy = copies_.back().get();
    // The conf is written before start, so the copy starts with linuxConf.
    copy->writeFile(QStringLiteral("vtmessenger.conf"), linuxConf);
    if (!copy->start(error))
        return nullptr;
    // Success needs the peer to see the announcement carrying this copy's identity and upper-case
    // name. On failure, the error adds the copy's own diagnostics.
    if (!peer_->waitFor(Datagram::announce(copy->identity(), copy->name()))) {
        *error = QStringLiteral("no announcement of ") + copy->identity() + QStringLiteral("\n") +
                 copy->diagnostics();
        return nullptr;
    }
    return copy;
}
