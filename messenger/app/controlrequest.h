#pragma once
// The requests of the control channel (see ControlChannel) and their answers. Both sides are
// this program, but the channel is a socket: a request is read like any input that nobody
// vouches for.
//
// A request is one line of at most MaxLineBytes bytes, LF (or CR LF) at its end:
//
//     VTMSG/1 COMMAND [KEY=VALUE | FLAG] ...
//
// words separated by one blank. VALUEs are UTF-8, percent-encoded: every byte but the
// letters, digits and "-._~" is written as "%XX". The commands:
//
//     send to=NAME ... | group=GROUP | all   text=TEXT   a message (at most MaxRecipients
//                                                       names, MaxTextChars characters)
//     sendfile to=NAME ... | group=GROUP   file=PATH ... files (absolute paths, at most
//                                                       MaxFiles) over the desk channel
//     list                                              the user list
//     groups                                            the groups and their members
//     raise                                             the main window to the front
//
// The answer is lines of TAB-separated fields, LF at their ends. Listings come first
// ("user" TAB name TAB identity, "group" TAB name [TAB member] ...); the last line is "ok"
// TAB text or "error" TAB status TAB text, the status being the exit status the command line
// ends with (2 bad request, 3 unknown recipient, 4 no network; where the desk channel is on:
// 6 sent only as an unconfirmed datagram to some recipient, 7 queued for a desk that is
// away, 8 could not be delivered; for files: 10 declined, 11 not answered in time, 12 refused
// before anything was sent, 13 failed). The channel closes after it.
#include "messenger/messaging/scriptedsend.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ControlRequest {
    static constexpr int Version = 1;
    static constexpr qsizetype MaxLineBytes = 64 * 1024;
    static constexpr qsizetype MaxTextChars = 8192;
    static constexpr qsizetype MaxNameChars = 256;
    static constexpr qsizetype MaxRecipients = 64;
    static constexpr qsizetype MaxFiles = 1000;
    static constexpr qsizetype MaxPathChars = 4096;

    enum class Command { Send, List, Groups, Raise, SendFile };

    Command command = Command::Raise;
    ScriptedMessage message; // for Send; SendFile: its recipients
    QStringList files;       // for SendFile: absolute paths

    // The request as a line with its LF.
    QByteArray toLine() const;

    struct Parsed;
    // `line` without its end (a CR before the LF is allowed and dropped).
    static Parsed parse(const QByteArray &line);
};

struct ControlRequest::Parsed {
    std::optional<ControlRequest> request;
    QString error; // why there is none
};

namespace ControlReply
{
// Statuses of an error answer, the command line's exit statuses.
inline constexpr int BadRequest = 2;
inline constexpr int UnknownRecipient = 3;
inline constexpr int NoNetwork = 4;
// Every connection of the channel is taken: the request may be tried again shortly.
inline constexpr int Busy = 5;
// The desk channel's outcomes (see ScriptCommand).
inline constexpr int NotConfirmed = 6;
inline constexpr int Queued = 7;
inline constexpr int Undeliverable = 8;
inline constexpr int FileDeclined = 10;
inline constexpr int FileTimedOut = 11;
inline constexpr int FileRefused = 12;
inline constexpr int FileFailed = 13;

QByteArray ok(const QString &text);
QByteArray error(int status, const QString &text);
// A listing line; line breaks, TABs and other control characters in a field become blanks.
QByteArray row(const QStringList &fields);

struct Parsed {
    bool complete = false;   // the last line is "ok" or a well-formed "error"
    int status = 0;          // 0 for ok
    QString text;            // the text of the last line
    QList<QStringList> rows; // the listing lines before it, as fields
};
Parsed parse(const QByteArray &answer);
} // namespace ControlReply
