#pragma once
// The order in which Tab walks a window's controls. Qt's own order is the order the widgets
// were made in, and a widget made without a parent joins the end of the chain when a layout
// or a tab page takes it in; a window states its reading order (top to bottom, left to right,
// a column at a time) here instead, once all its controls are in their final places.
#include <QList>

class QWidget;

namespace TabChain
{
// Tab goes from each widget to the next one in `order`; widgets left out keep their place
// after the one they followed. A null entry is skipped.
void set(const QList<QWidget *> &order);
} // namespace TabChain
