/*
 * Sets the application name, the desktop entry name and the window icon; the icon comes from the
 * theme, with the PNGs built into the library as the fallback.
 */
#include "desktopidentity.h"

#include <QGuiApplication>

// The resources of a static library are registered by name.
static void initIconResources()
{
    Q_INIT_RESOURCE(appicon);
}

QString DesktopIdentity::desktopFileName(const QString &program)
{
    return QStringLiteral("com.vantrell.") + program;
}

QIcon DesktopIdentity::icon()
{
    // Registers the appicon resources before any :/appicon path is read.
    initIconResources();
    QIcon builtIn;
    for (const int size : {16, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/appicon/%1/vtmessenger.png").arg(size),
                        QSize(size, size));
    return QIcon::fromTheme(QStringLiteral("vtmessenger"), builtIn);
}

void DesktopIdentity::apply(const QString &program)
{
    apply(program, icon());
}

void DesktopIdentity::apply(const QString &program, const QIcon &windowIcon)
{
    QGuiApplication::setApplicationName(program);
    QGuiApplication::setDesktopFileName(desktopFileName(program));
    QGuiApplication::setWindowIcon(windowIcon);
}
