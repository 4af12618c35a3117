#pragma once
// A message from a script, sent exactly as if a person had typed it into the compose box,
// chosen its recipients and pressed Send: the same routine of the Sender builds the same
// datagrams, cuts the text at the same length, writes the same activity-log entries,
// history rows and status line. The person's draft, recipient choice and forward in
// progress are put back afterwards, so a script never disturbs what is being typed.
#include "messenger/messaging/recipientmatch.h"

#include <QString>
#include <QStringList>

#include <optional>

class Directory;
class Outbox;
class Sender;

struct ScriptedMessage {
    QStringList to;   // display names or identities COMPUTER\USER
    QString group;    // or a group name
    bool all = false; // or everybody
    QString text;     // line breaks as LF or CR LF
};

class ScriptedSend final
{
public:
    enum class Result { Sent, UnknownRecipient, NetworkError, NothingToSend };

    struct Outcome {
        Result result = Result::NothingToSend;
        QString text; // one line for the person who ran the script
    };

    ScriptedSend(Sender &sender, Directory &directory, Outbox &outbox)
        : sender_(sender), directory_(directory), outbox_(outbox)
    {
    }

    // Resolves the recipients first: nothing is sent when one of them is unknown.
    Outcome send(const ScriptedMessage &message);

    // The text as the compose box could hold it: control characters other than CR, LF and
    // TAB (a bell, an escape sequence, NUL) cannot be typed there, so they do not go out.
    static QString typeable(const QString &text);

private:
    // Whom a message goes to, as the person would choose them.
    struct Recipients {
        RecipientMatch::Users users;
        RecipientMatch::Group group;
        QString sentTo; // the names the outcome reports
    };

    // The recipients named in `message`, or the outcome that stops the send (an unknown
    // user or group, nobody named).
    std::optional<Outcome> resolve(const ScriptedMessage &message, Recipients *recipients) const;
    // Chooses the recipients, types the text and presses Send; the person's choice and draft
    // are put back afterwards.
    void sendAsTyped(const ScriptedMessage &message, const Recipients &recipients);

    Sender &sender_;
    Directory &directory_;
    Outbox &outbox_;
};
