/*
 * Answers incoming messages while the user is away. switchOn picks one of the configured response
 * texts and sets the shared away flag, switchOff clears it, and both emit displayChanged so the
 * notice, toggle label and tray look refresh. handle either forwards the message to a colleague
 * when the response text starts with the forward prefix, or sends the response back through the
 * outbox broadcast, recording each case in the history. Own messages and other automatic responses
 * are ignored, and a message already carrying this user's forward line is refused, which stops
 * forwarding loops.
 */
#include "autoresponder.h"

#include "common/text.h"
#include "common/textfile.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/net/directory.h"
#include "messenger/net/outbox.h"
#include "messenger/records/history.h"
#include "messenger/settings/options.h"

#include <algorithm>

const QString AutoResponder::forwardPrefix = QStringLiteral("Forward to: ");

AutoResponder::AutoResponder(Options &options, bool &away, const Directory &directory,
                             const PopupSlots &popupSlots, History &history, Outbox &outbox,
                             Clock clock, QObject *parent)
    : QObject(parent), options_(options), away_(away), directory_(directory),
      popupSlots_(popupSlots), history_(history),
      send_([&outbox](const QString &datagram) { return outbox.broadcast(datagram); }),
      clock_(std::move(clock))
{
}

bool AutoResponder::switchOn(int entry)
{
    // Only indexes from 0 up to OffEntry minus one select a response; OffEntry itself, anything
    // outside that range, and any entry while auto responses are not allowed are rejected.
    if (!options_.autoResponseAllowed || entry < 0 || entry >= OffEntry)
        return false;
    const QString text = options_.autoResponses[entry];
    // An empty slot leaves the current state as it is instead of turning away on with no text.
    if (text.isEmpty())
        return false;
    options_.autoResponse = text;
    checked_ = entry;
    away_ = true;
    toggleAway();
    return true;
}

void AutoResponder::switchOff()
{
    away_ = false;
    checked_ = OffEntry;
    toggleAway();
}

void AutoResponder::toggleAway()
{
    Q_EMIT displayChanged();
}

QString AutoResponder::noticeText() const
{
    return tr("Auto Respond On: ") + options_.autoResponse;
}

bool AutoResponder::noticeVisible() const
{
    return away_;
}

QString AutoResponder::toggleText() const
{
    return away_ ? tr("Disable Auto Respond") : tr("Enable Auto Respond");
}

AutoResponder::TrayLook AutoResponder::trayLook(TrayEvent event) const
{
    // freeCountText gives the number of free popup slots; fewer than SlotCount free means at least
    // one message window is open.
    const bool windowOpen = popupSlots_.freeCountText().toInt() < PopupSlots::SlotCount;
    // Closing the last message window while away keeps the away look (and its "QM AWAY"
    // tip): away stays away whatever the window count.
    if (event == TrayEvent::AwayChanged && away_)
        return TrayLook::Away;
    if (windowOpen)
        return TrayLook::Message;
    return away_ ? TrayLook::Away : TrayLook::Idle;
}

const QString AutoResponder::noTarget = QStringLiteral("None");

QStringList AutoResponder::forwardChoices(const QStringList &visibleUsers,
                                          const QString &displayName)
{
    // Row 0 is always "None", which applyForwardChoice reads as no forward; the user's own name is
    // left out regardless of case, so nobody can forward to themselves.
    QStringList out{noTarget};
    const QString own = displayName.toLower();
    for (const QString &name : visibleUsers) {
        if (name.toLower() != own)
            out.append(name);
    }
    return out;
}

void AutoResponder::applyForwardChoice(const QStringList &choices, int row,
                                       QString *forwardResponse, QString *forwardTarget)
{
    // Row 0 and any row out of range clear both strings; for example row 2 of {None, Ann, Bob}
    // gives "Forward to: Bob" with target Bob.
    if (row <= 0 || row >= choices.size()) {
        forwardResponse->clear();
        forwardTarget->clear();
    } else {
        *forwardResponse = forwardPrefix + choices.at(row);
        *forwardTarget = choices.at(row);
    }
}

QString AutoResponder::forwardLine(const QString &name)
{
    return QStringLiteral("-- Msg auto fwded by ") + name + QStringLiteral(" --");
}

bool AutoResponder::carriesForwardLine(const QString &body, const QString &name)
{
    // A line must equal this user's forward line exactly; the text inside a longer line does not
    // count.
    const QString own = forwardLine(name);
    const QStringList lines = TextFile::splitLines(body);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return line == own; });
}

void AutoResponder::handle(const Datagram::Message &message)
{
    const Options &options = options_;
    const QString &user = directory_.ownIdentity();
    // The own message to everybody, received back, is neither answered nor recorded.
    if (message.sender == user)
        return;
    // Another absent user's automatic response: no trace, so two absent users do not
    // answer each other for ever.
    if (Datagram::isAutoResponse(message.body))
        return;

    const QString text = options.autoResponse;
    // Forwarding mode: the response text is the prefix followed by the target's name, as
    // applyForwardChoice builds it.
    if (text.startsWith(forwardPrefix)) {
        // This user already forwarded the message once, so forwarding it again would loop; it is
        // only recorded and the refusal is signalled.
        if (carriesForwardLine(message.body, options.displayName)) {
            record(HistoryRow::From, message);
            Q_EMIT forwardRefused(message.sender);
            return;
        }
        // The forwarded datagram keeps the original sender as its sender and goes to the name
        // after the prefix, looked up in the directory.
        const QString target = directory_.lookupName(text.mid(forwardPrefix.size()));
        send_(Datagram::message(message.sender, target,
                                Datagram::autoForwardBody(options.displayName, message.body)));
        record(HistoryRow::From, message);
        // Unless forwardSendsAutoResponse is set, the original sender gets no reply; otherwise the
        // response text, here the forward text itself, is sent back as well.
        if (!options.forwardSendsAutoResponse)
            return;
    }
    send_(Datagram::message(user, message.sender,
                            Datagram::autoResponseBody(message.body, options.displayName, text)));
    record(HistoryRow::AutoRepTo, message);
}

// The sender's display name is stored in proper case, the row keeps the active response text, and
// the newest row is selected.
void AutoResponder::record(const QString &kind, const Datagram::Message &message)
{
    const QString proper = Text::properCase(directory_.displayNameOf(message.sender));
    history_.addRow(History::autoResponseRow(clock_.now(), kind, proper, message.body,
                                             message.recipient, options_.autoResponse));
    history_.selectNewest();
}
