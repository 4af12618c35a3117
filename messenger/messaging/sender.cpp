/*
 * Runs the main window's send and reply routines. It holds the recipient choice (tab, All users,
 * selected names, current user, current group) and the compose box. sendMessage picks a route by
 * tab, after beginSend records the send for recall, cuts over-limit text and passes the selection
 * to the directory. Each route builds datagrams, transmits them through transmit(), writes
 * ActivityLog and History entries and clears the compose box. Replies from message windows go
 * replyFromWindow → prepareReply → sendReply, which takes the pending target from the popup slots.
 * Every send failure passes through handleSendError, which cleans up differently for Send and
 * Reply.
 */
#include "sender.h"

#include "common/codec.h"
#include "common/product.h"
#include "common/text.h"

#include "messenger/messaging/popupslots.h"
#include "messenger/messaging/replylogic.h"
#include "messenger/net/boxes.h"
#include "messenger/net/datagram.h"
#include "messenger/net/directory.h"
#include "messenger/net/outbox.h"
#include "messenger/records/activitylog.h"
#include "messenger/records/history.h"
#include "messenger/settings/buttonset.h"
#include "messenger/settings/options.h"

#include <QCoreApplication>

#include <algorithm>

namespace
{

// The reply routine looks for a pending reply target in this order: the recall window, then
// popup1 .. popup9, then popup0.
const int kTargetScan[] = {PopupSlots::RecallWindow, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
} // namespace

QString Sender::noRecipientText()
{
    return tr("Not sent: choose a user or a group");
}

Sender::Sender(Outbox &outbox, Boxes &boxes, Directory &directory, const Options &options,
               const bool &away, PopupSlots &popupSlots, ActivityLog &log, History &history,
               Clock clock, QObject *parent)
    : QObject(parent), outbox_(outbox), boxes_(boxes), directory_(directory), options_(options),
      away_(away), popupSlots_(popupSlots), log_(log), history_(history), clock_(std::move(clock))
{
}

// --- Recipient choice ---

void Sender::setAllUsersChecked(bool ticked)
{
    // Stores and emits on every call, even when the value is unchanged.
    allUsersChecked_ = ticked;
    Q_EMIT checkallusersChanged(ticked);
}

void Sender::setUserSelection(const QList<int> &rows, int currentRow)
{
    const QStringList &visibleUsers = directory_.visibleUsers();
    QList<int> sorted = rows;
    // Sorting and removing duplicates puts the stored names in list order whatever order the rows
    // came in; for example, rows {3,1,3} become {1,3}.
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    selectedUsers_.clear();
    for (const int row : std::as_const(sorted)) {
        if (row >= 0 && row < visibleUsers.size())
            selectedUsers_.append(visibleUsers.at(row));
    }
    currentUser_ = currentRow >= 0 && currentRow < visibleUsers.size() ? visibleUsers.at(currentRow)
                                                                       : QString();
    directory_.selectUsers(sorted);
    Q_EMIT focusCompose();
}

int Sender::currentUserRow() const
{
    // The current user is kept by name, so its row is looked up again each time; -1 when there is
    // none or the name has left the list.
    return currentUser_.isEmpty() ? -1 : int(directory_.visibleUsers().indexOf(currentUser_));
}

// The visible list is emptied whenever a user is added and loses names at sign-off; the
// selection goes with the names, so a send never reaches someone who took another's row.
void Sender::pruneSelection()
{
    const QStringList &visibleUsers = directory_.visibleUsers();
    // Erase-remove keeps the remaining names in their order.
    selectedUsers_.erase(
        std::remove_if(selectedUsers_.begin(), selectedUsers_.end(),
                       [&](const QString &name) { return !visibleUsers.contains(name); }),
        selectedUsers_.end());
    if (!visibleUsers.contains(currentUser_))
        currentUser_.clear();
}

Sender::Recall Sender::recallSent(const HistoryRow &entry)
{
    // The text is restored here; the returned tab, user and group are only what to choose, and
    // applying them is left to the caller.
    setComposeText(entry[HistoryRow::MessageMain]);
    Recall recall;
    // A value that cannot be parsed reads as 0.
    recall.tab = entry[HistoryRow::RecallTab].toInt();
    if (recall.tab == UsersTab) {
        recall.user = entry[HistoryRow::User];
    } else if (recall.tab == GroupsTab) {
        const int group = entry[HistoryRow::RecallIndex].toInt();
        // The group index is checked against the current list; the user name is returned
        // unchecked.
        if (group >= 0 && group < groupList_.size())
            recall.group = group;
    }
    return recall;
}

void Sender::chooseGroup(int row)
{
    // An out-of-range row clears the choice to -1, and then the directory is not told.
    currentGroup_ = row >= 0 && row < groupList_.size() ? row : -1;
    if (currentGroup_ >= 0)
        directory_.chooseGroup();
    Q_EMIT focusCompose();
}

QStringList Sender::fileRecipients() const
{
    // The Groups tab gives the current group's members; All users or any other tab gives none;
    // otherwise the selected names.
    if (tab_ == GroupsTab)
        return currentGroup_ >= 0 && currentGroup_ < groupList_.size()
                   ? groupMembers(groupNumber(currentGroup_))
                   : QStringList();
    if (tab_ != UsersTab || allUsersChecked_)
        return {};
    return selectedUsers_;
}

QString Sender::groupName(int row) const
{
    const QString &entry = groupList_.at(row);
    // The last 31 characters of an entry are not part of the name: a 36-character entry gives its
    // first 5, and a shorter entry gives an empty name.
    return entry.left(std::max<qsizetype>(0, entry.size() - 31));
}

int Sender::groupNumber(int row) const
{
    const QString &entry = groupList_.at(row);
    // The group number is the last character's digit value; digitValue() gives -1 for a non-digit,
    // as it does for an empty entry.
    return entry.isEmpty() ? -1 : entry.back().digitValue();
}

QStringList Sender::groupMembers(int groupNumber) const
{
    // With no callback set, every group has no members.
    return groupMembers_ ? groupMembers_(groupNumber) : QStringList();
}

// --- Compose box ---

void Sender::composeChanged(const QString &text)
{
    // The compose box keeps the wire's CR LF: receivers break lines only at CR LF, so a bare
    // LF from the view would put the text on one line.
    compose_.setText(Text::toCrLf(text));
    applyComposeRules();
}

void Sender::setComposeText(const QString &text)
{
    compose_.setText(text);
    // setComposeText also tells the view; composeChanged does not, because there the view is where
    // the text came from.
    Q_EMIT composeTextChanged(compose_.text());
    applyComposeRules();
}

void Sender::applyComposeRules()
{
    // While away, any change of the compose text asks for the auto response to be turned off.
    if (away_)
        Q_EMIT autoResponseOffRequested();
    Q_EMIT noticeChanged(compose_.notice());
}

bool Sender::enterSends(bool enterToSend, Qt::KeyboardModifiers modifiers)
{
    // Only Shift, Ctrl and Alt count. With enterToSend on, Enter and Shift+Enter send and
    // Ctrl+Enter does not; with it off, only Ctrl with no other of the three sends.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrlOnly = held == Qt::ControlModifier;
    return enterToSend ? !ctrlOnly : ctrlOnly;
}

bool Sender::enterPressed(Qt::KeyboardModifiers modifiers)
{
    if (!enterSends(options_.enterToSend, modifiers))
        return false;
    if (directory_.recipients().isEmpty()) {
        // Nothing is sent, but a keyboard user is told why the key only made a new line.
        Q_EMIT noRecipientChosen();
        return false;
    }
    sendMessage();
    return true;
}

void Sender::clear()
{
    // The forward is ended first, so quick send is enabled again when the box empties.
    if (compose_.forwarding())
        endForward();
    setComposeText(QString());
    Q_EMIT focusCompose();
}

void Sender::endForward()
{
    compose_.endForward();
    Q_EMIT quickSendEnabledChanged(true);
}

void Sender::resetPortsIfOn()
{
    if (options_.resetPorts)
        Q_EMIT resetPortsRequested();
}

// --- Errors ---

bool Sender::transmit(const QString &datagram, Routine routine)
{
    SocketError error;
    if (outbox_.broadcast(datagram, &error))
        return true;
    handleSendError(error, routine);
    return false;
}

void Sender::handleSendError(const SocketError &error, Routine routine)
{
    Q_EMIT showMainWindow();
    // On an address-in-use error the window is shown but nothing else happens: no box, no log
    // entry, and the compose box is kept; the send still reports failure to its caller.
    if (error.number == Transport::addressInUseNumber)
        return;
    const bool noRoute = error.number == Transport::noRouteNumber;
    Q_EMIT statusText(QCoreApplication::translate("Status", "Network Error"));
    log_.addNetworkError(error.description);
    // For example, error 5 "refused" shows "Error :refused", CR LF, then "Error #5".
    const QString text = noRoute ? tr("No Network Connection.")
                                 : tr("Error :") + error.description + kCrLf + tr("Error #") +
                                       QString::number(error.number);
    boxes_.message(text);
    // A failed reply empties only its own text: the compose box may hold an unrelated draft.
    if (routine == Routine::Send)
        setComposeText(QString());
    else
        compose_.clearReplyText();
    log_.clearLog();
    if (noRoute)
        resetPortsIfOn();
    if (routine == Routine::Send)
        Q_EMIT focusCompose();
}

// --- Send ---

bool Sender::beginSend()
{
    Directory &directory = directory_;
    // The Users tab records the current user's row and the Groups tab the current group; any other
    // tab keeps the previous recall index.
    int recallIndex = compose_.recallIndex();
    if (tab_ == UsersTab)
        recallIndex = currentUserRow();
    else if (tab_ == GroupsTab)
        recallIndex = currentGroup_;
    // The send is remembered before the text is cut and before the empty check, so even an empty
    // or over-long send is recorded with its full text.
    compose_.rememberSend(compose_.text(), tab_, recallIndex);
    Q_EMIT showHistoryButton();

    if (compose_.overLimit())
        setComposeText(compose_.text().left(compose_.limit()));
    Q_EMIT autoResponseOffRequested();

    // `recipients` = the selected users, in list order.
    QList<int> rows;
    // Rows follow the order of selectedUsers_; a name no longer in the list gives -1.
    for (const QString &name : std::as_const(selectedUsers_))
        rows.append(int(directory.visibleUsers().indexOf(name)));
    directory.selectUsers(rows);
    directory.refreshUser();

    if (compose_.text().isEmpty()) {
        resetPortsIfOn();
        return false;
    }
    return true;
}

void Sender::sendMessage()
{
    if (!beginSend())
        return;
    if (tab_ == GroupsTab) {
        sendToGroup();
    } else if (tab_ != UsersTab) {
        // On any tab other than Users and Groups nothing is sent; the log is only cleared.
        log_.clearLog();
        resetPortsIfOn();
        Q_EMIT focusCompose();
    } else if (allUsersChecked_) {
        sendToEverybody();
    } else {
        sendToUsers();
    }
}

void Sender::sendMessageTo(const QList<Addressee> &addressees)
{
    // Forces the Users tab so beginSend records the current user's row; the tab is not put back
    // here.
    tab_ = UsersTab;
    if (!beginSend())
        return;
    // Nothing is sent, but beginSend has already recorded the send for recall.
    if (addressees.isEmpty()) {
        resetPortsIfOn();
        return;
    }
    sendToAddressees(addressees);
}

void Sender::sendToGroup()
{
    // No group chosen: nothing to send, as with no user selected.
    if (currentGroup_ < 0 || currentGroup_ >= groupList_.size()) {
        resetPortsIfOn();
        return;
    }
    const Directory &directory = directory_;
    const QString name = groupName(currentGroup_);
    const QString text = compose_.text();
    const QString body = Datagram::composeBody(options_.displayName, text);
    const QStringList members = groupMembers(groupNumber(currentGroup_));
    // Members the directory does not know are skipped. The first failed transmit stops the loop,
    // so later members get nothing and no log entry or history row is written.
    for (const QString &member : members) {
        const QString identity = directory.lookupName(Codec::upper(member));
        if (identity == Datagram::nobody)
            continue;
        if (!transmit(Datagram::message(directory.ownIdentity(), identity, body), Routine::Send))
            return;
    }
    // One log entry and one history row stand for the whole group, under the group's name.
    log_.addMessage(ActivityLog::MessageKind::To, Codec::upper(name), text);
    addSentRow(name, text);
    if (compose_.forwarding())
        endForward();
    setComposeText(QString());
    log_.clearLog();
    resetPortsIfOn();
    Q_EMIT focusCompose();
}

void Sender::sendToEverybody()
{
    const Directory &directory = directory_;
    // All users is unticked before transmitting, so even a failed broadcast leaves it unticked.
    setAllUsersChecked(false);
    // On this route the log and history get the to-all body rather than the bare compose text.
    const QString text = Datagram::toAllBody(options_.displayName, compose_.text());
    if (!transmit(Datagram::message(directory.ownIdentity(), Datagram::everybody, text),
                  Routine::Send))
        return;
    const QString all = QStringLiteral("ALL");
    log_.addMessage(ActivityLog::MessageKind::To, all, text);
    addSentRow(all, text);
    Q_EMIT statusText(Sender::tr("Message sent to %1").arg(all));
    if (compose_.forwarding())
        endForward();
    setComposeText(QString());
    log_.clearLog();
    Q_EMIT focusCompose();
    resetPortsIfOn();
}

void Sender::sendToUsers()
{
    const Directory &directory = directory_;
    // A current user is required even when the directory holds recipients.
    if (currentUserRow() < 0 || directory.recipients().isEmpty()) {
        resetPortsIfOn();
        return;
    }
    QList<Addressee> addressees;
    for (const QString &name : directory.recipients())
        addressees.append({name, directory.lookupName(name)});
    sendToAddressees(addressees);
}

void Sender::sendToAddressees(const QList<Addressee> &addressees)
{
    const Directory &directory = directory_;
    const QString text = compose_.text();
    QStringList names;
    for (const Addressee &addressee : addressees) {
        const QString &name = addressee.name;
        names << name;
        if (compose_.forwarding()) {
            // The forward keeps the first sender as the sender, as the automatic forward does.
            const QString &caption = compose_.forwardCaption();
            // A forward is sent as coming from the first sender: the caption is that sender's name
            // in upper case, looked up for its identity.
            const QString from = directory.lookupName(caption);
            if (!transmit(Datagram::message(from, addressee.identity,
                                            Datagram::composeBody(caption, text)),
                          Routine::Send))
                return;
            log_.addMessage(ActivityLog::MessageKind::Forward, Codec::upper(name), text);
        } else {
            const QString body = Datagram::composeBody(options_.displayName, text);
            if (!transmit(Datagram::message(directory.ownIdentity(), addressee.identity, body),
                          Routine::Send))
                return;
            log_.addMessage(ActivityLog::MessageKind::To, Codec::upper(name), text);
        }
        // One history row per addressee; a failure partway through leaves the rows and log entries
        // already written for earlier addressees.
        addSentRow(name, text);
    }
    Q_EMIT statusText(tr("Message sent to %1").arg(names.join(QStringLiteral(", "))));
    setComposeText(QString());
    if (compose_.forwarding())
        endForward();
    log_.clearLog();
    resetPortsIfOn();
    Q_EMIT focusCompose();
}

void Sender::addSentRow(const QString &user, const QString &text)
{
    // The recall tab and index are the ones beginSend remembered.
    history_.addRow(
        History::sentRow(now(), user, text, compose_.recallTab(), compose_.recallIndex()));
}

// --- Reply ---

void Sender::sendReply()
{
    Q_EMIT autoResponseOffRequested();
    Directory &directory = directory_;
    directory.refreshUser();
    // An empty reply sends nothing and leaves every slot's pending target in place.
    if (compose_.replyText().isEmpty()) {
        resetPortsIfOn();
        return;
    }

    QString target;
    // The first slot in scan order with a target wins, and only that slot is cleared. If the
    // recall window and popup3 both hold one, the recall window's is used and popup3's waits for
    // the next reply.
    for (const int window : kTargetScan) {
        PopupState &state = popupSlots_.state(window);
        if (!state.response.isEmpty()) {
            target = state.response;
            state.response.clear();
            break;
        }
    }

    QString identity;
    if (!target.isEmpty()) {
        identity = directory.lookupName(target);
        // An unknown target shows a box and keeps the reply text; ports are not reset.
        if (identity == Datagram::nobody) {
            boxes_.message(tr("User: %1 could not be found").arg(target));
            return;
        }
    } else if (tab_ == GroupsTab) {
        replyToGroup();
        return;
    } else if (tab_ != UsersTab) {
        log_.clearLog();
        return;
    } else if (allUsersChecked_) {
        target = QStringLiteral("ALL");
        identity = Datagram::everybody;
        setAllUsersChecked(false);
        // The reply text is rewrapped as a to-all body before it is sent and logged.
        compose_.setReplyText(Datagram::replyToAllBody(options_.displayName, compose_.replyText()));
    } else {
        target = currentUser_;
        // No user chosen either: there is nobody to send to.
        if (target.isEmpty()) {
            resetPortsIfOn();
            return;
        }
        identity = directory.lookupName(target);
    }

    const QString text = compose_.replyText();
    // Routine::Reply makes a failure clear only the reply text, leaving any draft in the compose
    // box.
    if (!transmit(Datagram::message(directory.ownIdentity(), identity, text), Routine::Reply))
        return;
    log_.addMessage(ActivityLog::MessageKind::To, Codec::upper(target), text);
    addRepliedRow(target);
    Q_EMIT statusText(tr("Message sent to %1").arg(target));
    compose_.clearReplyText();
    resetPortsIfOn();
}

bool Sender::replyToGroup()
{
    if (currentGroup_ < 0 || currentGroup_ >= groupList_.size()) {
        resetPortsIfOn();
        return false;
    }
    const Directory &directory = directory_;
    const QString name = groupName(currentGroup_);
    const QStringList members = groupMembers(groupNumber(currentGroup_));
    // Unlike Send, members missing from the directory are addressed all the same ("[---]").
    const QString text = compose_.replyText();
    for (const QString &member : members) {
        const QString identity = directory.lookupName(Codec::upper(member));
        // Each member is addressed even when lookupName finds no one; the first failure stops the
        // remaining members.
        if (!transmit(Datagram::message(directory.ownIdentity(), identity, text), Routine::Reply))
            return false;
    }
    log_.addMessage(ActivityLog::MessageKind::To, Codec::upper(name), text);
    addRepliedRow(name);
    compose_.clearReplyText();
    log_.clearLog();
    return true;
}

void Sender::addRepliedRow(const QString &target)
{
    // The row keeps the full conversation and the response as sent, and becomes the selected
    // history entry.
    history_.addRow(
        History::repliedRow(now(), target, compose_.replyConversation(), compose_.replyResponse()));
    history_.selectNewest();
}

// --- Message windows ---

void Sender::replyFromWindow(int index)
{
    if (index < 0 || index > PopupSlots::RecallWindow)
        return;
    PopupState &window = popupSlots_.state(index);
    // prepareReply cuts a response past the limit; only when the cut changed the text is the
    // window's box updated and the change emitted.
    const ReplyLogic::Reply reply = ReplyLogic::prepareReply(
        window.message, window.temp, options_.displayName, window.senderName);
    if (window.temp != reply.response) {
        window.temp = reply.response;
        Q_EMIT responseChanged(index);
    }
    compose_.prepareReply(reply.text, reply.conversation, reply.sentResponse);
    // Setting the window's target here is how sendReply finds it; a slot earlier in the scan order
    // that still holds a target would be taken first.
    window.response =
        ReplyLogic::replyTarget(window.senderName, window.broadcast, window.replyToAll);

    sendReply();

    // The recall window keeps its message for the main window's recall actions.
    popupSlots_.release(index, PopupSlots::Release::Answered);
    // The broadcast marker is cleared after the release, so the next message in this slot starts
    // without one.
    window.broadcast.clear();
    Q_EMIT hideWindow(index);
}

void Sender::forwardFromWindow(int index)
{
    if (index < 0 || index > PopupSlots::RecallWindow)
        return;
    PopupState &window = popupSlots_.state(index);
    setComposeText(ReplyLogic::forwardText(window.message, options_.displayName));
    // The caption is the sender's name in upper case; sendToAddressees later looks it up as the
    // forward's sender.
    compose_.startForward(Codec::upper(window.senderName));
    // Quick send stays off while forwarding; endForward turns it back on.
    Q_EMIT quickSendEnabledChanged(false);
    popupSlots_.release(index, PopupSlots::Release::Answered);
    Q_EMIT hideWindow(index);
    Q_EMIT showMainWindow();
}

bool Sender::quickResponse(int index, const QString &text, bool sendImmediately)
{
    if (index < 0 || index > PopupSlots::RecallWindow)
        return false;
    // The typed response is stored and announced even when it is not sent.
    popupSlots_.state(index).temp = text;
    Q_EMIT responseChanged(index);
    if (!sendImmediately)
        return false;
    replyFromWindow(index);
    return true;
}

QDateTime Sender::now() const
{
    return clock_.now();
}

// --- Quick-send buttons ---

bool Sender::quickSendAvailable(const ButtonSet &buttons, int i) const
{
    // Only slots 1..MainSlots can be available, and only while quick send is enabled and the
    // button is enabled.
    return i >= 1 && i <= ButtonSet::MainSlots && compose_.quickSendEnabled() &&
           buttons.style(i).enabled;
}

void Sender::pressQuickSend(const ButtonSet &buttons, int i)
{
    if (i < 1 || i > ButtonSet::MainSlots)
        return;
    // An emergency button ticks All users before its text is set, so sendMessage takes the
    // everybody route.
    if (buttons.style(i).look == ButtonSet::Look::Emergency)
        setAllUsersChecked(true);
    setComposeText(buttons.message(i));
    Q_EMIT focusCompose();
    if (buttons.sendImmediately(i))
        sendMessage();
}

bool Sender::functionKey(const ButtonSet &buttons, int i)
{
    // A function key needs recipients already chosen in the directory, even for an emergency
    // button that would tick All users itself.
    if (directory_.recipients().isEmpty() || !quickSendAvailable(buttons, i))
        return false;
    pressQuickSend(buttons, i);
    return true;
}
