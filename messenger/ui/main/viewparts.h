#pragma once
// What each view of a run is handed from the session's parts: the one place where a view's
// Parts are put together, for main() and for the tests that build the views.
#include "messenger/app/sessionparts.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/windowhost.h"
#include "messenger/ui/message/messagewindow.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "messenger/ui/tray/traywidget.h"

class SettingsEditor;
class UpdateCheck;

namespace ViewParts
{
WindowHost::Parts windowHost(const SessionParts &parts);
MainWindow::Parts mainWindow(const SessionParts &parts);
MessageWindow::Parts messageWindow(const SessionParts &parts);
SettingsDialog::Parts settingsDialog(SettingsEditor &editor, const SessionParts &parts);
TrayWidget::Parts trayWidget(const SessionParts &parts, UpdateCheck &updates, MainWindow &main,
                             WindowHost &windows);
// The main window's buttons open the tray form's menus, and minimising goes to the tray
// only while it shows the icon.
void connectTray(TrayWidget &tray, MainWindow &main);
} // namespace ViewParts
