#pragma once
// Small helpers every messenger view shares.
#include "messenger/settings/buttonset.h"

#include <QString>

class QPushButton;
class QWidget;

namespace ViewHelpers
{
// "#rrggbb" for a style sheet.
QString colourCss(unsigned rgb);
// Keeps `window` in front of all other windows, or not. Changing the flag hides a window; a
// shown window stays shown, and one that leaves the front goes behind the others.
void setStaysOnTop(QWidget *window, bool on);

// The looks of the quick-send buttons (main window) and the quick responses (message
// windows). A button carries its look as the property "look"; the rules that colour each
// look are part of the application's style sheet, parsed once for every window (a style
// sheet of each button's own would be parsed, styled and kept per button and window). The
// main window's buttons grey out in a colour of their own when switched off for a while.
QString buttonLookRules();
// The settings dialog's rows of caption and message fields take their button's look the same
// way (part of buttonLookRules()).
QString fieldLookRules();
// Gives `button` the look; the button is styled again only when its look changes.
void setButtonLook(QPushButton *button, ButtonSet::Look look);
// The same for a field of the settings dialog's button tabs.
void setLook(QWidget *widget, ButtonSet::Look look);
} // namespace ViewHelpers
