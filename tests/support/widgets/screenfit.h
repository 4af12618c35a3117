#pragma once
// Whether a window fits the screen it is on, as a person sees it: the whole frame inside the
// available area, nothing cut off by the window's edge, every caption wholly inside its
// control and every list entry inside its list.
#include <QStringList>

class QWidget;

namespace ScreenFit
{
// What does not fit; empty when everything does. Controls inside a scroll area's view are
// judged by the view (they may scroll), not by the window's edge.
QStringList faults(QWidget *window);

// The named controls that are not shown wholly on the screen.
QStringList offScreen(QWidget *window, const QStringList &objectNames);
} // namespace ScreenFit
