#pragma once
// The desk-to-desk channel in a running session: started with the desk port of
// "vtmessenger.conf", fed with every datagram's source address, offered every datagram the
// session sends (the outbox's route), and handing what arrives to the receive queue. Its
// notices go to the status line and the activity log; a changed key is put to the person.
#include "messenger/desks/deskchannel.h"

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

    // `passphrase`: the office passphrase, empty for none.
    DeskSession(const QString &folder, quint16 port, const QString &passphrase, Parts parts,
                QObject *parent = nullptr);
    ~DeskSession() override;

    // False when the channel cannot run (the session then sends datagrams only).
    bool start();
    DeskChannel &channel() { return channel_; }

    // The question put to the person when a colleague's desk showed another key.
    static QString acceptQuestion(const QString &name);

Q_SIGNALS:
    void statusText(const QString &text);

private:
    void askAboutKey(const QString &identity, const QString &name);

    Parts parts_;
    DeskChannel channel_;
};
