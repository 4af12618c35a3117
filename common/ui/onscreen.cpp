#include "onscreen.h"

#include "common/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace
{
constexpr int kFrameDelayMs = 250;

void bringInside(QWidget *window)
{
    // The screen under the window's centre; a window placed off every screen goes to the
    // primary one.
    const QRect frame = window->frameGeometry();
    const QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect placed = WindowPlacement::bringInside(frame, screen->availableGeometry());
    if (placed == frame)
        return;
    // The frame (title bar and borders) stays around the client area.
    const QSize border = frame.size() - window->size();
    const QSize client = placed.size() - border;
    if (client != window->size())
        window->resize(client.expandedTo(QSize(1, 1)));
    window->move(placed.topLeft());
}
} // namespace

void OnScreen::keepInside(QWidget *window)
{
    if (!window)
        return;
    bringInside(window);
    // A window manager adds its title bar and borders only once the window is mapped; look
    // again when the frame is known.
    QTimer::singleShot(kFrameDelayMs, window, [window] {
        if (window->isVisible())
            bringInside(window);
    });
}
