#pragma once
// Reads a log file as the viewer shows it: whole lines, each followed by CR LF, whatever
// ended them in the file (CR LF, a lone LF or a lone CR). Entries are not interpreted, and
// every byte is shown through the Windows-1252 codec, so a file that is not text still opens.
#include <QByteArray>
#include <QString>

namespace LogText
{
// The bytes of a regular file, read whole; false when it cannot be read (gone, a folder, a
// link, a FIFO or device, no permission).
// `bytes` keeps its capacity between calls, so one buffer serves a run over many files.
[[nodiscard]] bool readBytes(const QString &path, QByteArray *bytes);
// The text shown for a file's bytes.
QString fromBytes(const QByteArray &bytes);
// The text shown for a file; false when it cannot be read.
[[nodiscard]] bool read(const QString &path, QString *text);
} // namespace LogText
