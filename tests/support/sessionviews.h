/*
 * Builds each view's Parts from one session, so that test windows get the same collaborators that
 * main() hands them. Each function only gathers objects from the session, plus any the caller
 * passes in, into a brace list. The order of each list follows the order its Parts type expects,
 * so a change to a Parts type means a matching change here.
 */
#pragma once
// The parts of a session that each view is handed, as main() hands them: the view tests,
// the office copies and the screenshots build their windows with these.
#include "messenger/app/messenger.h"
#include "messenger/app/settingseditor.h"
#include "messenger/app/updatecheck.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/main/windowhost.h"
#include "messenger/ui/message/messagewindow.h"
#include "messenger/ui/settings/settingsdialog.h"
#include "messenger/ui/tray/traywidget.h"

namespace SessionViews
{
inline WindowHost::Parts windowParts(Messenger &s)
{
    return {s.popupSlots(),    s.sender(),  s.buttons(),
            s.options(),       s.history(), s.log(),
            s.autoResponder(), s.boxes(),   s};
}

// The main window takes more of the session than any other view, including the groups and the
// monitor.
inline MainWindow::Parts mainParts(Messenger &s)
{
    return {s.sender(),
            s.directory(),
            s.popupSlots(),
            s.options(),
            s.buttons(),
            s.history(),
            s.groups(),
            s.autoResponder(),
            s.monitor(),
            s.boxes(),
            s};
}

inline MessageWindow::Parts messageParts(Messenger &s)
{
    return {s.popupSlots(), s.sender(), s.buttons(), s.options(), s};
}

// The settings editor is built by the caller on the same session before this is called.
inline SettingsDialog::Parts settingsParts(SettingsEditor &editor, Messenger &s)
{
    return {editor, s.directory(), s};
}

// The update check, the main window and the window host come from the caller, so they must exist
// before the tray's parts are gathered.
inline TrayWidget::Parts trayParts(Messenger &s, UpdateCheck &updates, MainWindow &main,
                                   WindowHost &windows)
{
    return {s.options(),    s.autoResponder(),
            s.popupSlots(), s.history(),
            s.groups(),     s.directory(),
            s.boxes(),      s,
            updates,        main,
            windows};
}
} // namespace SessionViews
