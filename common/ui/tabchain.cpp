/*
 * Chains the non-null widgets pairwise with setTabOrder; a null entry's neighbours are linked
 * directly.
 */
#include "tabchain.h"

#include <QWidget>

void TabChain::set(const QList<QWidget *> &order)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : order) {
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
