#pragma once
// What assistive technology reads from the programs' windows beyond what each widget tells of
// itself. A window of its own (a plain widget shown as a window) is a frame, as the desktop
// expects of a program's window, not a filler; a box of choices is called by its own name or
// the label it stands beside, not by the value it shows.
class QLabel;
class QWidget;

namespace Accessibility
{
// Installs these interfaces for the whole program: once, after the QApplication exists and
// before the first window is shown.
void install();
// A label that shows the program's status: a status bar to assistive technology, named by
// the text it shows, so that a screen reader says each new status (the label reports the
// change of its name) wherever the focus is. Before the label's interface is first asked
// for, which happens once per object.
void makeLiveStatus(QLabel *label);
} // namespace Accessibility
