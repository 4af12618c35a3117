#include "desktopnotifier.h"

#include "common/programstart.h"

#include <QDir>
#include <QSettings>
#include <QVariantMap>

#ifdef VT_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#endif

#ifdef VT_HAVE_DBUS
namespace
{
const QString kService = QStringLiteral("org.freedesktop.Notifications");

// The service runs, or the bus can start it. Only then is it asked: a request for a name
// nobody provides would have the bus try to start one all the same.
bool serviceThere(QDBusConnection &bus)
{
    QDBusConnectionInterface *names = bus.interface();
    if (!names)
        return false;
    if (names->isServiceRegistered(kService).value())
        return true;
    return names->activatableServiceNames().value().contains(kService);
}
} // namespace
#endif

DesktopNotifier::DesktopNotifier(const QString &folder, QObject *parent)
    : QObject(parent), folder_(folder)
{
}

bool DesktopNotifier::enabled() const
{
    const QSettings conf(QDir(folder_).filePath(QStringLiteral("vtmessenger.conf")),
                         QSettings::IniFormat);
    return conf.value(QStringLiteral("desktop/notifications"), true).toBool();
}

void DesktopNotifier::notify(const QString &summary, const QString &body)
{
#ifdef VT_HAVE_DBUS
    // A copy without a person at its screen tells nobody.
    if (ProgramStart::headless() || !enabled())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !serviceThere(bus))
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("com.vantrell.vtmessenger"));
    hints.insert(QStringLiteral("category"), QStringLiteral("im.received"));
    call << QStringLiteral("Vantrell Messenger") << uint(0) << QStringLiteral("vtmessenger")
         << summary.toHtmlEscaped() << body.toHtmlEscaped() << QStringList() << hints << int(-1);
    // Nobody waits for the answer: a desktop without the service simply shows nothing.
    bus.call(call, QDBus::NoBlock);
#else
    static_cast<void>(summary);
    static_cast<void>(body);
#endif
}
