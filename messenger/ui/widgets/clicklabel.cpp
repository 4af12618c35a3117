/*
 * Accepts both press and release and runs the action on release, for any mouse button.
 */
#include "clicklabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(const QString &text, std::function<void()> onClick, QWidget *parent)
    : QLabel(text, parent), onClick_(std::move(onClick))
{
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    onClick_();
}
