#include "viewparts.h"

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
    return {parts.popupSlots, parts.sender, parts.buttons, parts.options, parts.session};
}

SettingsDialog::Parts settingsDialog(SettingsEditor &editor, const SessionParts &parts)
{
    return {editor, parts.directory, parts.session};
}

TrayWidget::Parts trayWidget(const SessionParts &parts, UpdateCheck &updates, MainWindow &main,
                             WindowHost &windows)
{
    return {parts.options,   parts.autoResponder, parts.popupSlots, parts.history, parts.groups,
            parts.directory, parts.boxes,         parts.session,    updates,       main,
            windows};
}
} // namespace ViewParts
