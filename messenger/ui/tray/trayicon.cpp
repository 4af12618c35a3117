#include "trayicon.h"

#include "common/product.h"
#include "messenger/app/session.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/net/boxes.h"
#include "messenger/records/history.h"
#include "messenger/ui/tray/trayresources.h"

#include <QWidget>

const QString TrayIcon::tip = Product::caption;
const QString TrayIcon::awayTip = QStringLiteral("QM AWAY");

TrayIcon::TrayIcon(const Parts &parts, QObject *parent)
    : QObject(parent), parts_(parts), icon_(std::make_unique<QSystemTrayIcon>())
{
    TrayResources::init();
    setLook(Look::Idle);
    connect(icon_.get(), &QSystemTrayIcon::activated, this, &TrayIcon::activated);
    connect(&parts_.popupSlots, &PopupSlots::freeCountChanged, this, [this] {
        setLook(parts_.autoResponder.trayLook(AutoResponder::TrayEvent::CountChanged));
    });
    connect(&parts_.autoResponder, &AutoResponder::displayChanged, this,
            [this] { setLook(parts_.autoResponder.trayLook()); });
    connect(&parts_.session, &Session::quitRequested, this, &TrayIcon::removeIcon);
}

TrayIcon::~TrayIcon()
{
    removeIcon();
}

QIcon TrayIcon::lookIcon(Look look)
{
    TrayResources::init();
    const QString name = look == Look::Idle      ? QStringLiteral("idle")
                         : look == Look::Message ? QStringLiteral("message")
                                                 : QStringLiteral("away");
    QIcon icon;
    for (int size : {16, 32, 64})
        icon.addFile(QStringLiteral(":/resources/tray-%1-%2.png").arg(name).arg(size),
                     QSize(size, size));
    return icon;
}

bool TrayIcon::trayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::setLook(Look look)
{
    look_ = look;
    icon_->setIcon(lookIcon(look));
    icon_->setToolTip(look == Look::Away ? awayTip : tip);
}

void TrayIcon::addIcon()
{
    if (unloaded_)
        return;
    setLook(Look::Idle);
    // Shown even while no tray is there: Qt puts a visible icon into a tray as soon as one
    // appears, and again after the panel restarts (X11 and StatusNotifier alike), with the
    // look it has then. No polling is needed for it, and none wakes the program.
    icon_->show();
}

void TrayIcon::trayRestarted()
{
    if (unloaded_)
        return;
    setLook(parts_.autoResponder.trayLook(AutoResponder::TrayEvent::TrayRestarted));
    icon_->show();
}

void TrayIcon::removeIcon()
{
    unloaded_ = true;
    if (icon_)
        icon_->hide();
}

void TrayIcon::activated(QSystemTrayIcon::ActivationReason reason)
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

void TrayIcon::leftClick()
{
    parts_.windows.showMain();
    if (!parts_.session.startupComplete()) {
        parts_.boxes.message(tr("Vantrell Messenger is still starting: ") +
                             QString::number(parts_.session.splashProgress()));
        if (parts_.session.silent()) {
            parts_.history.setWasOpen(false);
            // A history window that was never built has nothing to close.
            if (parts_.windows.historyShown())
                parts_.windows.historyWindow()->close();
        }
    }
    if (parts_.history.wasOpen()) {
        parts_.windows.historyWindow()->show();
        parts_.history.setWasOpen(false);
    }
}

void TrayIcon::doubleClick()
{
    parts_.windows.showMain();
}
