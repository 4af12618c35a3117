#pragma once
// Saved message files: "Save / Print" of a message window and "Copy / Print" of the log
// window write the message or the log conversation as a text file into the user's
// QMmessages folder and open it in a text editor. A file is written once, never read back.
#include "common/clock.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class Boxes;
class Directory;
class PopupSlots;
struct Options;

class SavedMessage final
{
public:
    // Opens a written file for reading or printing; false when it could not be started.
    using Opener = std::function<bool(const QString &path)>;

    static const QString separator; // 60 hyphens

    // `folder` is the QMmessages folder (MessagesFolder::path() when empty); `opener` starts the
    // editor (openInEditor() when empty).
    SavedMessage(Boxes &boxes, const Options &options, Directory &directory,
                 const PopupSlots &popupSlots, Clock clock, const QString &folder = QString(),
                 Opener opener = {});

    QString folder() const { return folder_; }

    // The default opener: the platform's text editor ("notepad.exe" on Windows), detached.
    static bool openInEditor(const QString &path);
    // "QM-" + "yymmdd" + "hhnnss" + "-" + sender in lower case (made safe) + ".txt".
    static QString messageFileName(const QDateTime &when, const QString &senderName);
    // "QMlog-" + "yymmdd" + "hhnnss" + ".txt".
    static QString logFileName(const QDateTime &when);

    // The lines of a saved message; `path` is the file's full path as shown, `caption` the
    // window caption (its last 8 characters are the time of receipt).
    static QStringList messageLines(const QString &path, const QString &ownName,
                                    const QString &senderName, const QDateTime &when,
                                    const QString &caption, const QString &conversation,
                                    const QString &response);
    // The lines of a saved log conversation; `user` is the workstation key.
    static QStringList logLines(const QString &path, const QString &ownName, const QString &user,
                                const QDateTime &when, const QString &viewerText);

    // "Save / Print" of message window `index` (0..9, or 10 for the recall window). The full
    // path of the file, or empty after "Cannot create file" was told.
    QString savePopup(int index);
    // "Copy / Print" of the log window with the viewer's text (the clipboard is the view's).
    QString saveLog(const QString &viewerText);

private:
    using Builder = std::function<QStringList(const QString &shownPath)>;
    QString save(const QString &fileName, const Builder &lines);
    void reportFailure();

    Boxes &boxes_;
    const Options &options_;
    Directory &directory_;
    const PopupSlots &popupSlots_;
    Clock clock_;
    QString folder_;
    Opener opener_;
};
