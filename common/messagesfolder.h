#pragma once
// The folder where saved messages and saved log conversations go: the user's documents
// folder + "/QMmessages". Used by vtmessenger ("Save / Print", "Copy / Print", the tray's
// "Open Saved Messages") and vtlogviewer (its exports).
#include <QString>

namespace MessagesFolder
{
// On Windows by the profile rule below, elsewhere the documents folder + "/QMmessages".
QString path();
// The Windows rule: a profile path with "users" after its first character (any case) keeps
// its files in "\Documents\QMmessages", any other in "\My Documents\QMmessages".
QString folderForProfile(const QString &userprofile);
// Makes `folder` with every missing parent (a fresh Linux account often has no Documents
// folder yet); false when it is not there afterwards.
[[nodiscard]] bool make(const QString &folder);
// A name made safe as part of a file name in the folder: path separators, control
// characters, : * ? " < > | and the second dot of ".." become "_", so a display name from the
// network or the settings cannot move a saved file out of the folder.
QString safeFileName(const QString &name);
} // namespace MessagesFolder
