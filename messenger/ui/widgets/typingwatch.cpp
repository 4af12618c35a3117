#include "typingwatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TypingWatch::TypingWatch() : QObject(qApp)
{
    qApp->installEventFilter(this);
}

TypingWatch &TypingWatch::instance()
{
    static TypingWatch *watch = new TypingWatch;
    return *watch;
}

QWidget *TypingWatch::recentWindow() const
{
    if (!window_ || !since_.isValid() || since_.elapsed() > quietMs_)
        return nullptr;
    return window_;
}

bool TypingWatch::eventFilter(QObject *watched, QEvent *event)
{
    // A key goes to the focus widget (then up its parents): its window is where the person
    // types.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        window_ = static_cast<QWidget *>(watched)->window();
        since_.start();
    }
    return QObject::eventFilter(watched, event);
}
