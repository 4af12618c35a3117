#pragma once
// The control channel of the running copy: a local socket in the user's runtime folder
// through which a script on the same desk (`vtmessenger --send`, `--list`) or a second start
// of the program reaches it. Only this user may use it: the folder must belong to the user
// and be closed to everybody else, the socket is made for the user alone, and where the
// system names the user at the other end, a peer of another user id is refused.
//
// One request per connection (see ControlRequest): the line is read, answered and the
// connection closed. A request longer than ControlRequest::MaxLineBytes, or one that does
// not parse, is answered with an error and closed; a connection that says nothing for
// IdleTimeoutMs is dropped; more than MaxConnections at once are turned away. The copy keeps
// running whatever arrives.
#include "messenger/app/controlrequest.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <unordered_map>

class QLocalSocket;

class ControlChannel final : public QObject
{
    Q_OBJECT
public:
    // Answers one parsed request with the whole answer (ControlReply lines).
    using Handler = std::function<QByteArray(const ControlRequest &request)>;

    static constexpr int MaxConnections = 16;
    static constexpr int IdleTimeoutMs = 5000;

    // `folder`: where the socket lives; the user's runtime folder when empty.
    explicit ControlChannel(Handler handler, const QString &folder = QString(),
                            QObject *parent = nullptr);
    ~ControlChannel() override;

    // The socket's path for `folder` (the runtime folder when empty): "vtmessenger.control".
    static QString socketPath(const QString &folder = QString());
    // `folder`, else the user's runtime folder: $XDG_RUNTIME_DIR, or where that is unset (a
    // cron job) the user's /run/user/UID, as the desktop session has it.
    static QString runtimeFolder(const QString &folder = QString());
    // Starts listening. The caller holds the single-copy lock, so a socket left by a copy
    // that crashed is removed. False, with errorString(), when the folder is open to other
    // users or the socket could not be made for this user alone.
    bool listen();
    QString errorString() const { return error_; }
    QString path() const { return path_; }

    // Why a folder or socket may not be used (empty: it may): it must belong to this user
    // and be closed to the group and to others.
    static QString privacyProblem(const QString &path);
    // The user id of the process at the other end of a local socket, where the system says.
    static std::optional<qint64> peerUserId(qintptr descriptor);

    // Requests answered so far (parsed or not), and connections still being read.
    quint64 answered() const { return answered_; }
    std::size_t reading() const { return pending_.size(); }
    // Connections not yet gone (each is deleted once closed).
    int connections() const;
    // How long a connection may take for its request (tests shorten it).
    void setIdleTimeout(int ms) { idleTimeoutMs_ = ms; }

Q_SIGNALS:
    void requestAnswered();

private:
    void accept();
    void readFrom(QLocalSocket *socket);
    void answer(QLocalSocket *socket, const QByteArray &reply);
    void dropSilentConnections();

    struct Reading {
        QByteArray buffer;
        QDeadlineTimer deadline;
    };

    Handler handler_;
    QString path_;
    QString error_;
    QLocalServer server_;
    std::unordered_map<QLocalSocket *, Reading> pending_; // connections still reading
    // One timer for all of them: the memory of a flood stays that of the open connections.
    QTimer sweep_;
    quint64 answered_ = 0;
    int idleTimeoutMs_ = IdleTimeoutMs;
};

// The other end: a request to the running copy.
namespace ControlClient
{
struct Exchange {
    bool reached = false; // a copy listened and answered in full
    ControlReply::Parsed reply;
    QString error; // why not
};
// Sends one request and waits up to `timeoutMs` for the whole answer. Not reached at once
// when no copy listens.
Exchange exchange(const ControlRequest &request, const QString &folder = QString(),
                  int timeoutMs = 60000);
// A second start: asks the running copy to show its main window. True when it showed it.
bool raiseRunningCopy(const QString &folder = QString());
} // namespace ControlClient
