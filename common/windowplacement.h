#pragma once
// Where a window goes on its screen: positions kept in twips are turned into pixels, and a
// window is brought wholly inside the screen's available area (panels excluded), shrunk
// first when it is larger than that area. The widgets call these; the rules live here so
// they are tested without a screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class WindowPlacement final
{
public:
    // Twips (1/1440 inch) to pixels and back at `twipsPerPixel`, rounded to the nearest.
    [[nodiscard]] static int toPixels(double twips, double twipsPerPixel);
    [[nodiscard]] static double toTwips(int pixels, double twipsPerPixel);

    // `frame` moved the least distance that puts every edge inside `available`; a frame
    // wider or taller than the area first takes the area's width or height. An empty area
    // (no screen known) leaves the frame as it is.
    [[nodiscard]] static QRect bringInside(const QRect &frame, const QRect &available);

    // A frame of `size` centred in `available`, shrunk to the area when larger.
    [[nodiscard]] static QRect centred(const QSize &size, const QRect &available);

    // The next window of a series (the message windows): a frame of `size` `step` pixels right
    // of and below `previous`, so that the one before shows behind it. On each axis where that
    // frame would leave `available` it starts again at the area's left or top edge. Without a
    // previous frame (an empty one) the series starts centred. A frame larger than the area
    // takes the area's width or height first.
    [[nodiscard]] static QRect cascade(const QRect &previous, const QSize &size,
                                       const QRect &available, int step);
};
