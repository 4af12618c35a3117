/*
 * Checks whether a window fits its screen and its own layout, collecting one readable message per
 * problem instead of stopping at the first. faults runs separate passes: the frame against the
 * screen's available area, the size against the layout's minimum, each widget against the window's
 * rectangle, then button captions, list entries, header headings and sideways-scrolling scroll
 * areas. offScreen checks only named controls, in screen coordinates.
 */
#include "screenfit.h"

#include "tabwalk.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

namespace
{
// A window with no screen gets an empty QRect, which contains no rectangle, so every containment
// check against it reports a fault.
QRect availableFor(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// A widget that shows inside a scroll area's view scrolls with it.
bool insideScrollView(const QWidget *widget, const QWidget *window)
{
    // The loop starts at the parent, so a viewport itself is still judged by the window's edge; a
    // label in a scroll area's content widget reaches the viewport, whose parent names it as
    // viewport, and is skipped.
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget()))
            if (area->viewport() == w)
                return true;
    return false;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The room a button's caption needs besides its text: the check mark of a check box or
// a radio button.
int indicatorRoom(const QAbstractButton *button)
{
    if (qobject_cast<const QCheckBox *>(button))
        return button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button);
    if (qobject_cast<const QRadioButton *>(button))
        return button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button);
    return 0;
}
} // namespace

QStringList ScreenFit::faults(QWidget *window)
{
    QStringList faults;
    const QRect available = availableFor(window);
    // The frame geometry includes the title bar and borders, so decorations pushed off the screen
    // count too.
    if (!available.contains(window->frameGeometry()))
        faults.append(QStringLiteral("window %1 outside the available area %2")
                          .arg(rectText(window->frameGeometry()), rectText(available)));
    const QSize needed = window->minimumSizeHint();
    if (window->width() < needed.width() || window->height() < needed.height())
        faults.append(QStringLiteral("window %1x%2 smaller than its layout needs (%3x%4)")
                          .arg(window->width())
                          .arg(window->height())
                          .arg(needed.width())
                          .arg(needed.height()));
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Skips widgets of another top-level window parented here, such as a dialog, hidden
        // widgets and widgets that scroll with a view.
        if (widget->window() != window || !widget->isVisible() || insideScrollView(widget, window))
            continue;
        // Mapping the corner into window coordinates compares nested widgets directly: a 20 px
        // widget at x 290 in a 300 px window reaches x 309 and is reported.
        const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!window->rect().contains(inWindow))
            faults.append(QStringLiteral("%1 at %2 cut off by the window's edge")
                              .arg(TabWalk::describe(widget), rectText(inWindow)));
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        // Spacing between mark and text is not added; a 100 px check box with a 90 px caption and
        // a 13 px indicator needs 103 px and is reported.
        if (text + indicatorRoom(button) > button->width())
            faults.append(QStringLiteral("%1: caption of %2 px in %3 px")
                              .arg(TabWalk::describe(button))
                              .arg(text)
                              .arg(button->width()));
    }
    for (QListWidget *list : window->findChildren<QListWidget *>()) {
        // The widest entry as the list draws it (text, margins, a check box if any).
        if (!list->isVisible() || list->count() == 0)
            continue;
        // The widest item size hint in column 0, compared with the viewport, which excludes the
        // frame and any vertical scroll bar.
        const int widest = list->sizeHintForColumn(0);
        if (widest > list->viewport()->width()) {
            QStringList entries;
            for (int row = 0; row < list->count(); ++row)
                entries.append(list->item(row)->text());
            faults.append(QStringLiteral("%1: entries (%2) need %3 px, the list shows %4 px")
                              .arg(TabWalk::describe(list), entries.join(QStringLiteral(", ")))
                              .arg(widest)
                              .arg(list->viewport()->width()));
        }
    }
    for (QHeaderView *header : window->findChildren<QHeaderView *>()) {
        // A column's heading inside its column (the header's margins on both sides).
        if (!header->isVisible() || header->orientation() != Qt::Horizontal || !header->model())
            continue;
        // The header margin lies on both sides of the text, hence doubled.
        const int margins =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int section = 0; section < header->count(); ++section) {
            // Hidden and zero-width sections show nothing, so they cannot cut a heading off.
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const QString heading = header->model()->headerData(section, Qt::Horizontal).toString();
            const int text = header->fontMetrics().horizontalAdvance(heading);
            // A section with no heading is never a fault, however narrow.
            if (!heading.isEmpty() && text + margins > header->sectionSize(section))
                faults.append(QStringLiteral("%1: heading \"%2\" of %3 px in %4 px")
                                  .arg(TabWalk::describe(header), heading)
                                  .arg(text + margins)
                                  .arg(header->sectionSize(section)));
        }
    }
    for (QScrollArea *area : window->findChildren<QScrollArea *>()) {
        // A maximum above zero means the content is wider than the view by that many pixels.
        if (area->isVisible() && area->horizontalScrollBar()->maximum() > 0)
            faults.append(QStringLiteral("%1 scrolls sideways by %2 px")
                              .arg(TabWalk::describe(area))
                              .arg(area->horizontalScrollBar()->maximum()));
    }
    return faults;
}

QStringList ScreenFit::offScreen(QWidget *window, const QStringList &objectNames)
{
    QStringList faults;
    const QRect available = availableFor(window);
    for (const QString &name : objectNames) {
        auto *widget = window->findChild<QWidget *>(name);
        // A missing name becomes a message in the list instead of a null dereference.
        if (!widget) {
            faults.append(QStringLiteral("no control named ") + name);
            continue;
        }
        const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        // A hidden control counts as off the screen whatever its mapped rectangle.
        if (!widget->isVisible() || !available.contains(onScreen))
            faults.append(
                QStringLiteral("%1 at %2 not wholly on the screen %3")
                    .arg(TabWalk::describe(widget), rectText(onScreen), rectText(available)));
    }
    return faults;
}
