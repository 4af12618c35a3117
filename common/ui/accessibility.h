#pragma once
// What assistive technology reads from the programs' windows beyond what each widget tells of
// itself. A window of its own (a plain widget shown as a window) is a frame, as the desktop
// expects of a program's window, not a filler; a box of choices is called by its own name or
// the label it stands beside, not by the value it shows.
class QWidget;

namespace Accessibility
{
// Installs these interfaces for the whole program: once, after the QApplication exists and
// before the first window is shown.
void install();
} // namespace Accessibility
