/*
 * Drives focus through a window with real Tab presses and judges the result by the controls'
 * screen positions. walk needs the focus already inside the window, or it returns an empty list;
 * it records the cycle of focus widgets from there. fromFirstStop rotates such a cycle to begin at
 * the stop read first, orderFaults compares every pair of stops with reading order, and
 * reachFaults compares a walk with the list from expectedStops.
 */
#include "tabwalk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace
{
QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

bool overlaps(int aStart, int aEnd, int bStart, int bEnd)
{
    // Half-open ranges: [0,10) and [10,20) only touch, so they do not overlap.
    return aStart < bEnd && bStart < aEnd;
}

// `a` stands before `b` to a reader: wholly above it in the same column, or wholly left of
// it on the same row.
bool readBefore(const QRect &a, const QRect &b)
{
    // QRect's right() and bottom() are the last pixel inside, so adding one makes each end
    // exclusive.
    const bool sameColumn = overlaps(a.left(), a.right() + 1, b.left(), b.right() + 1);
    const bool sameRow = overlaps(a.top(), a.bottom() + 1, b.top(), b.bottom() + 1);
    // Rectangles sharing neither a column nor a row, such as diagonal neighbours, are never
    // ordered either way.
    return (sameColumn && a.bottom() < b.top()) || (sameRow && a.right() < b.left());
}

bool takesTabStop(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}
} // namespace

QList<QWidget *> TabWalk::expectedStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // A widget with a focus proxy is left out; the widget it hands focus to is listed only if
        // it passes these checks itself.
        if (widget->window() != window || widget->focusProxy() || !takesTabStop(widget))
            continue;
        stops.append(widget);
    }
    return stops;
}

QList<QWidget *> TabWalk::walk(QWidget *window, int limit)
{
    QList<QWidget *> reached;
    QWidget *start = QApplication::focusWidget();
    if (!start || start->window() != window)
        return reached;
    reached.append(start);
    for (int press = 0; press < limit; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        // Returning to the start ends the walk without adding it again, so a full cycle holds each
        // stop once.
        if (now == start)
            break;
        reached.append(now);
        // The widget that breaks the cycle (null, outside the window or a repeat) stays last for
        // reachFaults: A, B, C, B ends on the second B.
        if (!now || now->window() != window || reached.count(now) > 1)
            break;
    }
    return reached;
}

QList<QWidget *> TabWalk::fromFirstStop(const QList<QWidget *> &walk)
{
    if (walk.isEmpty())
        return walk;
    // The first stop in reading order is the topmost one, the leftmost of those on its row.
    qsizetype first = 0;
    for (qsizetype i = 1; i < walk.size(); ++i) {
        const QRect candidate = globalRect(walk.at(i));
        const QRect best = globalRect(walk.at(first));
        // When neither reads before the other, the higher top wins: a small candidate at (0,50)
        // against a best at (200,0) leaves the best in place.
        if (readBefore(candidate, best) ||
            (!readBefore(best, candidate) && candidate.top() < best.top()))
            first = i;
    }
    // Rotating keeps the cycle's order: [C, A, B] with the first at index 1 gives [A, B, C].
    return walk.mid(first) + walk.mid(0, first);
}

QStringList TabWalk::orderFaults(const QList<QWidget *> &stops)
{
    QStringList faults;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        for (qsizetype j = i + 1; j < stops.size(); ++j) {
            if (readBefore(globalRect(stops.at(j)), globalRect(stops.at(i))))
                faults.append(QStringLiteral("%1 comes after %2 but stands before it")
                                  .arg(describe(stops.at(j)), describe(stops.at(i))));
        }
    }
    return faults;
}

QStringList TabWalk::reachFaults(const QList<QWidget *> &walk, const QList<QWidget *> &expected)
{
    QStringList faults;
    QSet<QWidget *> seen;
    for (QWidget *widget : walk) {
        if (!widget) {
            faults.append(QStringLiteral("Tab left the focus nowhere"));
            continue;
        }
        if (seen.contains(widget))
            faults.append(QStringLiteral("reached twice: ") + describe(widget));
        seen.insert(widget);
        if (!expected.contains(widget))
            faults.append(QStringLiteral("not a control of the window: ") + describe(widget));
        if (qobject_cast<QScrollArea *>(widget))
            faults.append(QStringLiteral("a scroll area takes a stop: ") + describe(widget));
    }
    for (QWidget *widget : expected)
        if (!seen.contains(widget))
            faults.append(QStringLiteral("never reached: ") + describe(widget));
    return faults;
}

QString TabWalk::describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    // The class name is the most derived one; a button's text keeps its ampersands as written.
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QLatin1Char('#') + widget->objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text += QStringLiteral(" \"%1\"").arg(button->text());
    else if (!widget->accessibleName().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(widget->accessibleName());
    return text;
}
