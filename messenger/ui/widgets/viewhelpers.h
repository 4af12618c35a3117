#pragma once
// Small helpers every messenger view shares.
#include <QString>

class QWidget;

namespace ViewHelpers
{
// "#rrggbb" for a style sheet.
QString colourCss(unsigned rgb);
// Keeps `window` in front of all other windows, or not. Changing the flag hides a window; a
// shown window stays shown, and one that leaves the front goes behind the others.
void setStaysOnTop(QWidget *window, bool on);
} // namespace ViewHelpers
