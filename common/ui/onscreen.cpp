#include "onscreen.h"

#include "common/windowplacement.h"

#include <QEvent>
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
// Looks again each time the window manager moves or resizes the window, until its frame
// (title bar and borders) is known: a frame that comes late, on a loaded desktop, would
// otherwise push the bottom edge off the screen.
class FrameWatch final : public QObject
{
public:
    explicit FrameWatch(QWidget *window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(kWatchName));
        window->installEventFilter(this);
        // A window manager that draws no frame never reports one.
        QTimer::singleShot(kWatchMs, this, &QObject::deleteLater);
    }

    static constexpr const char *kWatchName = "vt_framewatch";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->spontaneous() &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            window_->isVisible()) {
            bringInside(window_);
            if (window_->frameGeometry().size() != window_->size())
                deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kWatchMs = 5000;
    QWidget *window_;
};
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
    if (window->frameGeometry().size() == window->size() &&
        !window->findChild<FrameWatch *>(QLatin1String(FrameWatch::kWatchName),
                                         Qt::FindDirectChildrenOnly))
        new FrameWatch(window);
}

void OnScreen::placeOver(QWidget *window, const QWidget *owner)
{
    if (!window)
        return;
    if (owner && owner->isVisible() && !owner->isMinimized()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(owner->window()->frameGeometry().center());
        window->move(frame.topLeft());
    }
    keepInside(window);
}
