#pragma once
// The command line of scripts: `vtmessenger --send TEXT` (to `--to NAME` ..., a `--group` or
// `--all`) and `vtmessenger --list [--groups]`. They go through the running copy when there
// is one, and do the work themselves when there is none; they never open a window. One line
// on stderr and the exit status tell what happened: 0 sent (or listed), 2 usage, 3 unknown
// recipient or group, 4 the network could not be reached, 5 the running copy stayed busy.
// Where the desk channel is on, 0 means every recipient's desk confirmed ("delivered"), 6 that
// a message went out only as an unconfirmed datagram to some recipient (a desk without the
// channel), 7 that it waits in the queue for a desk that is away, 8 that it could not be
// delivered. A message to everybody is a broadcast with nothing to confirm: 0 as before.
// `vtmessenger --send-file PATH [PATH...] --to NAME` (or `--group`) offers files over the desk
// channel through the running copy and waits for the colleague's answer: 0 every file was
// saved, 10 declined, 11 not answered in time, 12 refused before anything was sent (no
// running copy, a desk without the channel, a folder, an unreadable file), 13 failed.
#include "common/commandline.h"
#include "messenger/app/controlrequest.h"

#include <QList>

#include <optional>

namespace ScriptCommand
{
// The exit statuses are the control channel's answer statuses (one home for the numbers).
inline constexpr int Sent = 0;
inline constexpr int Usage = ControlReply::BadRequest;
inline constexpr int UnknownRecipient = ControlReply::UnknownRecipient;
inline constexpr int NoNetwork = ControlReply::NoNetwork;
inline constexpr int Busy = ControlReply::Busy;
inline constexpr int NotConfirmed = ControlReply::NotConfirmed;
inline constexpr int Queued = ControlReply::Queued;
inline constexpr int Undeliverable = ControlReply::Undeliverable;
inline constexpr int FileDeclined = ControlReply::FileDeclined;
inline constexpr int FileTimedOut = ControlReply::FileTimedOut;
inline constexpr int FileRefused = ControlReply::FileRefused;
inline constexpr int FileFailed = ControlReply::FileFailed;

// The options, with one example each in the help.
QList<QCommandLineOption> options();

// For main(), before anything else: runs a script command and gives its exit status;
// nothing when the arguments ask for none (the program then starts as usual).
// `runtimeFolder` holds the control channel (the user's runtime folder when empty).
[[nodiscard]] std::optional<int> run(int argc, char **argv, const CommandLine::Program &program,
                                     const QString &runtimeFolder = QString());
} // namespace ScriptCommand
