#include "traywidget.h"

#include "messenger/app/session.h"
#include "messenger/ui/groups/groupeditor.h"
#include "messenger/ui/main/mainwindow.h"

#include <QMenu>

TrayWidget::TrayWidget(const Parts &parts, QObject *parent)
    : QObject(parent), main_(parts.main), help_(parts.session.folder()),
      icon_({parts.autoResponder, parts.popupSlots, parts.history, parts.boxes, parts.session,
             parts.main, parts.windows}),
      menus_({parts.options, parts.autoResponder, parts.popupSlots, parts.boxes, parts.session,
              parts.updates, help_, parts.main, parts.windows}),
      sound_(parts.options, parts.session)
{
    setObjectName(QStringLiteral("menuform"));
    menus_.trayShown = [this] { return !icon_.removed() && icon_.trayAvailable(); };
    icon_.icon()->setContextMenu(menus_.closePopupsMenu());
    menus_.configureGroups = [parts] {
        GroupEditor editor(parts.groups, parts.directory, parts.boxes, parts.session, &parts.main);
        editor.exec();
    };
    // Minimising to the tray only hides the main window while there is a tray to bring it
    // back from; otherwise it goes to the task bar.
    main_.hasTray = [this] { return !icon_.removed() && icon_.trayAvailable(); };
}

TrayWidget::~TrayWidget()
{
    main_.hasTray = {};
    icon_.removeIcon();
}
