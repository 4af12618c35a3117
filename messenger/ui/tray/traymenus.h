#pragma once
// The program's three pop-up menus: Tools (the main window's "Settings" button), the tray
// menu `closePopupsMenu` (the icon's context menu) and the automatic-response menu (the "Auto"
// button), with what each entry does. Each entry's objectName is its control name
// ("menutools0" ...), by which tests and the accessibility tree find it.
#include "messenger/settings/settingsfile.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class AutoResponder;
class Boxes;
class HelpBrowser;
struct Options;
class PopupSlots;
class QAction;
class QMenu;
class QUrl;
class Session;
class UpdateCheck;
class QWidget;

class TrayMenus final : public QObject
{
    Q_OBJECT
public:
    // Item counts of the three menus (`toolsAction`, `closeAllAction`, `autoResponseAction`).
    static constexpr int ToolsItems = 17;
    static constexpr int TrayItems = 3;
    static constexpr int AutoItems = 5;
    // The items that do something (index into `toolsAction`).
    enum ToolsItem {
        ChangeSettings = 0,
        FindOtherUsers = 2,
        ConfigureGroups = 4,
        CheckForUpdates = 6,
        ViewLogs = 8,
        OpenSavedFolder = 9,
        Help = 11,
        OnlineHelp = 12,
        RecallLast = 14,
        // The tray menu's "Close All POPups", shown here only while no tray shows the icon.
        CloseAllPopups = 15,
        // The network check's window, last so that the entries above keep their places.
        CheckNetwork = 16,
    };
    enum TrayItem { CloseAll = 0, RecallLastPopup = 1, AutoToggle = 2 };

    // The on-line help page: "/help" on the vendor's web host.
    static QString onlineHelpUrl();

    // What the entries act on; all must outlive the menus.
    struct Parts {
        const Options &options;       // the response texts, AUTORESPONSEALLOW
        AutoResponder &autoResponder; // the away mode
        PopupSlots &popupSlots;       // "Close All POPups"
        Boxes &boxes;                 // "Cannot find folder"
        Session &session;             // "Find Other Users"; options loaded and saved
        UpdateCheck &updates;         // "Check for Updates"
        HelpBrowser &help;            // "Help"
        // "View Logs": the log window, built the first time it is asked for.
        std::function<QWidget *()> logWindow;
    };
    explicit TrayMenus(const Parts &parts, QObject *parent = nullptr);
    ~TrayMenus() override;

    QMenu *toolsMenu() const { return toolsMenu_.get(); }
    QMenu *closePopupsMenu() const { return closePopupsMenu_.get(); }
    QMenu *autoResponseMenu() const { return autoResponseMenu_.get(); }
    QAction *toolsAction(int index) const;
    QAction *closeAllAction(int index) const;
    QAction *autoResponseAction(int index) const;
    void triggerToolsItem(int index);
    void triggerCloseItem(int index);
    void triggerAutoResponseItem(int index);
    UpdateCheck &updateCheck() const { return parts_.updates; }

    // --- What the main window's buttons ask for ---
    // The Tools menu ("Settings") and the automatic-response menu ("Auto") at a point.
    void popUpToolsMenu(const QPoint &globalPos);
    void popUpAutoResponseMenu(const QPoint &globalPos);
    // The vendor's web site (the title's web label).
    void openWebSite();

    // --- Where the menus meet the desktop (tests replace them) ---
    // Opens a folder or a web page; false when nothing could open it.
    std::function<bool(const QUrl &url)> openUrl;
    // True while a tray shows the program's icon, so that its menu can be reached; unset
    // means whenever the desktop has a tray.
    std::function<bool()> trayShown;
    // Runs the settings dialog modally.
    std::function<void()> changeSettings;
    // Runs the group editor modally.
    std::function<void()> configureGroups;
    // Shows the network check's window and runs a check.
    std::function<void()> checkNetwork;

private:
    void buildToolsMenu();
    void buildTrayMenu();
    void buildAutoResponseMenu();
    void wireSession();
    void applyOptions(const SettingsFile::LoadResult &result);
    void showAutoState();
    void showLogWindow();
    void openSavedFolder();

    Parts parts_;
    std::unique_ptr<QMenu> toolsMenu_;
    std::unique_ptr<QMenu> closePopupsMenu_;
    std::unique_ptr<QMenu> autoResponseMenu_;
};
