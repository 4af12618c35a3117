#include "viewhelpers.h"

#include <QWidget>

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
