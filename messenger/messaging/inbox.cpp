/*
 * Shows one received message. It plays the sound, then adds the log entry and writes it to file.
 * It takes a message-window slot, fills that slot's state and tells the window. Last it adds and
 * selects the history row. The directory gives the display name. The slots decide which window is
 * used, and the clock stamps the caption and the history row.
 */
#include "inbox.h"

#include "common/datetimeformat.h"
#include "common/text.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/net/directory.h"
#include "messenger/records/activitylog.h"
#include "messenger/records/history.h"
#include "messenger/settings/options.h"

Inbox::Inbox(const Options &options, const Directory &directory, ActivityLog &log,
             PopupSlots &popupSlots, History &history, Clock clock, QObject *parent)
    : QObject(parent), options_(options), directory_(directory), log_(log), popupSlots_(popupSlots),
      history_(history), clock_(std::move(clock))
{
}

int Inbox::show(const Datagram::Message &message)
{
    const QDateTime now = clock_.now();
    const QString name = directory_.displayNameOf(message.sender);
    const QString proper = Text::properCase(name);

    if (options_.playSound)
        Q_EMIT playSound();
    log_.addMessage(ActivityLog::MessageKind::From, name, message.body);
    // On file before the window, whose first showing takes milliseconds; the persist at the
    // end of the message's handling does the rest as always.
    log_.persistAdded();

    PopupSlots &slots = popupSlots_;
    // The count is refreshed before the choice; choose counts again once it has taken a slot, and
    // the last call repeats it after the history row.
    slots.countFree();
    const int n = slots.choose();
    PopupState &window = slots.state(n);
    window.slot = n;
    window.senderName = proper;
    window.message = message.body;
    window.caption = proper + QStringLiteral(" Msg ") +
                     DateTimeFormat::format(now, QLatin1String(DateTimeFormat::CaptionTime));
    window.broadcast = message.recipient == Datagram::everybody ? PopupSlots::sentToAll : QString();
    // This only ever turns reply-to-all on: with the option off, the slot keeps the box as its
    // last window left it, since release unticks it only after an answer.
    if (options_.replyToAll)
        window.replyToAll = true;
    // The response typed for the slot's previous message must not show under the new one.
    window.temp.clear();
    Q_EMIT popupFilled(n);

    // The caption stored in the row is the window's own, so a later recall of this row shows the
    // same caption.
    history_.addRow(
        History::receivedRow(now, proper, message.body, message.recipient, window.caption));
    history_.selectNewest();
    slots.countFree();
    return n;
}
