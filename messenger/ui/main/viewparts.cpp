/*
 * Builds each view's Parts by picking references out of one SessionParts, so every view works on
 * the same session objects. It also connects the main window's button signals to the tray form's
 * menus. The brace lists fill each Parts struct by position, so their order must follow that
 * struct's member order. The tray reaches the windows through lambdas that hold references to the
 * main window and the host, so both must outlive the tray form.
 */
#include "viewparts.h"

#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/log/logwindow.h"

#include <QPointer>

namespace ViewParts
{
WindowHost::Parts windowHost(const SessionParts &parts)
{
    return {parts.popupSlots, parts.sender,        parts.buttons, parts.options, parts.history,
            parts.log,        parts.autoResponder, parts.boxes,   parts.session};
}

MainWindow::Parts mainWindow(const SessionParts &parts)
{
    return {parts.sender,  parts.directory, parts.popupSlots, parts.options,
            parts.buttons, parts.history,   parts.groups,     parts.autoResponder,
            parts.monitor, parts.boxes,     parts.session};
}

MessageWindow::Parts messageWindow(const SessionParts &parts)
{
    return {parts.popupSlots, parts.sender,  parts.buttons,
            parts.options,    parts.session, parts.boxes};
}

SettingsDialog::Parts settingsDialog(SettingsEditor &editor, const SessionParts &parts)
{
    return {editor, parts.directory, parts.session};
}

TrayWidget::Parts trayWidget(const SessionParts &parts, UpdateCheck &updates, MainWindow &main,
                             WindowHost &windows)
{
    // Each lambda captures by reference, so main and windows must stay alive for as long as the
    // tray form can call them; the history and log lambdas build those windows on their first
    // call.
    const TrayWindows trayWindows{
        main,
        [&main] { main.showNormalMain(); },
        [&windows] { return windows.historyShown(); },
        [&windows]() -> QWidget * { return windows.historyWindow(); },
        [&windows]() -> QWidget * { return windows.logWindow(); },
    };
    return {parts.options,   parts.autoResponder, parts.popupSlots, parts.history, parts.groups,
            parts.directory, parts.boxes,         parts.session,    updates,       trayWindows};
}

void connectTray(TrayWidget &tray, MainWindow &main)
{
    TrayMenus &menus = tray.menus();
    QObject::connect(&main, &MainWindow::toolsMenuRequested, &menus, &TrayMenus::popUpToolsMenu);
    QObject::connect(&main, &MainWindow::autoMenuRequested, &menus,
                     &TrayMenus::popUpAutoResponseMenu);
    // The menus object is the connection's context, so the connection ends when the menus are
    // destroyed.
    QObject::connect(&main, &MainWindow::configureGroupsRequested, &menus,
                     [&menus] { menus.triggerToolsItem(TrayMenus::ConfigureGroups); });
    QObject::connect(&main, &MainWindow::webSiteRequested, &menus, &TrayMenus::openWebSite);
    // Minimising to the tray only hides the main window while there is a tray to bring it
    // back from; otherwise it goes to the task bar. Once the tray form is gone the window
    // no longer asks it.
    main.hasTray = [trayForm = QPointer<TrayWidget>(&tray)] {
        return !trayForm || trayForm->trayShown();
    };
}
} // namespace ViewParts
