#pragma once
// Small helpers every messenger view shares.
#include "messenger/settings/buttonset.h"

#include <QString>

class QPushButton;
class QWidget;

namespace ViewHelpers
{
// Keeps `window` in front of all other windows, or not. Changing the flag hides a window; a
// shown window stays shown, and one that leaves the front goes behind the others.
void setStaysOnTop(QWidget *window, bool on);

// The looks of the quick-send buttons (main window) and the quick responses (message
// windows), and of the settings dialog's fields for them. A control carries its look as the
// property "look", which the program's style reads (ui/widgets/officestyle); the main window's
// buttons grey out in a colour of their own when switched off for a while.
// The look `widget` carries, if any.
bool lookOf(const QWidget *widget, ButtonSet::Look *look);
// Gives `button` the look; the button is styled again only when its look changes.
void setButtonLook(QPushButton *button, ButtonSet::Look look);
// The same for a field of the settings dialog's button tabs.
void setLook(QWidget *widget, ButtonSet::Look look);
} // namespace ViewHelpers
