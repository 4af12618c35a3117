#pragma once
// The user directory and presence: who this copy has heard of (`knownUsers`), who is shown on
// the "Users" tab (`visibleUsers`), who the next message goes to (`recipients`), and the handling
// of the announce / reply / sign-off datagrams that keep them current.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

struct Options;

class Directory final : public QObject
{
    Q_OBJECT

public:
    // The options are the live ones of the run (displayName, showMeInList); they must outlive this.
    explicit Directory(Options &options, QObject *parent = nullptr);

    // The directory: identity + "=" + display name, both upper case, in order of first contact
    // or file order.
    const QStringList &knownUsers() const { return knownUsers_; }
    // Replaces the directory as a whole (the known-users file read, a desk's own list).
    void setKnownUsers(const QStringList &entries) { knownUsers_ = entries; }
    // The visible user list: display names in proper case, each at most once.
    const QStringList &visibleUsers() const { return visibleUsers_; }
    // The current recipients: selected `visibleUsers` entries, or one empty entry for a group.
    const QStringList &recipients() const { return recipients_; }
    // The own identity, "[" + computer + "\" + user + "]" in upper case.
    const QString &ownIdentity() const { return ownIdentity_; }
    // Speaks for another identity until the next refreshUser() (a second desk in one process).
    void setOwnIdentity(const QString &identity) { ownIdentity_ = identity; }

    Options &options() const { return options_; }

    // Takes the own identity from the environment again.
    void refreshUser();
    // Empties the visible user list (`visibleUsers`) and tells its views.
    void clearList() { setVisibleUsers({}); }
    // Replaces the visible user list and tells its views.
    void setVisibleUsers(const QStringList &names);
    // Broadcasts "***" + own identity + "=" + displayName (what the hidden refresh button does).
    void announce();
    // Broadcasts "-**" + own identity + "=" + displayName, once at exit.
    void signOff();

    // Handles one datagram starting with "***", "**-" or "-**". Returns false when it was
    // ignored as malformed: no "=", an identity that is not "[...]" (empty, unbracketed or a
    // reserved recipient), or a line break in the identity or name.
    bool handlePresence(const QString &datagram);

    // Display name (any case) to identity: the first entry whose name matches whole, without
    // regard to case; else "[ALL]" for "ALL", else "[---]".
    QString lookupName(const QString &name) const;
    // A group member line (16-character tag + identity) to the member's display name in upper
    // case, or "not found".
    QString lookupIdentity(const QString &memberLine) const;
    // The name shown for a received message: the name part of the first entry that contains
    // the sender identity anywhere, else the identity itself.
    QString displayNameOf(const QString &senderIdentity) const;

    // A click on the user list: `recipients` = the selected rows' entries in list order.
    // Rows outside the list are ignored.
    void selectUsers(QList<int> rows);
    // A click on the group list: `recipients` = one empty entry.
    void chooseGroup();

Q_SIGNALS:
    void visibleUsersChanged();
    // A datagram to broadcast.
    void send(const QString &datagram);
    void statusText(const QString &text);
    // An entry was added or renamed; the session writes the known-users file.
    void directoryGrew();

private:
    QString ownName() const;
    void addUser(const QString &identity, const QString &name);

    Options &options_;
    QStringList knownUsers_;
    QStringList visibleUsers_;
    QStringList recipients_;
    QString ownIdentity_;
    // True while `recipients` marks a chosen group rather than a selection in `visibleUsers`.
    bool groupChosen_ = false;
};
