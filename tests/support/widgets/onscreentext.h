#pragma once
// Text as a person sees it on screen, for tests that compare it with what assistive
// technology is told.
#include <QString>

class QLabel;

namespace OnScreenText
{
// A caption as it shows: "&&" is one ampersand, a single one marks the shortcut letter.
QString caption(const QString &text);
// What a label shows, as plain text (rich text rendered).
QString label(const QLabel *label);
} // namespace OnScreenText
