/*
 * Turns a ScriptedMessage into the same steps a person would take at the main window. send() first
 * strips characters the compose box could not hold. resolve() then maps the names, group or "all"
 * to recipients without touching the window, and stops with an outcome when one is unknown or
 * missing. Only after that does sendAsTyped() drive the Sender: it picks the tab and recipients,
 * feeds the text through composeChanged and presses Send. SavedChoice is a guard built at the
 * start of sendAsTyped that records the person's draft, tab, selection, group and forward, and
 * puts them back when it goes out of scope.
 */
#include "scriptedsend.h"

#include "messenger/messaging/recipientmatch.h"
#include "messenger/messaging/sender.h"
#include "messenger/net/directory.h"
#include "messenger/net/outbox.h"

#include <algorithm>

namespace
{
// For example, what "group", name "Sales" and close {"Sale", "Sales1"} give: unknown group
// "Sales"; close matches: Sale, Sales1.
QString unknownText(const QString &what, const QString &name, const QStringList &close)
{
    QString text =
        QStringLiteral("unknown ") + what + QStringLiteral(" \"") + name + QLatin1Char('"');
    if (!close.isEmpty())
        text += QStringLiteral("; close matches: ") + close.join(QStringLiteral(", "));
    return text;
}

QString claimedText(const QString &name, const QStringList &claimants)
{
    // Chosen when RecipientMatch reports claimants for the unknown name, telling the script to use
    // a full COMPUTER\USER identity instead.
    return QStringLiteral("recipient \"") + name +
           QStringLiteral("\" is a name several users claim: ") +
           claimants.join(QStringLiteral(", ")) +
           QStringLiteral("; name one of them as COMPUTER\\USER");
}

// Those listed in list order, as a person's selection sends them; the others after them.
QList<Addressee> inListOrder(QList<Addressee> addressees, const QStringList &listed)
{
    // A name missing from the list ranks at listed.size(), after every listed name. With listed
    // {"B","A"}, addressees A, C, B rank 1, 2, 0 and sort to B, A, C; the stable sort keeps
    // unlisted names in their given order.
    auto rank = [&listed](const Addressee &a) {
        const qsizetype row = listed.indexOf(a.name);
        return row < 0 ? listed.size() : row;
    };
    std::stable_sort(addressees.begin(), addressees.end(),
                     [&rank](const Addressee &a, const Addressee &b) { return rank(a) < rank(b); });
    return addressees;
}

// The compose box and recipient choice of the person at the main window, put back when a
// scripted send is over.
class SavedChoice final
{
public:
    // The selection is kept as names rather than rows, so it is put back by name even if rows have
    // moved during the send.
    explicit SavedChoice(Sender &sender, const Directory &directory)
        : sender_(sender), draft_(sender.compose().text()), tab_(sender.tab()),
          all_(sender.allUsersChecked()), users_(sender.selectedUsers()),
          current_(sender.currentUser()), group_(sender.currentGroup()),
          fwd_(sender.compose().forwarding()), fwdCaption_(sender.compose().forwardCaption()),
          userList_(directory.visibleUsers())
    {
        // A forward being composed would make the send a forward of somebody else's message.
        if (fwd_)
            sender_.compose().endForward();
    }
    // The forward is restarted first, so the restored compose state is a forward again, with its
    // caption.
    ~SavedChoice()
    {
        if (fwd_)
            sender_.compose().startForward(fwdCaption_);
        sender_.setTab(tab_);
        // setAllUsersChecked emits checkallusersChanged on every call, so it is called only when
        // the state differs.
        if (sender_.allUsersChecked() != all_)
            sender_.setAllUsersChecked(all_);
        QList<int> rows;
        for (const QString &name : std::as_const(users_)) {
            // Names that are no longer visible are dropped; a current name that is gone gives row
            // -1, which setUserSelection treats as no current user.
            if (const qsizetype row = userList_.indexOf(name); row >= 0)
                rows << int(row);
        }
        sender_.setUserSelection(rows, int(userList_.indexOf(current_)));
        // Restores the person's group whenever one was chosen or the Groups tab was showing;
        // chooseGroup(-1) clears the choice.
        if (tab_ == Sender::GroupsTab || group_ >= 0)
            sender_.chooseGroup(group_);
        if (sender_.compose().text() != draft_)
            sender_.setComposeText(draft_);
    }
    // A copy would put the person's state back twice, so the guard cannot be copied.
    SavedChoice(const SavedChoice &) = delete;
    SavedChoice &operator=(const SavedChoice &) = delete;

private:
    Sender &sender_;
    QString draft_;
    int tab_;
    bool all_;
    QStringList users_;
    QString current_;
    int group_;
    bool fwd_;
    QString fwdCaption_;
    const QStringList &userList_;
};
} // namespace

// For example, "a", BEL, "b", CR, LF keeps "ab" CR LF. Only the control category is removed, so
// format and other non-printing characters pass through.
QString ScriptedSend::typeable(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            kept += c;
    }
    return kept;
}

ScriptedSend::Outcome ScriptedSend::send(const ScriptedMessage &given)
{
    // The caller's message is copied so the filtered text never reaches it. Emptiness is checked
    // after filtering, so text made only of control characters counts as empty, and the outcome
    // keeps its default NothingToSend.
    ScriptedMessage message = given;
    message.text = typeable(given.text);
    Outcome outcome;
    if (message.text.isEmpty()) {
        outcome.text = QStringLiteral("nothing to send: the text is empty");
        return outcome;
    }
    Recipients recipients;
    // Resolution finishes before any window state changes, so a rejected script leaves the main
    // window untouched.
    if (const std::optional<Outcome> stop = resolve(message, &recipients))
        return *stop;

    // Cleared first so an earlier failure is not read as this send's; a number of 0 counts as
    // success.
    outbox_.clearLastError();
    sendAsTyped(message, recipients);
    if (outbox_.lastError().number != 0) {
        outcome.result = Result::NetworkError;
        outcome.text =
            QStringLiteral("the network could not be reached: ") + outbox_.lastError().description;
        return outcome;
    }
    outcome.result = Result::Sent;
    // sentTo holds the names resolve() reported: "ALL", the group's listed name or the joined user
    // names.
    outcome.text = QStringLiteral("Message sent to ") + recipients.sentTo;
    // Sent all the same: the colleague's desk may be starting, or its answer was lost.
    if (!recipients.users.absent.isEmpty())
        outcome.text += QStringLiteral("; not in the user list right now: ") +
                        recipients.users.absent.join(QStringLiteral(", "));
    return outcome;
}

std::optional<ScriptedSend::Outcome> ScriptedSend::resolve(const ScriptedMessage &message,
                                                           Recipients *recipients) const
{
    Outcome stop;
    // "all" takes precedence over a group, and a group over `to`, so a message naming both a group
    // and users goes to the group only.
    if (message.all) {
        recipients->sentTo = QStringLiteral("ALL");
    } else if (!message.group.isEmpty()) {
        const RecipientMatch::Group group =
            RecipientMatch::group(sender_.groupList(), message.group);
        if (group.row < 0) {
            stop.result = Result::UnknownRecipient;
            stop.text = unknownText(QStringLiteral("group"), message.group, group.closeMatches);
            return stop;
        }
        recipients->group = group;
        // The reported name comes from the list entry, so it shows the group as listed rather than
        // as the script typed it.
        recipients->sentTo = RecipientMatch::groupName(sender_.groupList().at(group.row));
    } else {
        const RecipientMatch::Users users = RecipientMatch::users(directory_, message.to);
        // One unknown name rejects the whole send, even when every other name resolved.
        if (!users.unknown.isEmpty()) {
            stop.result = Result::UnknownRecipient;
            stop.text = users.claimants.isEmpty() ? unknownText(QStringLiteral("recipient"),
                                                                users.unknown, users.closeMatches)
                                                  : claimedText(users.unknown, users.claimants);
            return stop;
        }
        // The result stays NothingToSend: no recipient was named at all.
        if (users.addressees.isEmpty()) {
            stop.text = QStringLiteral("nothing to send: no recipient");
            return stop;
        }
        QStringList names;
        for (const Addressee &addressee : std::as_const(users.addressees))
            names << addressee.name;
        recipients->users = users;
        // For example, "Ann, Bob".
        recipients->sentTo = names.join(QStringLiteral(", "));
    }
    return std::nullopt;
}

void ScriptedSend::sendAsTyped(const ScriptedMessage &message, const Recipients &recipients)
{
    // The guard lives until this function returns, so the person's state is put back after
    // whichever send routine runs, including on the early return below.
    const SavedChoice saved(sender_, directory_);
    if (message.all) {
        // sendMessage() then takes the everybody route, which unticks All users again before it
        // transmits.
        sender_.setTab(Sender::UsersTab);
        sender_.setAllUsersChecked(true);
    } else if (recipients.group.row >= 0) {
        sender_.setTab(Sender::GroupsTab);
        sender_.chooseGroup(recipients.group.row);
    } else {
        sender_.setTab(Sender::UsersTab);
        if (sender_.allUsersChecked())
            sender_.setAllUsersChecked(false);
        // Those listed are selected as a person would select them (the current row is the
        // first one named, as if clicked last), so a recall of the send finds them; the
        // datagrams go to the identities resolved.
        QList<int> rows;
        for (const Addressee &addressee : recipients.users.addressees) {
            if (const qsizetype row = directory_.visibleUsers().indexOf(addressee.name); row >= 0)
                rows << int(row);
        }
        // The first row named becomes the current row; with no visible row, -1 means no current
        // user.
        sender_.setUserSelection(rows, rows.isEmpty() ? -1 : rows.first());
        // Goes through composeChanged, as typing does, so LF line breaks become CR LF and the
        // compose rules run.
        sender_.composeChanged(message.text);
        // sendMessageTo addresses the resolved identities, so an addressee missing from the
        // visible list still gets a datagram. Sorting by list order keeps the history rows and the
        // status line in the order a person's selection would give.
        sender_.sendMessageTo(inListOrder(recipients.users.addressees, directory_.visibleUsers()));
        return;
    }
    sender_.composeChanged(message.text);
    sender_.sendMessage();
}
