#include "viewhelpers.h"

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

QString ViewHelpers::colourCss(unsigned rgb)
{
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

void ViewHelpers::setStaysOnTop(QWidget *window, bool on)
{
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible)
        window->show();
    if (!on)
        window->lower();
}

QString ViewHelpers::buttonLookRules()
{
    // Each rule outranks the general button rules above it (by its attribute, or by coming
    // later at the same rank), so a look keeps its colours while hovered, pressed or
    // switched off; the focus ring stays on top of a hovered look.
    QString rules;
    for (const ButtonSet::Look look : kLooks) {
        const QString button = QStringLiteral("QPushButton[look=\"%1\"]").arg(lookName(look));
        const QString disabled = look == ButtonSet::Look::Empty
                                     ? colourCss(ButtonSet::background(look))
                                     : QStringLiteral("#e6e9ee");
        rules += QStringLiteral("%1 { background: %2; color: %3; padding: 2px 4px; }\n"
                                "%1:hover { border-color: #1d3557; }\n"
                                "%1:focus { border: 2px solid #f77f00; }\n"
                                "QWidget#main %1:hover { border-color: #1d3557; }\n"
                                "QWidget#main %1:disabled { background: %4; color: #9aa7b8; }\n")
                     .arg(button, colourCss(ButtonSet::background(look)),
                          colourCss(ButtonSet::foreground(look)), disabled);
    }
    return rules + fieldLookRules();
}

QString ViewHelpers::fieldLookRules()
{
    // The settings dialog's caption and message fields in their row's colours; an emergency
    // row keeps black text on its red, as the fields are read while typing.
    QString rules;
    for (const ButtonSet::Look look : kLooks) {
        const unsigned text =
            look == ButtonSet::Look::Emergency ? 0x000000u : ButtonSet::foreground(look);
        rules += QStringLiteral("QLineEdit[look=\"%1\"] { background: %2; color: %3; }\n")
                     .arg(lookName(look), colourCss(ButtonSet::background(look)), colourCss(text));
    }
    // The swatch beside the button tabs' note shows the colour of "send at once".
    rules += QStringLiteral("QLabel#sendnowswatch { background: %1; border: 1px solid #7a9a7a; }\n")
                 .arg(colourCss(ButtonSet::background(ButtonSet::Look::SendNow)));
    return rules;
}

void ViewHelpers::setButtonLook(QPushButton *button, ButtonSet::Look look)
{
    setLook(button, look);
}

void ViewHelpers::setLook(QWidget *widget, ButtonSet::Look look)
{
    const QString name = lookName(look);
    if (widget->property(kLookProperty).toString() == name)
        return;
    widget->setProperty(kLookProperty, name);
    // A style sheet reads properties when it styles a widget: style it again.
    QStyle *style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}
