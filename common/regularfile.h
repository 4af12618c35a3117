#pragma once
// Regular files in a folder the program does not control (the logs folder): listed and opened
// by the exact bytes of their names, so that a name which is no valid text in the system's
// encoding still reaches its file, and never anything else: a link is not followed (out of
// the folder or anywhere), and a FIFO, socket or device is neither listed nor opened, so
// nothing can keep a read waiting. Used by vtlogviewer.
#include <QByteArray>
#include <QList>
#include <QString>

class QFile;

namespace RegularFile
{
// The names of the regular files directly in `folder` (no links, no folders), in no
// particular order; false when the folder cannot be read.
[[nodiscard]] bool names(const QString &folder, QList<QByteArray> *names);
// `localPath` as a file system path for the bytes of a name found by names().
QByteArray localPath(const QString &folder, const QByteArray &name);
// The text for a name, for showing it: invalid bytes show as U+FFFD.
QString displayName(const QByteArray &name);
// Opens `localPath` for reading when it is a regular file itself (not a link to one), without
// waiting for anything; false otherwise.
[[nodiscard]] bool open(const QByteArray &localPath, QFile *file);
// Removes the file (or whatever has its name now); true when it is gone, else `error` says
// why.
[[nodiscard]] bool remove(const QByteArray &localPath, QString *error = nullptr);
} // namespace RegularFile
