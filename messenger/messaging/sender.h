#pragma once
// Composing, sending and replying: the main window's compose box and recipient choice, the
// main send routine (`sendMessage`), the reply routine (`sendReply`) and the message
// windows' Send, Forward and quick responses that feed them. The views observe the signals.
#include "common/clock.h"
#include "messenger/messaging/compose.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class ActivityLog;
class Boxes;
class ButtonSet;
class Directory;
class History;
struct HistoryRow;
class Outbox;
class PopupSlots;
struct Options;
struct SocketError;

// One recipient named by identity: the name the log, the history and the status line show, and
// the identity the datagram goes to.
struct Addressee {
    QString name;
    QString identity;
    bool operator==(const Addressee &other) const
    {
        return name == other.name && identity == other.identity;
    }
};

class Sender final : public QObject
{
    Q_OBJECT
public:
    // The recipient tabs of the main window.
    enum Tab { UsersTab = 0, GroupsTab = 1 };

    // `away` is the session's away flag (a send switches it off through
    // autoResponseOffRequested).
    Sender(Outbox &outbox, Boxes &boxes, Directory &directory, const Options &options,
           const bool &away, PopupSlots &popupSlots, ActivityLog &log, History &history,
           Clock clock = {}, QObject *parent = nullptr);

    // The user list changed: selections of users no longer listed are dropped.
    void usersChanged() { pruneSelection(); }

    // --- What is being composed ---
    // The operations below keep it and tell the views; the reply routine's callers prepare
    // their reply in it (`Compose::prepareReply`) before `sendReply`.
    const Compose &compose() const { return compose_; }
    Compose &compose() { return compose_; }

    // --- Recipient choice ---
    int tab() const { return tab_; }
    void setTab(int tab) { tab_ = tab; }
    bool allUsersChecked() const { return allUsersChecked_; }
    // "Send to All Users": while ticked the user list is disabled.
    void setAllUsersChecked(bool ticked);
    // A click on the user list: the selected rows and the current row of `visibleUsers`.
    void setUserSelection(const QList<int> &rows, int currentRow);
    // The user list's current row, or -1 (also after the list was emptied).
    int currentUserRow() const;
    QString currentUser() const { return currentUser_; }
    // The selected user-list entries.
    QStringList selectedUsers() const { return selectedUsers_; }

    // The group list (`groupNames`): entries "name" + 30 blanks + the group's digit, set by
    // whoever owns the groups, with the member names of a group number.
    const QStringList &groupList() const { return groupList_; }
    void setGroupList(const QStringList &entries) { groupList_ = entries; }
    QStringList groupMembers(int groupNumber) const;
    void setGroupMembers(std::function<QStringList(int groupNumber)> members)
    {
        groupMembers_ = std::move(members);
    }
    // A click on the group list; -1 for none.
    void chooseGroup(int row);
    int currentGroup() const { return currentGroup_; }
    // Who files dropped on the compose box go to: on the Users tab the selected users, on
    // the Groups tab the chosen group's members. Nobody while "Send to All Users" is ticked:
    // a file is offered desk by desk, never broadcast to the whole office.
    QStringList fileRecipients() const;
    // Where the recall of a sent history row puts the main window's selection.
    struct Recall {
        int tab = UsersTab;
        QString user;   // on the Users tab: the name to select
        int group = -1; // on the Groups tab: the group to choose again; -1 when it is gone
    };
    // "Compose" on a sent history row: its text goes into the compose box, and the answer
    // says which tab and which user or group the view selects before it calls chooseGroup.
    Recall recallSent(const HistoryRow &entry);

    // --- Compose box ---
    // The person changed the compose box: switches automatic response off when on, shows
    // or hides the length notice. Lone LF line breaks are stored as CR LF.
    void composeChanged(const QString &text);
    // The program puts a text into the compose box (quick-send, forward, emptying); the same
    // rules as a change, and the view is told.
    void setComposeText(const QString &text);
    // Enter was pressed in the compose box. True when it sent: the view then must not insert
    // the line break. Never sends while no recipient is chosen; an Enter that would have sent
    // then reports `noRecipientChosen`.
    bool enterPressed(Qt::KeyboardModifiers modifiers);
    // The status line's word for an Enter that sent nothing because nobody is chosen.
    static QString noRecipientText();
    // The Enter rule of both text boxes: with "Press ENTER to Send" on, everything but
    // exactly Ctrl sends; with it off, exactly Ctrl sends. Keypad and Meta do not count.
    static bool enterSends(bool enterToSend, Qt::KeyboardModifiers modifiers);

    // --- Routines ---
    // "Send": the compose text to the chosen users, everybody or a group.
    void sendMessage();
    // "Send" on the Users tab to recipients whose identities are known already (a script names
    // them): each datagram goes to exactly that identity, never to whoever else shows the
    // same display name. Otherwise the same routine as sendMessage().
    void sendMessageTo(const QList<Addressee> &addressees);
    // The reply routine: the prepared reply text to the first pending window reply target, or
    // to the main window's choice when no window has one.
    void sendReply();
    // "Clear": ends a forward and empties the compose box.
    void clear();

    // --- Quick-send buttons 1..12 of `buttons` ---
    // Whether button i can be pressed: it has a caption and no forward is being composed.
    bool quickSendAvailable(const ButtonSet &buttons, int i) const;
    // `pressQuickSend`: an EMERGENCY button ticks "Send to All Users"; the button's text goes into
    // the compose box (the view is asked for focus), and a send-now button sends at once.
    void pressQuickSend(const ButtonSet &buttons, int i);
    // F1..F12 in the compose box press their button, but only while a recipient is chosen
    // and the button can be pressed. True when it was pressed.
    bool functionKey(const ButtonSet &buttons, int i);

    // --- Message windows (index 0..9, or the recall window 10) ---
    // Send: builds the reply from the window's conversation and response, sends it, then frees
    // the slot (a numbered window) and asks the view to hide the window.
    void replyFromWindow(int index);
    // Forward: the conversation goes into the compose box as a forward of its first sender.
    void forwardFromWindow(int index);
    // A quick response: fills the response box; sends at once when `sendImmediately`.
    // True when it sent (the window is then hidden).
    bool quickResponse(int index, const QString &text, bool sendImmediately);

Q_SIGNALS:
    void composeTextChanged(const QString &text);
    // The notice label's text; hidden when empty.
    void noticeChanged(const QString &text);
    void focusCompose();
    // Quick-send buttons 1..12 with a caption are enabled when true, all disabled when false.
    void quickSendEnabledChanged(bool enabled);
    // "Send to All Users" ticked or not (the user list is enabled when it is not).
    void checkallusersChanged(bool ticked);
    // The main window's "History" button is made visible and enabled.
    void showHistoryButton();
    // The main window is shown in its normal state (a send error, a forward).
    void showMainWindow();
    // The status line's text.
    void statusText(const QString &text);
    // Enter would have sent but no user or group is chosen (a hint for the status line).
    void noRecipientChosen();
    // Any own sending activity ends the automatic response.
    void autoResponseOffRequested();
    // RESETPORTS is on and a transmission is over (or the network is gone): "Reset Port".
    void resetPortsRequested();
    // A message window hides (after Send or Forward).
    void hideWindow(int index);
    // The program changed a window's response box (a cut or a quick response).
    void responseChanged(int index);

private:
    enum class Routine { Send, Reply };

    // The compose-change rules: automatic response off, the length notice.
    void applyComposeRules();
    // Runs the datagram through the session; on failure handles the error and returns false.
    bool transmit(const QString &datagram, Routine routine);
    void handleSendError(const SocketError &error, Routine routine);
    void resetPortsIfOn();
    void endForward();
    void sendToGroup();
    void sendToEverybody();
    void sendToUsers();
    // The common start of both send routines; false when there is no text to send.
    bool beginSend();
    void sendToAddressees(const QList<Addressee> &addressees);
    bool replyToGroup();
    void addSentRow(const QString &user, const QString &text);
    void addRepliedRow(const QString &target);
    QString groupName(int row) const;
    int groupNumber(int row) const;
    void pruneSelection();

    QDateTime now() const;

    Outbox &outbox_;
    Boxes &boxes_;
    Directory &directory_;
    const Options &options_;
    const bool &away_;
    PopupSlots &popupSlots_;
    ActivityLog &log_;
    History &history_;
    Clock clock_;
    Compose compose_;
    int tab_ = UsersTab;
    bool allUsersChecked_ = false;
    QStringList selectedUsers_; // the selected `visibleUsers` entries
    QString currentUser_;       // the user list's current entry
    int currentGroup_ = -1;
    QStringList groupList_;
    std::function<QStringList(int groupNumber)> groupMembers_;
};
