/*
 * Turns control-channel requests into answer bytes. handler() builds the closure a running copy
 * serves, and it sends each command to the session's parts. sendAnswer, listUsers and listGroups
 * are also called by the script path that runs without a copy. Each answer here is zero or more
 * ControlReply rows, then one ok or error line whose status the script returns as its exit status.
 * A file request checks for the desk channel first, then resolves the recipients, and only then
 * passes identities and names to FileDeliveries.
 */
#include "sessioncontrol.h"

#include "common/text.h"
#include "messenger/app/messenger.h"
#include "messenger/messaging/recipientmatch.h"

namespace
{
// "[PC1\ANN]" as a person types it: PC1\ANN.
QString bareIdentity(const QString &identity)
{
    // Strips only when both brackets are there, so "[PC1\ANN" comes back unchanged.
    if (identity.startsWith(QLatin1Char('[')) && identity.endsWith(QLatin1Char(']')))
        return identity.mid(1, identity.size() - 2);
    return identity;
}

// A send that went out gets what the desk channel reported added to its text. Nothing means no
// desk result to report: the switch breaks and the plain text comes back as ok.
QByteArray deliveryAnswer(const QString &sent, DeskDeliveries::Result delivery)
{
    switch (delivery) {
    case DeskDeliveries::Result::Nothing:
        break;
    case DeskDeliveries::Result::Delivered:
        return ControlReply::ok(sent + QStringLiteral(": delivered"));
    case DeskDeliveries::Result::Datagram:
        return ControlReply::error(ControlReply::NotConfirmed,
                                   sent + QStringLiteral(": sent as a datagram that no desk "
                                                         "confirms (a desk without the private "
                                                         "channel)"));
    case DeskDeliveries::Result::Queued:
        return ControlReply::error(ControlReply::Queued,
                                   sent + QStringLiteral(": queued, the desk is away; it goes "
                                                         "out when the desk is back"));
    case DeskDeliveries::Result::Undeliverable:
        return ControlReply::error(ControlReply::Undeliverable,
                                   sent + QStringLiteral(": could not be delivered"));
    }
    return ControlReply::ok(sent);
}

// The colleagues a file request names: identities and names, or the answer that stops it.
QByteArray fileRecipients(Messenger &session, const ScriptedMessage &to, QStringList *ids,
                          QStringList *names)
{
    const Directory &directory = session.directory();
    if (!to.group.isEmpty()) {
        const QStringList &groups = session.sender().groupList();
        const RecipientMatch::Group group = RecipientMatch::group(groups, to.group);
        if (group.row < 0)
            return ControlReply::error(ControlReply::UnknownRecipient,
                                       QStringLiteral("unknown group: ") + to.group);
        // The group number is the entry's last character as a digit. An entry ending in "3" gives
        // group 3, a non-digit gives -1 from digitValue, and an empty entry gives -1.
        const QString entry = groups.at(group.row);
        *names = session.sender().groupMembers(entry.isEmpty() ? -1 : entry.back().digitValue());
        // A member name that lookupName cannot resolve gives an empty identity, and the check
        // below then stops the whole request.
        for (const QString &name : std::as_const(*names))
            *ids << directory.lookupName(name);
    } else {
        // Against the known users, by identity exactly, as a scripted message is: a name
        // that several identities claim is refused with them listed.
        const RecipientMatch::Users users = RecipientMatch::users(directory, to.to);
        if (!users.unknown.isEmpty()) {
            // Claimants (several identities that share the name) are listed as candidates in place
            // of close matches when there are any.
            const QStringList &listed =
                users.claimants.isEmpty() ? users.closeMatches : users.claimants;
            return ControlReply::error(ControlReply::UnknownRecipient,
                                       QStringLiteral("unknown recipient: ") + users.unknown +
                                           (listed.isEmpty() ? QString()
                                                             : QStringLiteral("; candidates: ") +
                                                                   listed.join(QStringLiteral(", "))));
        }
        for (const Addressee &addressee : users.addressees) {
            *names << addressee.name;
            *ids << addressee.identity;
        }
    }
    // Any empty identity refuses every file rather than sending to the rest. A group with no
    // members also ends here.
    if (ids->isEmpty() || ids->contains(QString()))
        return ControlReply::error(ControlReply::UnknownRecipient,
                                   QStringLiteral("nobody to send the files to"));
    return QByteArray();
}

QByteArray sendFiles(Messenger &session, const ControlRequest &request)
{
    // Checked before the recipients, so a desk without the channel refuses at once, whatever names
    // were given.
    if (!session.desks())
        return ControlReply::error(ControlReply::FileRefused,
                                   QStringLiteral("the private desk channel is off on this desk "
                                                  "(desk-port in vtmessenger.conf)"));
    QStringList ids, names;
    const QByteArray stop = fileRecipients(session, request.message, &ids, &names);
    if (!stop.isEmpty())
        return stop;
    return SessionControl::fileAnswer(
        FileDeliveries::send(session.desks()->files(), ids, names, request.files));
}
} // namespace

QByteArray SessionControl::fileAnswer(const FileDeliveries::Outcome &outcome)
{
    // All outcome lines, joined with "; ", form the single status text. Failed and Cancelled, and
    // any result the switch does not list, end as FileFailed.
    const QString text = outcome.lines.join(QStringLiteral("; "));
    switch (outcome.result) {
    case FileTransfers::Result::Saved:
        return ControlReply::ok(text);
    case FileTransfers::Result::Declined:
        return ControlReply::error(ControlReply::FileDeclined, text);
    case FileTransfers::Result::TimedOut:
        return ControlReply::error(ControlReply::FileTimedOut, text);
    case FileTransfers::Result::Refused:
        return ControlReply::error(ControlReply::FileRefused, text);
    case FileTransfers::Result::Failed:
    case FileTransfers::Result::Cancelled:
        break;
    }
    return ControlReply::error(ControlReply::FileFailed, text);
}

QByteArray SessionControl::listUsers(const Directory &directory)
{
    QByteArray answer;
    // visibleUsers gives display names, and knownUsers entries pair an identity with a name around
    // "]=". For example, "[PC1\ANN]=ann" matches the name "Ann" and yields "[PC1\ANN]".
    for (const QString &name : directory.visibleUsers()) {
        // A name that several identities claim is listed with each of them: a script must
        // not take the first for the only one.
        QStringList identities;
        for (const QString &entry : directory.knownUsers()) {
            // equals > 0 skips entries with no "]=" (-1) or with it at the start. Names are
            // compared without case, and each identity is added once.
            const qsizetype equals = entry.indexOf(QStringLiteral("]="));
            if (equals > 0 && entry.mid(equals + 2).compare(name, Qt::CaseInsensitive) == 0 &&
                !identities.contains(entry.left(equals + 1)))
                identities << entry.left(equals + 1);
        }
        // A visible name that no entry claims falls back to lookupName's single identity.
        if (identities.isEmpty())
            identities << directory.lookupName(name);
        for (const QString &identity : std::as_const(identities))
            answer += ControlReply::row({QStringLiteral("user"), name, bareIdentity(identity)});
    }
    // The count is of names, not rows: a name with two identities gives two rows but counts once.
    return answer + ControlReply::ok(QString::number(directory.visibleUsers().size()) +
                                     QStringLiteral(" users"));
}

QByteArray SessionControl::listGroups(const QStringList &groupList,
                                      const std::function<QStringList(int groupNumber)> &members)
{
    QByteArray answer;
    for (const QString &entry : groupList) {
        QStringList fields{QStringLiteral("group"), RecipientMatch::groupName(entry)};
        // Same digit rule as for file requests: the last character of the entry picks the group
        // number, and an empty entry gives -1.
        const int slot = entry.isEmpty() ? -1 : entry.back().digitValue();
        // An empty std::function lists only the group names, with no members.
        if (members) {
            for (const QString &member : members(slot))
                fields << Text::properCase(member);
        }
        answer += ControlReply::row(fields);
    }
    return answer + ControlReply::ok(QString::number(groupList.size()) + QStringLiteral(" groups"));
}

QByteArray SessionControl::sendAnswer(const ScriptedSend::Outcome &outcome,
                                      DeskDeliveries::Result delivery)
{
    // NothingToSend, and any result the switch does not list, is reported as BadRequest.
    switch (outcome.result) {
    case ScriptedSend::Result::Sent:
        return deliveryAnswer(outcome.text, delivery);
    case ScriptedSend::Result::UnknownRecipient:
        return ControlReply::error(ControlReply::UnknownRecipient, outcome.text);
    case ScriptedSend::Result::NetworkError:
        return ControlReply::error(ControlReply::NoNetwork, outcome.text);
    case ScriptedSend::Result::NothingToSend:
        break;
    }
    return ControlReply::error(ControlReply::BadRequest, outcome.text);
}

ControlChannel::Handler SessionControl::handler(Messenger &session,
                                                std::function<bool()> raiseWindow)
{
    // session is captured by reference, so the handler must not be called after that Messenger is
    // gone.
    return [&session, raiseWindow = std::move(raiseWindow)](const ControlRequest &request) {
        switch (request.command) {
        case ControlRequest::Command::Send: {
            // The delivery tracker is built before the send and waited on only if the send
            // succeeded. With no desk channel it gets a null channel.
            DeskDeliveries deliveries(session.desks() ? &session.desks()->channel() : nullptr);
            ScriptedSend send(session.sender(), session.directory(), session.outbox());
            const ScriptedSend::Outcome outcome = send.send(request.message);
            return sendAnswer(outcome, outcome.result == ScriptedSend::Result::Sent
                                           ? deliveries.wait()
                                           : DeskDeliveries::Result::Nothing);
        }
        case ControlRequest::Command::SendFile:
            return sendFiles(session, request);
        case ControlRequest::Command::List:
            return listUsers(session.directory());
        case ControlRequest::Command::Groups:
            return listGroups(session.sender().groupList(), [&session](int groupNumber) {
                return session.sender().groupMembers(groupNumber);
            });
        case ControlRequest::Command::Raise:
            // A missing callback and one that returns false both answer BadRequest.
            if (!raiseWindow || !raiseWindow())
                return ControlReply::error(ControlReply::BadRequest,
                                           QStringLiteral("the main window cannot be shown"));
            qInfo("vtmessenger: main window shown at the request of a second start");
            return ControlReply::ok(QStringLiteral("shown"));
        }
        // Reached only for a command value outside the cases above.
        return ControlReply::error(ControlReply::BadRequest, QStringLiteral("unknown command"));
    };
}
