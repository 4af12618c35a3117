#pragma once
// What the running copy answers on its control channel: a message sent through its own
// compose routine, its user list and groups, and its main window brought to the front.
#include "messenger/app/controlchannel.h"
#include "messenger/desks/deskdeliveries.h"
#include "messenger/desks/filedeliveries.h"

#include <functional>

class Directory;
class Messenger;
class Sender;

namespace SessionControl
{
// The channel's handler over `session`; `raiseWindow` shows the main window in front and
// tells whether it is now shown in its normal state.
ControlChannel::Handler handler(Messenger &session, std::function<bool()> raiseWindow);

// The answers that read the session's lists (also used without a running copy).
QByteArray listUsers(const Directory &directory);
QByteArray listGroups(const QStringList &groupList,
                      const std::function<QStringList(int groupNumber)> &members);
// A send's outcome as an answer; `delivery` says what became of its messages where the desk
// channel is on: "delivered" when every desk confirmed, else the worst of them as its own
// status (ControlReply::NotConfirmed, Queued, Undeliverable).
QByteArray sendAnswer(const ScriptedSend::Outcome &outcome,
                      DeskDeliveries::Result delivery = DeskDeliveries::Result::Nothing);
// A file send's outcome as an answer: "ok" when every file was saved, else the worst
// result's status (ControlReply::FileDeclined, FileTimedOut, FileRefused, FileFailed).
QByteArray fileAnswer(const FileDeliveries::Outcome &outcome);
} // namespace SessionControl
