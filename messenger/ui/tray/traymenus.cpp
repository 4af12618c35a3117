/*
 * Builds and keeps three menus: Tools, the tray menu (Close All POPups, recall, the auto respond
 * toggle) and Autorespond. Each entry stores its index as data and in its object name, and a
 * menu's triggered signal passes that index to triggerToolsItem, triggerCloseItem or
 * triggerAutoResponseItem. The constructor builds all three before showAutoState, which writes
 * into two of them, then wires the session signals that keep enabled states, captions and check
 * marks current. Callbacks the owner supplies (openUrl, changeSettings, checkNetwork,
 * configureGroups, trayShown) are checked before each use.
 */
#include "traymenus.h"

#include "common/messagesfolder.h"
#include "messenger/app/session.h"
#include "messenger/app/updatecheck.h"
#include "messenger/messaging/autoresponder.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/net/boxes.h"
#include "messenger/settings/options.h"
#include "messenger/ui/tray/helpbrowser.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QWidget>

namespace
{
// A menu caption shows an ampersand as typed instead of taking it as a shortcut marker.
QString menuText(QString text)
{
    // Each ampersand is doubled: "R&D" becomes "R&&D", which the menu shows as "R&D" with no
    // shortcut.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QAction *addItem(QMenu *menu, const QString &name, int index, const QString &caption)
{
    auto *action = menu->addAction(caption);
    // For example name "menutools" and index 4 give the object name "menutools4", and the data 4
    // is what the triggered handlers switch on.
    action->setObjectName(name + QString::number(index));
    action->setData(index);
    return action;
}

QAction *addSeparator(QMenu *menu, const QString &name, int index)
{
    // Separators get a name and index too, because actionAt looks entries up by position: each
    // menu must add its entries in the order of their indexes, separators included.
    QAction *action = menu->addSeparator();
    action->setObjectName(name + QString::number(index));
    action->setData(index);
    return action;
}

QAction *actionAt(const QMenu *menu, int index)
{
    const auto actions = menu->actions();
    // An index out of range gives nullptr; the callers here call through the result at once, so
    // each index they use must exist in its menu.
    return index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
}
} // namespace

QString TrayMenus::onlineHelpUrl()
{
    // The messenger never sends anything there, it only opens it.
    return UpdateCheck::vendorHost() + QStringLiteral("/help");
}

TrayMenus::TrayMenus(const Parts &parts, QObject *parent) : QObject(parent), parts_(parts)
{
    // The default opens the address with the desktop; its bool result is what openSavedFolder uses
    // to decide whether to report failure.
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    connect(&parts_.updates, &UpdateCheck::openUrlRequested, this, [this](const QUrl &url) {
        if (openUrl)
            openUrl(url);
    });
    // Override cursors stack, so each busy true must be matched by one busy false for the normal
    // cursor to come back.
    connect(&parts_.updates, &UpdateCheck::busyChanged, this, [](bool busy) {
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    });
    // The tray and Autorespond menus must exist before showAutoState, which sets check marks in
    // one and the toggle text in the other; the Tools menu reads the tray menu only when it is
    // about to show.
    buildToolsMenu();
    buildTrayMenu();
    buildAutoResponseMenu();
    showAutoState();
    wireSession();
}

TrayMenus::~TrayMenus() = default;

void TrayMenus::buildToolsMenu()
{
    toolsMenu_ = std::make_unique<QMenu>(tr("Tools"));
    toolsMenu_->setObjectName(QStringLiteral("toolsmenu"));
    toolsMenu_->setAccessibleName(toolsMenu_->title());
    const QString tools = QStringLiteral("menutools");
    QMenu *t = toolsMenu_.get();
    addItem(t, tools, 0, tr("Change Settings"));
    // Hidden separators and items still occupy their positions, so the indexes after them keep
    // matching actionAt.
    addSeparator(t, tools, 1)->setVisible(false);
    addItem(t, tools, 2, tr("Find Other Users"));
    addSeparator(t, tools, 3);
    addItem(t, tools, 4, tr("Configure Groups"));
    addSeparator(t, tools, 5);
    addItem(t, tools, 6, tr("Check for Updates"));
    addSeparator(t, tools, 7);
    addItem(t, tools, 8, tr("View Logs"));
    addItem(t, tools, 9, tr("Open saved msgs folder"));
    addSeparator(t, tools, 10);
    addItem(t, tools, 11, tr("Help"));
    addItem(t, tools, 12, tr("On-line Help"));
    addSeparator(t, tools, 13)->setVisible(false);
    // Kept hidden and disabled so index 14 stays taken and the entries after it keep their
    // positions.
    QAction *recall = addItem(t, tools, 14, tr("Recall last POP up"));
    recall->setVisible(false);
    recall->setEnabled(false);
    // Without a tray its menu cannot be reached: what it offers comes into this one.
    QAction *closeAllHere = addItem(t, tools, CloseAllPopups, tr("Close All POPups"));
    closeAllHere->setEnabled(false);
    // Only a first guess; aboutToShow below sets visibility and enabled state again each time the
    // menu opens.
    closeAllHere->setVisible(!QSystemTrayIcon::isSystemTrayAvailable());
    addItem(t, tools, CheckNetwork, tr("Check Network..."));
    connect(t, &QMenu::aboutToShow, this, [this, closeAllHere] {
        // A set trayShown callback decides whether the tray is in use; otherwise Qt's tray query
        // does. The entry copies the tray menu's Close All state so both are enabled alike.
        const bool shown = trayShown ? trayShown() : QSystemTrayIcon::isSystemTrayAvailable();
        closeAllHere->setVisible(!shown);
        closeAllHere->setEnabled(closeAllAction(CloseAll)->isEnabled());
    });
    connect(t, &QMenu::triggered, this,
            [this](QAction *action) { triggerToolsItem(action->data().toInt()); });
}

void TrayMenus::buildTrayMenu()
{
    // The tray menu has no caption on screen; its title is what a screen reader announces.
    closePopupsMenu_ = std::make_unique<QMenu>(QStringLiteral("Vantrell Messenger"));
    closePopupsMenu_->setObjectName(QStringLiteral("closepopups"));
    closePopupsMenu_->setAccessibleName(closePopupsMenu_->title());
    const QString tray = QStringLiteral("closeall");
    QMenu *c = closePopupsMenu_.get();
    // Close All starts disabled and follows PopupSlots::closeAllEnabledChanged from then on.
    addItem(c, tray, 0, tr("Close All POPups"))->setEnabled(false);
    addItem(c, tray, 1, tr("Recall last POP up"))->setEnabled(false);
    QAction *toggle = addItem(c, tray, 2, tr("Enable Auto Respond"));
    // The toggle is hidden; its enabled state follows autoResponseAllowed whenever settings are
    // saved or applied.
    toggle->setVisible(false);
    toggle->setEnabled(false);
    connect(c, &QMenu::triggered, this,
            [this](QAction *action) { triggerCloseItem(action->data().toInt()); });
}

void TrayMenus::buildAutoResponseMenu()
{
    autoResponseMenu_ = std::make_unique<QMenu>(tr("Autorespond"));
    autoResponseMenu_->setObjectName(QStringLiteral("autores"));
    autoResponseMenu_->setAccessibleName(autoResponseMenu_->title());
    const QString autoResponses = QStringLiteral("armenu");
    QMenu *a = autoResponseMenu_.get();
    // Entries 0 up to OffEntry - 1 take the option texts; an empty text hides its entry but keeps
    // its position, and the off entry comes last at index OffEntry.
    for (int i = 0; i < AutoResponder::OffEntry; ++i) {
        QAction *entry = addItem(a, autoResponses, i, menuText(parts_.options.autoResponses[i]));
        entry->setCheckable(true);
        entry->setVisible(!parts_.options.autoResponses[i].isEmpty());
    }
    addItem(a, autoResponses, AutoResponder::OffEntry, tr("Auto Respond Off"))->setCheckable(true);
    connect(a, &QMenu::triggered, this,
            [this](QAction *action) { triggerAutoResponseItem(action->data().toInt()); });
}

void TrayMenus::wireSession()
{
    connect(&parts_.popupSlots, &PopupSlots::closeAllEnabledChanged, this,
            [this](bool enabled) { closeAllAction(CloseAll)->setEnabled(enabled); });
    connect(&parts_.autoResponder, &AutoResponder::displayChanged, this, &TrayMenus::showAutoState);
    connect(&parts_.session, &Session::optionsApplied, this, &TrayMenus::applyOptions);
    // On each save the toggle's enabled state is read again from the options.
    connect(&parts_.session, &Session::settingsSaved, this,
            [this] { closeAllAction(AutoToggle)->setEnabled(parts_.options.autoResponseAllowed); });
}

void TrayMenus::popUpToolsMenu(const QPoint &globalPos)
{
    toolsMenu_->popup(globalPos);
}

void TrayMenus::popUpAutoResponseMenu(const QPoint &globalPos)
{
    autoResponseMenu_->popup(globalPos);
}

void TrayMenus::openWebSite()
{
    if (openUrl)
        openUrl(QUrl(UpdateCheck::vendorHost()));
}

QAction *TrayMenus::toolsAction(int index) const
{
    return actionAt(toolsMenu_.get(), index);
}

QAction *TrayMenus::closeAllAction(int index) const
{
    return actionAt(closePopupsMenu_.get(), index);
}

QAction *TrayMenus::autoResponseAction(int index) const
{
    return actionAt(autoResponseMenu_.get(), index);
}

void TrayMenus::applyOptions(const SettingsFile::LoadResult &result)
{
    for (int i = 0; i < AutoResponder::OffEntry; ++i) {
        // result.responseMenu is indexed like the menu entries, so entry i takes caption and
        // visibility from slot i.
        autoResponseAction(i)->setText(menuText(result.responseMenu[i].caption));
        autoResponseAction(i)->setVisible(result.responseMenu[i].visible);
    }
    // Only when this load changed the allow flag are the toggle and the current mode rechecked.
    if (result.autoResponseAllowApplied) {
        closeAllAction(AutoToggle)->setEnabled(parts_.options.autoResponseAllowed);
        // The check mark follows the mode, so the menu never says off while messages are
        // still answered; a mode that is no longer allowed goes off.
        if (parts_.autoResponder.isAway() && !parts_.options.autoResponseAllowed)
            parts_.autoResponder.switchOff();
    }
    showAutoState();
}

void TrayMenus::showAutoState()
{
    // Exactly the entry at checkedEntry is ticked; an index outside 0 to AutoItems - 1 leaves
    // every entry unticked.
    const int checked = parts_.autoResponder.checkedEntry();
    for (int i = 0; i < AutoItems; ++i)
        autoResponseAction(i)->setChecked(i == checked);
    // The toggle caption comes from the responder, so it follows the current mode.
    closeAllAction(AutoToggle)->setText(parts_.autoResponder.toggleText());
}

void TrayMenus::triggerToolsItem(int index)
{
    switch (index) {
    case CloseAllPopups:
        // The Tools copy of Close All does exactly what the tray entry does.
        triggerCloseItem(CloseAll);
        break;
    case ChangeSettings:
        if (changeSettings)
            changeSettings();
        break;
    case FindOtherUsers:
        parts_.session.findOtherUsers();
        break;
    case CheckNetwork:
        if (checkNetwork)
            checkNetwork();
        break;
    case ConfigureGroups:
        if (configureGroups)
            configureGroups();
        break;
    case CheckForUpdates:
        parts_.updates.checkForUpdates();
        break;
    case ViewLogs:
        showLogWindow();
        break;
    case OpenSavedFolder:
        openSavedFolder();
        break;
    case Help:
        // Over the window the menu was opened from (none from the tray icon).
        parts_.help.show(QApplication::activeWindow());
        break;
    case OnlineHelp:
        if (openUrl)
            openUrl(QUrl(onlineHelpUrl()));
        break;
    default:
        break;
    }
}

void TrayMenus::triggerCloseItem(int index)
{
    if (index == CloseAll) {
        parts_.popupSlots.dismissAll();
    } else if (index == AutoToggle && parts_.options.autoResponseAllowed) {
        triggerAutoResponseItem(parts_.autoResponder.isAway() ? AutoResponder::OffEntry : 0);
    }
}

void TrayMenus::triggerAutoResponseItem(int index)
{
    // Indexes outside 0 to OffEntry switch nothing, yet the marks are still redrawn from the
    // current mode.
    if (index == AutoResponder::OffEntry)
        parts_.autoResponder.switchOff();
    else if (index >= 0 && index < AutoResponder::OffEntry)
        parts_.autoResponder.switchOn(index);
    // A choice that could not switch (an empty text, not allowed) leaves the mark where the
    // mode is; QAction has already toggled the clicked entry.
    showAutoState();
}

void TrayMenus::showLogWindow()
{
    // The log window comes from the owner's callback each time; showNormal also brings it back
    // from a minimised state.
    QWidget *log = parts_.logWindow();
    log->showNormal();
    log->raise();
    log->activateWindow();
}

void TrayMenus::openSavedFolder()
{
    const QString folder = MessagesFolder::path();
    // The folder is made first; a failed mkpath, no openUrl, or a refused open all end in the
    // message. The absolute path gives openUrl a full file URL even when the folder path is
    // relative.
    const bool opened = QDir().mkpath(folder) && openUrl &&
                        openUrl(QUrl::fromLocalFile(QDir(folder).absolutePath()));
    if (!opened)
        parts_.boxes.message(tr("Cannot find folder"));
}
