#include "traywidget.h"

#include "common/messagesfolder.h"
#include "common/product.h"
#include "common/settingskeys.h"
#include "common/shippeddata.h"
#include "common/text.h"
#include "messenger/app/messenger.h"
#include "messenger/app/updatecheck.h"
#include "messenger/messaging/savedmessage.h"
#include "messenger/ui/groups/groupeditor.h"
#include "messenger/ui/history/historywindow.h"
#include "messenger/ui/log/logwindow.h"
#include "messenger/ui/main/mainwindow.h"
#include "messenger/ui/settings/settingsdialog.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QTextBrowser>
#include <QUrl>

#include <QLibrary>

// Resources of a static library are registered by hand, from the global namespace.
static void initTrayResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(resources);
        done = true;
    }
}

namespace
{
const QString kDefaultSound = QStringLiteral("tovik.wav");
const QString kHelpFile = QStringLiteral("QMhelp.html");

// A menu caption shows an ampersand as typed instead of taking it as a shortcut marker.
QString menuText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
} // namespace

const QString TrayWidget::tip = Product::caption;
const QString TrayWidget::awayTip = QStringLiteral("QM AWAY");
QString TrayWidget::onlineHelpUrl()
{
    // The messenger never sends anything there, it only opens it.
    return UpdateCheck::vendorHost() + QStringLiteral("/help");
}

TrayWidget::TrayWidget(Messenger &session, MainWindow &main, QObject *parent)
    : QObject(parent), session_(session), main_(main), icon_(std::make_unique<QSystemTrayIcon>())
{
    initTrayResources();
    setObjectName(QStringLiteral("menuform"));
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    playFile = [this](const QString &path) { play(path); };
    changeSettings = [this] { SettingsDialog::changeSettings(session_, &main_); };
    updates_ = std::make_unique<UpdateCheck>(session_);
    updates_->openUrl = [this](const QUrl &url) { return openUrl && openUrl(url); };
    updates_->busyPointer = [](bool busy) {
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    };

    buildMenus();
    icon_->setContextMenu(closepopups_.get());
    setLook(Look::Idle);
    connect(icon_.get(), &QSystemTrayIcon::activated, this, &TrayWidget::activated);
    wireSession();

    // Minimising to the tray only hides the main window while there is a tray to bring it
    // back from; otherwise it goes to the task bar.
    main_.hasTray = [this] { return !unloaded_ && trayAvailable(); };
}

TrayWidget::~TrayWidget()
{
    main_.hasTray = {};
    removeIcon();
}

// --- The icon ---

QIcon TrayWidget::lookIcon(Look look)
{
    initTrayResources();
    const QString name = look == Look::Idle      ? QStringLiteral("idle")
                         : look == Look::Message ? QStringLiteral("message")
                                                 : QStringLiteral("away");
    QIcon icon;
    for (int size : {16, 32, 64})
        icon.addFile(QStringLiteral(":/resources/tray-%1-%2.png").arg(name).arg(size),
                     QSize(size, size));
    return icon;
}

bool TrayWidget::trayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayWidget::setLook(Look look)
{
    look_ = look;
    icon_->setIcon(lookIcon(look));
    icon_->setToolTip(look == Look::Away ? awayTip : tip);
}

void TrayWidget::addIcon()
{
    if (unloaded_)
        return;
    setLook(Look::Idle);
    // Shown even while no tray is there: Qt puts a visible icon into a tray as soon as one
    // appears, and again after the panel restarts (X11 and StatusNotifier alike), with the
    // look it has then. No polling is needed for it, and none wakes the program.
    icon_->show();
}

void TrayWidget::trayRestarted()
{
    if (unloaded_)
        return;
    setLook(session_.autoResponder.trayLook(AutoResponder::TrayEvent::TrayRestarted));
    icon_->show();
}

void TrayWidget::removeIcon()
{
    unloaded_ = true;
    if (icon_)
        icon_->hide();
}

void TrayWidget::countChanged()
{
    setLook(session_.autoResponder.trayLook(AutoResponder::TrayEvent::CountChanged));
}

// --- Mouse messages ---

void TrayWidget::activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        leftClick();
        break;
    case QSystemTrayIcon::DoubleClick:
        doubleClick();
        break;
    default:
        // The context request pops the tray menu up by itself (setContextMenu).
        break;
    }
}

void TrayWidget::leftClick()
{
    main_.showNormalMain();
    if (!session_.startupComplete) {
        session_.withBox([&] {
            session_.prompter().message(QStringLiteral("Vantrell Messenger is still starting: ") +
                                            QString::number(session_.splashProgress),
                                        Product::caption);
        });
        if (session_.silent) {
            session_.history.setWasopen(false);
            // A history window that was never built has nothing to close.
            if (main_.historyShown())
                main_.historyWindow()->close();
        }
    }
    if (session_.history.wasopen()) {
        main_.historyWindow()->show();
        session_.history.setWasopen(false);
    }
}

void TrayWidget::doubleClick()
{
    main_.showNormalMain();
}

// --- Menus ---

void TrayWidget::buildMenus()
{
    auto item = [](QMenu *menu, const QString &name, int index, const QString &caption) {
        auto *action = menu->addAction(caption);
        action->setObjectName(name + QString::number(index));
        action->setData(index);
        return action;
    };
    auto separator = [](QMenu *menu, const QString &name, int index) {
        QAction *action = menu->addSeparator();
        action->setObjectName(name + QString::number(index));
        action->setData(index);
        return action;
    };

    toolsmenu_ = std::make_unique<QMenu>(QStringLiteral("Tools"));
    toolsmenu_->setObjectName(QStringLiteral("toolsmenu"));
    toolsmenu_->setAccessibleName(toolsmenu_->title());
    const QString tools = QStringLiteral("menutools");
    QMenu *t = toolsmenu_.get();
    item(t, tools, 0, QStringLiteral("Change Settings"));
    separator(t, tools, 1)->setVisible(false);
    item(t, tools, 2, QStringLiteral("Find Other Users"));
    separator(t, tools, 3);
    item(t, tools, 4, QStringLiteral("Configure Groups"));
    separator(t, tools, 5);
    item(t, tools, 6, QStringLiteral("Check for Updates"));
    separator(t, tools, 7);
    item(t, tools, 8, QStringLiteral("View Logs"));
    item(t, tools, 9, QStringLiteral("Open saved msgs folder"));
    separator(t, tools, 10);
    item(t, tools, 11, QStringLiteral("Help"));
    item(t, tools, 12, QStringLiteral("On-line Help"));
    separator(t, tools, 13)->setVisible(false);
    QAction *recall = item(t, tools, 14, QStringLiteral("Recall last POP up"));
    recall->setVisible(false);
    recall->setEnabled(false);
    // Without a tray its menu cannot be reached: what it offers comes into this one.
    QAction *closeAllHere = item(t, tools, CloseAllPopups, QStringLiteral("Close All POPups"));
    closeAllHere->setEnabled(false);
    closeAllHere->setVisible(!trayAvailable());
    connect(t, &QMenu::aboutToShow, this, [this, closeAllHere] {
        closeAllHere->setVisible(unloaded_ || !trayAvailable());
        closeAllHere->setEnabled(closeall(CloseAll)->isEnabled());
    });
    connect(t, &QMenu::triggered, this,
            [this](QAction *action) { triggerToolsItem(action->data().toInt()); });

    // The tray menu has no caption on screen; its title is what a screen reader announces.
    closepopups_ = std::make_unique<QMenu>(QStringLiteral("Vantrell Messenger"));
    closepopups_->setObjectName(QStringLiteral("closepopups"));
    closepopups_->setAccessibleName(closepopups_->title());
    const QString tray = QStringLiteral("closeall");
    QMenu *c = closepopups_.get();
    item(c, tray, 0, QStringLiteral("Close All POPups"))->setEnabled(false);
    item(c, tray, 1, QStringLiteral("Recall last POP up"))->setEnabled(false);
    QAction *toggle = item(c, tray, 2, QStringLiteral("Enable Auto Respond"));
    toggle->setVisible(false);
    toggle->setEnabled(false);
    connect(c, &QMenu::triggered, this,
            [this](QAction *action) { triggerCloseItem(action->data().toInt()); });

    autores_ = std::make_unique<QMenu>(QStringLiteral("Autorespond"));
    autores_->setObjectName(QStringLiteral("autores"));
    autores_->setAccessibleName(autores_->title());
    const QString ar = QStringLiteral("armenu");
    QMenu *a = autores_.get();
    for (int i = 0; i < AutoResponder::OffEntry; ++i) {
        QAction *entry = item(a, ar, i, menuText(session_.options.ar[i]));
        entry->setCheckable(true);
        entry->setVisible(!session_.options.ar[i].isEmpty());
    }
    item(a, ar, AutoResponder::OffEntry, QStringLiteral("Auto Respond Off"))->setCheckable(true);
    connect(a, &QMenu::triggered, this,
            [this](QAction *action) { triggerAutoResponseItem(action->data().toInt()); });
    showAutoState();
}

void TrayWidget::wireSession()
{
    connect(&session_.popupSlots, &PopupSlots::pucountChanged, this, &TrayWidget::countChanged);
    connect(&session_.popupSlots, &PopupSlots::closeAllEnabledChanged, this,
            [this](bool enabled) { closeall(CloseAll)->setEnabled(enabled); });
    connect(&session_.autoResponder, &AutoResponder::displayChanged, this, [this] {
        showAutoState();
        setLook(session_.autoResponder.trayLook());
    });
    connect(&session_, &Messenger::optionsApplied, this, &TrayWidget::applyOptions);
    connect(&session_, &Messenger::settingsSaved, this,
            [this] { closeall(AutoToggle)->setEnabled(session_.options.autoresmaster); });
    connect(&session_, &Messenger::playSound, this, &TrayWidget::playNotification);
    connect(&session_, &Messenger::soundTestRequested, this, &TrayWidget::testSound);
    connect(&session_, &Messenger::quitRequested, this, &TrayWidget::removeIcon);

    connect(&main_, &MainWindow::toolsMenuRequested, this,
            [this](const QPoint &at) { toolsmenu_->popup(at); });
    connect(&main_, &MainWindow::autoMenuRequested, this,
            [this](const QPoint &at) { autores_->popup(at); });
    connect(&main_, &MainWindow::configureGroupsRequested, this,
            [this] { triggerToolsItem(ConfigureGroups); });
    connect(&main_, &MainWindow::webSiteRequested, this, [this] {
        if (openUrl)
            openUrl(QUrl(UpdateCheck::vendorHost()));
    });
}

QAction *TrayWidget::menutools(int index) const
{
    const auto actions = toolsmenu_->actions();
    return index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
}

QAction *TrayWidget::closeall(int index) const
{
    const auto actions = closepopups_->actions();
    return index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
}

QAction *TrayWidget::armenu(int index) const
{
    const auto actions = autores_->actions();
    return index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
}

void TrayWidget::applyOptions(const SettingsFile::LoadResult &result)
{
    for (int i = 0; i < AutoResponder::OffEntry; ++i) {
        armenu(i)->setText(menuText(result.responseMenu[i].caption));
        armenu(i)->setVisible(result.responseMenu[i].visible);
    }
    if (result.autoResponseAllowApplied) {
        closeall(AutoToggle)->setEnabled(session_.options.autoresmaster);
        // The older program moved the check mark to "Auto Respond Off" on every load while
        // the mode stayed on, so the menu said off while messages were still answered. The
        // mark follows the mode here; a mode that is no longer allowed goes off.
        if (session_.away && !session_.options.autoresmaster)
            session_.autoResponder.switchOff();
    }
    showAutoState();
}

void TrayWidget::showAutoState()
{
    const int checked = session_.autoResponder.checkedEntry();
    for (int i = 0; i < AutoItems; ++i)
        armenu(i)->setChecked(i == checked);
    closeall(AutoToggle)->setText(session_.autoResponder.toggleText());
}

void TrayWidget::triggerToolsItem(int index)
{
    switch (index) {
    case ChangeSettings:
        if (changeSettings)
            changeSettings();
        break;
    case CloseAllPopups:
        triggerCloseItem(CloseAll);
        break;
    case FindOtherUsers:
        findOtherUsers();
        break;
    case ConfigureGroups: {
        GroupEditor editor(session_, &main_);
        editor.exec();
        break;
    }
    case CheckForUpdates:
        updates_->checkForUpdates();
        break;
    case ViewLogs: {
        QWidget *log = main_.logWindow();
        log->showNormal();
        log->raise();
        log->activateWindow();
        break;
    }
    case OpenSavedFolder:
        openSavedFolder();
        break;
    case Help:
        showHelp();
        break;
    case OnlineHelp:
        if (openUrl)
            openUrl(QUrl(onlineHelpUrl()));
        break;
    default:
        break;
    }
}

void TrayWidget::triggerCloseItem(int index)
{
    if (index == CloseAll) {
        session_.popupSlots.dismissAll();
    } else if (index == AutoToggle && session_.options.autoresmaster) {
        triggerAutoResponseItem(session_.away ? AutoResponder::OffEntry : 0);
    }
}

void TrayWidget::triggerAutoResponseItem(int index)
{
    if (index == AutoResponder::OffEntry)
        session_.autoResponder.switchOff();
    else if (index >= 0 && index < AutoResponder::OffEntry)
        session_.autoResponder.switchOn(index);
    // A choice that could not switch (an empty text, not allowed) leaves the mark where the
    // mode is; QAction has already toggled the clicked entry.
    showAutoState();
}

void TrayWidget::findOtherUsers()
{
    session_.findOtherUsers();
}

void TrayWidget::openSavedFolder()
{
    const QString folder = MessagesFolder::path();
    const bool opened = QDir().mkpath(folder) && openUrl &&
                        openUrl(QUrl::fromLocalFile(QDir(folder).absolutePath()));
    if (!opened)
        session_.withBox([&] {
            session_.prompter().message(QStringLiteral("Cannot find folder"), Product::caption);
        });
}

void TrayWidget::showHelp()
{
    if (!help_) {
        help_ = std::make_unique<QTextBrowser>();
        help_->setObjectName(QStringLiteral("QMhelp"));
        help_->setWindowTitle(QStringLiteral("Vantrell Messenger Help"));
        help_->setOpenExternalLinks(true);
        help_->resize(560, 520);
    }
    // A help file put into the program folder by the office replaces the shipped one.
    QString local = session_.file(kHelpFile);
    if (!QFileInfo(local).isFile())
        local = ShippedData::file(kHelpFile);
    help_->setSource(!local.isEmpty() ? QUrl::fromLocalFile(local)
                                      : QUrl(QStringLiteral("qrc:/resources/") + kHelpFile));
    help_->scrollToAnchor(QStringLiteral("1"));
    help_->showNormal();
    help_->raise();
    help_->activateWindow();
}

// --- Sound ---

void TrayWidget::playNotification()
{
    if (session_.options.soundon && playFile)
        playFile(session_.options.wavefile);
}

void TrayWidget::testSound(const QString &wavefile)
{
    if (playFile)
        playFile(wavefile);
}

void TrayWidget::play(const QString &path)
{
    if (!player_ && !soundModuleTried_) {
        soundModuleTried_ = true;
        player_ = loadSoundPlayer(this);
    }
    if (!player_ || !QMetaObject::invokeMethod(player_, "play", Q_ARG(QString, path)))
        QApplication::beep();
}

QObject *TrayWidget::loadSoundPlayer(QObject *parent)
{
    // Next to the executable (a build tree, a portable copy), else in the install's private
    // library folder.
    using Create = QObject *(*)(QObject *);
    for (const QString &path : ShippedData::modules(QStringLiteral("vtmessenger_sound"))) {
        QLibrary module(path);
        if (const auto create =
                reinterpret_cast<Create>(module.resolve("vtmessenger_sound_create")))
            return create(parent);
    }
    return nullptr;
}

bool TrayWidget::ensureDefaultSound(const QString &programFolder, const QString &executableFolder)
{
    initTrayResources();
    const QString target = QDir(programFolder).filePath(kDefaultSound);
    if (QFileInfo::exists(target))
        return true;
    const QString shipped =
        executableFolder.isEmpty() ? QString() : ShippedData::file(kDefaultSound, executableFolder);
    const QString source =
        !shipped.isEmpty() ? shipped : QStringLiteral(":/resources/") + kDefaultSound;
    if (!QDir().mkpath(programFolder) || !QFile::copy(source, target))
        return false;
    // A copy out of the program's resources is read-only; the office may replace the file.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::ReadOther);
    return true;
}
