#pragma once
// The desk-to-desk channel in a running session: started with the desk port of
// "vtmessenger.conf", fed with every datagram's source address, offered every datagram the
// session sends (the outbox's route), and handing what arrives to the receive queue. Its
// notices go to the status line and the activity log; a changed key is put to the person.
// Files to and from colleagues' desks travel over the same channel (FileTransfers); each one
// sent, received, declined or failed is an activity log entry.
#include "messenger/desks/deskchannel.h"
#include "messenger/desks/filetransfers.h"

#include <QObject>

class ActivityLog;
class Boxes;
class Directory;
class Outbox;
class ReceiveQueue;
class Transport;

class DeskSession final : public QObject
{
    Q_OBJECT
public:
    struct Parts {
        Transport &transport;
        Outbox &outbox;
        ReceiveQueue &receiveQueue;
        Directory &directory;
        Boxes &boxes;
        ActivityLog &log;
    };

    // `passphrase`: the office passphrase, empty for none. Files from colleagues go to the
    // user's download folder within `limits`.
    DeskSession(const QString &folder, quint16 port, const QString &passphrase, Parts parts,
                const FileLimits &limits = {}, QObject *parent = nullptr);
    ~DeskSession() override;

    // Opens the desk port alone (see DeskChannel::openPort); false when it cannot be opened.
    bool openPort() { return channel_.openPort(); }
    // False when the channel cannot run (the session then sends datagrams only).
    bool start();
    DeskChannel &channel() { return channel_; }
    FileTransfers &files() { return files_; }
    // The desktop's download folder (XDG_DOWNLOAD_DIR), ~/Downloads when it names none.
    static QString downloadFolder();

    // The question put to the person when a colleague's desk showed another key.
    static QString acceptQuestion(const QString &name);

Q_SIGNALS:
    void statusText(const QString &text);

private:
    void askAboutKey(const QString &identity, const QString &name);

    Parts parts_;
    DeskChannel channel_;
    FileTransfers files_;
};
