#pragma once
// A message from a script while no copy runs: sent by the session's own pieces (the Sender
// with its outbox, directory and activity log) with this user's identity, display name,
// ports, known users and groups from the program folder. Its activity-log entries are
// appended to logs/logtemp.txt, where the next start of the program brings them into the
// log; the history belongs to a running copy and is left alone, as is every other file.
//
// The caller holds the single-copy lock for the whole send, so no copy starts meanwhile and
// rewrites the log under it.
#include "messenger/messaging/scriptedsend.h"

#include <QString>

class Directory;
class Sender;

class OneShotSender final
{
public:
    OneShotSender() = delete;

    static ScriptedSend::Outcome send(const QString &folder, const ScriptedMessage &message);

    // The user list and groups as a copy started now would show them, read from the folder's
    // files without writing any. `directory` shows every known user; `sender` gets the
    // group list and members when the groups file exists.
    static void loadLists(const QString &folder, Directory &directory, Sender *sender);
};
