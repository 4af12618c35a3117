#pragma once
// The notification-area icon: its three looks (idle, message, away) as the state changes,
// and what a click on it restores. Where the desktop has no tray nothing is shown and the
// program runs all the same; the main window then minimises to the task bar.
#include "messenger/messaging/autoresponder.h"
#include "messenger/ui/tray/traywindows.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

#include <memory>

class Boxes;
class History;
class PopupSlots;
class Session;

class TrayIcon final : public QObject
{
    Q_OBJECT
public:
    using Look = AutoResponder::TrayLook;

    static const QString tip;     // "Vantrell Messenger"
    static const QString awayTip; // "QM AWAY"

    // What the icon follows and restores; all must outlive it.
    struct Parts {
        const AutoResponder &autoResponder; // the look for each event
        const PopupSlots &popupSlots;       // the count of open message windows
        History &history;                   // whether the history window comes back
        Boxes &boxes;                       // "still starting"
        const Session &session;             // the start-up's progress, "/m"
        TrayWindows windows;                // the main and the history window
    };
    explicit TrayIcon(const Parts &parts, QObject *parent = nullptr);
    ~TrayIcon() override;

    // Puts the icon into the tray with the idle look (start-up, and again when the tray
    // comes back). Without a tray nothing is shown, and nothing is reported.
    void addIcon();
    // Shows one of the three looks: message, idle or away.
    void setLook(Look look);
    Look look() const { return look_; }
    QSystemTrayIcon *icon() const { return icon_.get(); }
    // The picture of a look.
    static QIcon lookIcon(Look look);
    // True while the desktop has a tray to put the icon in.
    bool trayAvailable() const;
    // The tray came back (the desktop's panel restarted): the icon again with the idle look,
    // then the away look when away, then the message look while a message window is open.
    // Qt re-docks the icon by itself and the look always follows the state, so the program
    // needs no call of its own; this puts the look right where the icon was lost with it.
    void trayRestarted();
    // Removes the icon; every end of the program runs it. Nothing shows it again.
    void removeIcon();
    bool removed() const { return unloaded_; }

    // --- What the icon's mouse messages do ---
    // Left button (513): the main window in its normal state, and a history window that was
    // hidden with it comes back.
    void leftClick();
    // Double click (515): the main window in its normal state.
    void doubleClick();

private:
    void activated(QSystemTrayIcon::ActivationReason reason);

    Parts parts_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    Look look_ = Look::Idle;
    bool unloaded_ = false;
};
