#pragma once
// A message from a script while no copy runs: sent by the session's own pieces (the Sender
// with its outbox, directory and activity log) with this user's identity, display name,
// ports, known users and groups from the program folder. Its activity-log entries are
// appended to logs/logtemp.txt, where the next start of the program brings them into the
// log; the history belongs to a running copy and is left alone, as is every other file.
//
// The caller holds the single-copy lock for the whole send, so no copy starts meanwhile and
// rewrites the log under it.
#include "messenger/desks/deskdeliveries.h"
#include "messenger/messaging/scriptedsend.h"

#include <QString>
#include <QStringList>

#include <functional>

class Directory;

class OneShotSender final
{
public:
    OneShotSender() = delete;

    // Where the desk channel is on (desk-port in vtmessenger.conf), a message to a desk whose
    // key is pinned never goes out in clear: it waits in the desk queue, which the next run
    // of the copy delivers; `delivery` tells what became of the messages.
    static ScriptedSend::Outcome send(const QString &folder, const ScriptedMessage &message,
                                      DeskDeliveries::Result *delivery = nullptr);

    // The groups as the send routine takes them: the group list's entries and the members
    // of a group number.
    struct GroupLists {
        QStringList groupList;
        std::function<QStringList(int groupNumber)> members;
    };

    // The user list and groups as a copy started now would show them, read from the folder's
    // files without writing any: `directory` lists every known user; the groups are read
    // when `withGroups` and the groups file exists.
    static GroupLists loadLists(const QString &folder, Directory &directory, bool withGroups);
};
