/*
 * Builds the parts in declaration order, so the help browser exists before the menus take a
 * reference to it. The menus are then tied to the icon and given the group editor.
 */
#include "traywidget.h"

#include "messenger/app/session.h"
#include "messenger/ui/groups/groupeditor.h"

#include <QMenu>

TrayWidget::TrayWidget(const Parts &parts, QObject *parent)
    : QObject(parent), help_(parts.session.folder()),
      icon_({parts.autoResponder, parts.popupSlots, parts.history, parts.boxes, parts.session,
             parts.windows}),
      menus_({parts.options, parts.autoResponder, parts.popupSlots, parts.boxes, parts.session,
              parts.updates, help_, parts.windows.logWindow}),
      sound_(parts.options, parts.session)
{
    setObjectName(QStringLiteral("menuform"));
    // The menus ask whether a tray shows the icon: only if the icon was not removed and the
    // desktop has a tray.
    menus_.trayShown = [this] { return trayShown(); };
    icon_.icon()->setContextMenu(menus_.closePopupsMenu());
    // Copies `parts` so its references outlive the constructor, and builds a fresh modal editor
    // over the main window each time.
    menus_.configureGroups = [parts] {
        GroupEditor editor(parts.groups, parts.directory, parts.boxes, parts.session,
                           &parts.windows.main);
        editor.exec();
    };
}

TrayWidget::~TrayWidget()
{
    icon_.removeIcon();
}
