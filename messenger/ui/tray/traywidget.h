#pragma once
// The tray form: puts the notification-area icon, the three pop-up menus, the
// notification sound and the help window together. It is never shown itself; each of its
// parts has one job (TrayIcon, TrayMenus, NotificationSound, HelpBrowser). The windows it
// restores and opens come as TrayWindows; the main window's buttons reach its menus through
// whoever builds both (ViewParts::connectTray).
#include "messenger/ui/tray/helpbrowser.h"
#include "messenger/ui/tray/notificationsound.h"
#include "messenger/ui/tray/trayicon.h"
#include "messenger/ui/tray/traymenus.h"
#include "messenger/ui/tray/traywindows.h"

#include <QObject>

class AutoResponder;
class Boxes;
class Directory;
class Groups;
class History;
struct Options;
class PopupSlots;
class Session;
class UpdateCheck;

class TrayWidget final : public QObject
{
    Q_OBJECT
public:
    // What the tray's parts follow and act on; all must outlive the tray form.
    struct Parts {
        const Options &options;
        AutoResponder &autoResponder;
        PopupSlots &popupSlots;
        History &history;
        Groups &groups;
        const Directory &directory;
        Boxes &boxes;
        Session &session;
        UpdateCheck &updates;
        TrayWindows windows;
    };
    explicit TrayWidget(const Parts &parts, QObject *parent = nullptr);
    ~TrayWidget() override;

    TrayIcon &trayIcon() { return icon_; }
    TrayMenus &menus() { return menus_; }
    NotificationSound &sound() { return sound_; }
    HelpBrowser &help() { return help_; }

    // A tray shows the program's icon, so a window minimised to it can come back from it.
    bool trayShown() const { return !icon_.removed() && icon_.trayAvailable(); }

private:
    HelpBrowser help_;
    TrayIcon icon_;
    TrayMenus menus_;
    NotificationSound sound_;
};
