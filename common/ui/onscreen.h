#pragma once
// Keeps a top-level window wholly inside the available area of the screen it is on (panels
// excluded), shrinking it first when it is larger than that area. Windows call it when they
// are shown and after they are placed; it looks once more a moment later, when the window
// manager has put its frame around the window.
class QWidget;

namespace OnScreen
{
void keepInside(QWidget *window);
// Centres `window` over `owner` (the window it was opened from) when that is on the screen,
// then keeps it inside as above: a dialog opens over its owner, whatever size it takes.
void placeOver(QWidget *window, const QWidget *owner);
} // namespace OnScreen
