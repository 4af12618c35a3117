/*
 * Keeps a window in front or lets it go, and stores each quick-send look as the string property
 * "look": lookName gives each look's value, lookOf finds the look whose value a widget carries,
 * and setLook writes one and has the widget's style polish it again.
 */
#include "viewhelpers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace
{
const char *const kLookProperty = "look";

constexpr ButtonSet::Look kLooks[] = {ButtonSet::Look::SendNow, ButtonSet::Look::FillOnly,
                                      ButtonSet::Look::Emergency, ButtonSet::Look::Empty};

QString lookName(ButtonSet::Look look)
{
    switch (look) {
    case ButtonSet::Look::SendNow:
        return QStringLiteral("sendnow");
    case ButtonSet::Look::FillOnly:
        return QStringLiteral("fillonly");
    case ButtonSet::Look::Emergency:
        return QStringLiteral("emergency");
    case ButtonSet::Look::Empty:
        break;
    }
    return QStringLiteral("empty");
}
} // namespace

void ViewHelpers::setStaysOnTop(QWidget *window, bool on)
{
    // Read first, because setting a window flag hides the window.
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        window->show();
    if (!on)
        window->lower();
}

bool ViewHelpers::lookOf(const QWidget *widget, ButtonSet::Look *look)
{
    // A null widget or one without the property gives an empty name, which matches no look: the
    // result is false and *look stays untouched. The value "emergency" gives Look::Emergency and
    // true.
    const QString name = widget ? widget->property(kLookProperty).toString() : QString();
    for (const ButtonSet::Look candidate : kLooks) {
        if (!name.isEmpty() && name == lookName(candidate)) {
            *look = candidate;
            return true;
        }
    }
    return false;
}

void ViewHelpers::setButtonLook(QPushButton *button, ButtonSet::Look look)
{
    setLook(button, look);
}

void ViewHelpers::setLook(QWidget *widget, ButtonSet::Look look)
{
    const QString name = lookName(look);
    // An unchanged look returns early, sparing a repolish and a relayout.
    if (widget->property(kLookProperty).toString() == name)
        return;
    widget->setProperty(kLookProperty, name);
    // The style reads the look when it polishes and paints the widget: polish it again.
    QStyle *style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    // A look has its own padding: the control measures itself again.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &change);
    widget->update();
}
