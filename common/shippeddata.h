#pragma once
// The data files that ship with the programs (the notification sound "tovik.wav", the help
// file) and its private modules (the sound player), used by vtmessenger. An installed copy keeps
// them in its data folder (share/vtmessenger, found relative to the executable, so an unpacked or
// relocated install works too); a build tree or a portable copy keeps them next to the executable,
// which is looked at first.
#include <QString>
#include <QStringList>

namespace ShippedData
{
// The install's data folder for the executable in `executableFolder` (the running one's
// when empty), whether or not it exists.
QString folder(const QString &executableFolder = QString());
// The shipped file `name`: next to the executable, else in the data folder; empty when
// neither has it.
QString file(const QString &name, const QString &executableFolder = QString());
// Where a private module `name` (a library the program loads itself, given without its file
// suffix) may lie, in the order to try: next to the executable (a build tree, a portable
// copy), then the install's private library folder (lib/<multiarch>/vtmessenger).
QStringList modules(const QString &name, const QString &executableFolder = QString());
} // namespace ShippedData
