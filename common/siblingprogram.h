#pragma once
// Starting one of the three programs from another: the sibling is found next to the running
// executable and works on the same program folder, passed on in $VTMESSENGER_HOME (and as its
// working folder). Used by vtmessenger (starts cfgrelay and vtlogviewer) and cfgrelay
// (starts the messenger again after replacing its files).
#include <QString>
#include <QStringList>

namespace SiblingProgram
{
// The executable of a sibling by its program name ("cfgrelay"; ".exe" is added on Windows),
// in `folder` (the running executable's folder when empty).
QString path(const QString &name, const QString &folder = QString());
// Whether that executable exists.
bool exists(const QString &name, const QString &folder = QString());
// Starts the program at `executable` detached, on `programFolder`. False when it could not
// be started (missing, not executable); the caller decides whether to tell the user.
[[nodiscard]] bool start(const QString &executable, const QString &programFolder,
                         const QStringList &arguments = {});
} // namespace SiblingProgram
