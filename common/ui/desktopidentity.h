#pragma once
// What the desktop knows a program's windows by, for vtmessenger, cfgrelay and vtlogviewer:
// the name of its desktop entry ("com.vantrell.<program>", the Wayland app_id and the entry a
// dock or Alt+Tab looks up; on X11 the window class is the program's name, which the entry's
// StartupWMClass names), and the window icon (the theme's "vtmessenger", else the copy built
// into the program).
#include <QIcon>
#include <QString>

namespace DesktopIdentity
{
// "com.vantrell." + program
QString desktopFileName(const QString &program);
// The application icon: the installed theme icon, else the built-in one.
QIcon icon();
// Call right after the application object: sets the application name (`program`), the
// desktop file name and the window icon of every window.
void apply(const QString &program);
// The same with a window icon of the program's own: the theme is not looked up (which costs
// a start several milliseconds).
void apply(const QString &program, const QIcon &windowIcon);
} // namespace DesktopIdentity
