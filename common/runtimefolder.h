#pragma once
// The folder of this user's run-time files (the single-copy locks, the messenger's control
// channel). It must be this user's alone: a folder another user can write to lets that user
// plant a lock that keeps the program from ever starting, or a socket that poses as the
// running copy. In this order:
// 1. $XDG_RUNTIME_DIR, when it is set and private;
// 2. /run/user/UID, when private (a cron job has no $XDG_RUNTIME_DIR, the desktop session's
//    copy keeps its files there);
// 3. "vtmessenger/runtime" in the user's cache folder ($XDG_CACHE_HOME or ~/.cache), made
//    0700 when missing.
// Never a folder shared by every user (/tmp).
#include <QString>

namespace RuntimeFolder
{
// The folder; empty, with `problem` told, when none of them is private.
QString path(QString *problem = nullptr);
// Why a folder or file may not be used (empty: it may): it must belong to this user and be
// closed to the group and to others. A symbolic link is judged by itself, not its target.
QString privacyProblem(const QString &path);
} // namespace RuntimeFolder
