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
// IdleTimeoutMs is dropped, and so is one whose answer is not taken within AnswerTimeoutMs.
// Every open connection counts, those being answered too: beyond MaxConnections, or when
// the answers waiting to be taken would pass MaxWaitingBytes, a request is answered "busy"
// (ControlReply::Busy). A client that never reads therefore holds neither memory nor
// descriptors for long. Should the listening socket go (its file removed, or the system
// out of descriptors for a moment), it is made again. The copy keeps running whatever
// arrives. The socket's file is watched rather than looked at every so often: a copy at
// rest does not wake up for it.
#include "messenger/app/controlrequest.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFileSystemWatcher>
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
    static constexpr int AnswerTimeoutMs = 10000;
    // The largest answer a client takes (a listing of a big office is far smaller).
    static constexpr qsizetype MaxAnswerBytes = 4 * 1024 * 1024;
    static constexpr qsizetype MaxWaitingBytes = 8 * 1024 * 1024;

    // `folder`: where the socket lives; the user's runtime folder when empty.
    explicit ControlChannel(Handler handler, const QString &folder = QString(),
                            QObject *parent = nullptr);
    ~ControlChannel() override;

    // The socket's path for `folder` (the runtime folder when empty): "vtmessenger.control".
    static QString socketPath(const QString &folder = QString());
    // `folder`, else the user's private run-time folder (RuntimeFolder::path), where the
    // single-copy lock lives too.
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
    // How long an answer may wait to be taken (tests shorten it).
    void setAnswerTimeout(int ms) { answerTimeoutMs_ = ms; }
    // Times the listening socket was made again after it went.
    int relistened() const { return relistened_; }

Q_SIGNALS:
    void requestAnswered();

private:
    void accept();
    void readFrom(QLocalSocket *socket);
    void answer(QLocalSocket *socket, const QByteArray &reply);
    void dropSilentConnections();
    // Makes the listening socket again when it is gone; when it cannot, tries again later.
    void keepListening();
    // Watches the socket's file, so that its removal wakes keepListening().
    void watchSocket();
    qsizetype waitingBytes() const;
    void startSweep();

    struct Reading {
        QByteArray buffer;
        QDeadlineTimer deadline;
    };

    Handler handler_;
    QString path_;
    QString error_;
    QLocalServer server_;
    std::unordered_map<QLocalSocket *, Reading> pending_; // connections still reading
    // Connections whose answer is still being taken, until when they may take it.
    std::unordered_map<QLocalSocket *, QDeadlineTimer> writing_;
    int open_ = 0; // every connection not yet gone
    // One timer for all of them: the memory of a flood stays that of the open connections.
    // It runs only while a connection is open.
    QTimer sweep_{this};
    QFileSystemWatcher socketWatch_{this}; // the socket's file, while listening
    QTimer retry_{this};                   // another try at listening, only after one failed
    quint64 answered_ = 0;
    int idleTimeoutMs_ = IdleTimeoutMs;
    int answerTimeoutMs_ = AnswerTimeoutMs;
    int relistened_ = 0;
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
