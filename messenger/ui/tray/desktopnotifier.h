#pragma once
// Tells the desktop of a message window that came up without the keyboard: a notification
// through the freedesktop notification service on the session bus, which desktops show and
// screen readers read aloud, so that a person working in another window (of this program or
// another) hears that a message is waiting. `notifications=false` in the [desktop] section of
// vtmessenger.conf in the program folder turns it off, and a copy without boxes
// (VTMESSENGER_NO_BOXES) sends none. Without a session bus or a service nothing happens.
#include <QObject>
#include <QString>

class DesktopNotifier final : public QObject
{
    Q_OBJECT
public:
    explicit DesktopNotifier(const QString &folder, QObject *parent = nullptr);

    // What vtmessenger.conf says, read afresh each time.
    bool enabled() const;

    // One notification: `summary` as its title, `body` as plain text (the service may read
    // markup; the text from the network is escaped).
    void notify(const QString &summary, const QString &body);

private:
    QString folder_;
};
