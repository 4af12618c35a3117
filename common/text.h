#pragma once
// Small text helpers shared by the three programs (vtmessenger, cfgrelay, vtlogviewer).
#include <QString>

// The line end of the wire and of every data file (constant-initialised, so other constants
// may be built from it).
inline constexpr QLatin1String kCrLf("\r\n");

namespace Text
{
// First letter of every word upper case, the rest lower case; words are separated by
// blanks, tabs and line breaks only, so "[pc7\operator]" stays as it is.
QString properCase(const QString &text);
// CR LF line breaks as a text view holds them: bare LF.
QString toLf(QString text);
// Every line break (CR LF or bare LF) as CR LF, for the wire and the files.
QString toCrLf(QString text);
// The leading decimal number of a text (after blanks, with an optional sign); 0 when none.
int leadingNumber(const QString &text);
} // namespace Text
