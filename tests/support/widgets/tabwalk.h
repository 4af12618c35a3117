#pragma once
// The Tab key walked through a window as a keyboard user walks it: which controls it reaches,
// in which order, and whether that order follows the window's reading order (top to bottom,
// left to right, a column at a time where controls stand in columns).
#include <QList>
#include <QString>

class QWidget;

namespace TabWalk
{
// The controls Tab must reach: shown, enabled and taking Tab focus (a widget that hands its
// focus to another counts as that other one).
QList<QWidget *> expectedStops(QWidget *window);

// Presses Tab from the window's focus widget until the focus comes back to it and returns
// each widget it landed on, starting with the one it started from. A walk that never comes
// back (or lands outside the window) ends after `limit` presses; the result then holds the
// repeat that shows it.
QList<QWidget *> walk(QWidget *window, int limit = 300);

// The walk turned so that it begins at the stop that comes first in reading order.
QList<QWidget *> fromFirstStop(const QList<QWidget *> &walk);

// Every pair of stops whose order goes against the reading order: a later stop wholly above
// an earlier one in the same column, or wholly left of it on the same row. Empty when none.
QStringList orderFaults(const QList<QWidget *> &stops);

// Stops reached twice, expected stops never reached, stops that were not expected, and
// containers (scroll areas) that take a stop of their own. Empty when the walk is sound.
QStringList reachFaults(const QList<QWidget *> &walk, const QList<QWidget *> &expected);

// "QPushButton#sendbtn "Send"", for messages.
QString describe(const QWidget *widget);
} // namespace TabWalk
