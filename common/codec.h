#pragma once
// Windows-1252, the 8-bit code page of the office's Windows copies. Every text that
// crosses the wire or a data file goes through here exactly once. Used by vtmessenger,
// cfgrelay and vtlogviewer.
#include <QByteArray>
#include <QString>

namespace Codec
{
// A character the code page cannot carry becomes "?".
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);
// Upper case as the Windows copies make it: one character for one, and only where the
// upper-case letter exists in the code page ("ß" and "µ" stay as they are), so identities
// and names compare equal across copies.
QString upper(const QString &text);
} // namespace Codec
