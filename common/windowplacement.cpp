/*
 * Pure geometry for placing windows: twip conversion, clamping a frame into an area, centring and
 * cascading, with no screen involved. centred and cascade shrink the size to the area before
 * bringInside or their own edge checks move the frame.
 */
#include "windowplacement.h"

#include <QtGlobal>

#include <cmath>

int WindowPlacement::toPixels(double twips, double twipsPerPixel)
{
    // A scale that is not positive or is NaN, or a twips value that is infinite or NaN, gives 0
    // rather than a division result.
    if (!(twipsPerPixel > 0) || !std::isfinite(twips))
        return 0;
    // At 15 twips per pixel, 1440 twips gives 96 pixels.
    const double pixels = std::round(twips / twipsPerPixel);
    // A damaged settings file may hold any number; keep it within what a QRect can hold.
    return int(qBound(-1.0e6, pixels, 1.0e6));
}

double WindowPlacement::toTwips(int pixels, double twipsPerPixel)
{
    return std::round(pixels * twipsPerPixel);
}

QRect WindowPlacement::bringInside(const QRect &frame, const QRect &available)
{
    if (available.isEmpty())
        return frame;
    QRect out(frame.topLeft(), QSize(qMin(frame.width(), available.width()),
                                     qMin(frame.height(), available.height())));
    // Right and bottom edges first, then left and top, so that the top-left corner (and with
    // it the title bar) always ends up inside.
    if (out.right() > available.right())
        out.moveRight(available.right());
    if (out.bottom() > available.bottom())
        out.moveBottom(available.bottom());
    if (out.left() < available.left())
        out.moveLeft(available.left());
    if (out.top() < available.top())
        out.moveTop(available.top());
    return out;
}

QRect WindowPlacement::centred(const QSize &size, const QRect &available)
{
    if (available.isEmpty())
        return QRect(QPoint(0, 0), size);
    const QSize fitted(qMin(size.width(), available.width()),
                       qMin(size.height(), available.height()));
    QRect out(QPoint(0, 0), fitted);
    out.moveCenter(available.center());
    return bringInside(out, available);
}

QRect WindowPlacement::cascade(const QRect &previous, const QSize &size, const QRect &available,
                               int step)
{
    // An invalid previous frame (zero or negative size) starts the series centred.
    if (!previous.isValid())
        return centred(size, available);
    QRect out(previous.topLeft() + QPoint(step, step), size);
    if (available.isEmpty())
        return out;
    // Each axis is checked on its own: with step 20, a previous x of 1800, a width of 300 and an
    // area 1920 wide, the right edge 2119 passes 1919, so x restarts at the left edge while y may
    // stay.
    out.setSize(size.boundedTo(available.size()));
    if (out.left() < available.left() || out.right() > available.right())
        out.moveLeft(available.left());
    if (out.top() < available.top() || out.bottom() > available.bottom())
        out.moveTop(available.top());
    return out;
}
