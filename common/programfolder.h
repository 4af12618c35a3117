#pragma once
// The program folder all three programs share, and the names of its files. Used by
// vtmessenger (every data file), cfgrelay (settings, buttons and groups with their backups)
// and vtlogviewer (the logs folder and settings.txt).
//
// The folder is $VTMESSENGER_HOME; else, on Windows, the running executable's folder when
// writable (as the Windows copies have always done); else the executable's folder of a
// portable copy (one where a settings.txt or a file named "portable" lies beside the
// programs); else a per-user folder whose name is fixed, so the three programs of an
// installed copy find the same files whatever they are called. A folder of the system (/usr,
// /bin, /sbin) is never the program folder, even for root. A program that starts a sibling
// passes its folder on in $VTMESSENGER_HOME.
#include <QString>

namespace ProgramFolder
{
inline constexpr char homeVariable[] = "VTMESSENGER_HOME";
inline const QString perUserName = QStringLiteral("vtmessenger");

inline const QString settingsFile = QStringLiteral("settings.txt");
inline const QString usersFile = QStringLiteral("users.txt");
inline const QString buttonsFile = QStringLiteral("buttons.txt");
inline const QString groupsFile = QStringLiteral("groups.txt");
inline const QString historyFile = QStringLiteral("hist.dat");
inline const QString soundFile = QStringLiteral("tovik.wav");
inline const QString logsFolder = QStringLiteral("logs");
inline const QString currentLogFile = QStringLiteral("logtemp.txt");
// The empty file that makes a folder of programs a portable copy.
inline const QString portableMarker = QStringLiteral("portable");

// The program folder, made when missing, as a clean absolute path.
QString path();
// A file (or folder) in the program folder.
QString file(const QString &name);
// The per-user fallback: the user's data folder + "/vtmessenger".
QString perUserFolder();
// The folder of the running executable (where the sibling programs are found).
QString executableFolder();
// True when the programs in `executableFolder` form a portable copy (Linux and others).
bool isPortable(const QString &executableFolder);

// The backup a replaced file leaves: "settings.txt" -> "settings_copy.txt".
QString backupName(const QString &fileName);
// The default sound of a program folder, `folder` + "/tovik.wav": what WAVEFILE names when
// no other sound is chosen.
QString defaultSound(const QString &folder);
// `folder` + "/logs", and its current log "logs/logtemp.txt".
QString logsPath(const QString &folder);
QString currentLogPath(const QString &folder);
} // namespace ProgramFolder
