/*
 * Writes a message window's content, or the log viewer's text, as a text file in the messages
 * folder and then hands the file to the opener. savePopup and saveLog each read the injected clock
 * once and pass save() a builder lambda. save() makes the folder, resolves the full path, asks the
 * builder for the lines, writes them and opens the file. The builder gets the path in native
 * separators so the file can quote its own location. A failure at the folder, the write or the
 * open shows one "Cannot create file" box and yields an empty path.
 */
#include "savedmessage.h"

#include <QCoreApplication>

#include "common/datetimeformat.h"
#include "common/messagesfolder.h"
#include "common/product.h"
#include "common/text.h"
#include "common/textfile.h"
#include "messenger/messaging/popupslots.h"
#include "messenger/net/boxes.h"
#include "messenger/net/directory.h"
#include "messenger/settings/options.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

// Shared by both layouts: it brackets the header block and closes the body.
const QString SavedMessage::separator = QString(60, QLatin1Char('-'));

namespace
{
const QString kDatePattern = QStringLiteral("ddd mmm d, yyyy");
// Both file names use this stamp, so two saves of the same kind with the same inputs in the same
// second get the same name.
const QString kStampPattern = QStringLiteral("yymmddhhnnss");
} // namespace

// An empty folder falls back to MessagesFolder::path() and an empty opener to openInEditor, so a
// caller may supply either or leave it to the defaults.
SavedMessage::SavedMessage(Boxes &boxes, const Options &options, Directory &directory,
                           const PopupSlots &popupSlots, Clock clock, const QString &folder,
                           Opener opener)
    : boxes_(boxes), options_(options), directory_(directory), popupSlots_(popupSlots),
      clock_(std::move(clock)), folder_(folder.isEmpty() ? MessagesFolder::path() : folder),
      opener_(opener ? std::move(opener) : Opener(&SavedMessage::openInEditor))
{
}

// The process is started detached, so the result only tells whether it could be launched, not
// whether the file was shown.
bool SavedMessage::openInEditor(const QString &path)
{
#if defined(Q_OS_WIN)
    return QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(path)});
#elif defined(Q_OS_MACOS)
    return QProcess::startDetached(QStringLiteral("open"), {QStringLiteral("-t"), path});
#else
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
#endif
}

QString SavedMessage::messageFileName(const QDateTime &when, const QString &senderName)
{
    // The sender is lower-cased before it is made file-safe, so "Ann" and "ANN" give the same name
    // for the same second.
    return QStringLiteral("QM-") + DateTimeFormat::format(when, kStampPattern) + QLatin1Char('-') +
           MessagesFolder::safeFileName(senderName.toLower()) + QStringLiteral(".txt");
}

QString SavedMessage::logFileName(const QDateTime &when)
{
    return QStringLiteral("QMlog-") + DateTimeFormat::format(when, kStampPattern) +
           QStringLiteral(".txt");
}

QStringList SavedMessage::messageLines(const QString &path, const QString &ownName,
                                       const QString &senderName, const QDateTime &when,
                                       const QString &caption, const QString &conversation,
                                       const QString &response)
{
    // Time comes from the caption's last 8 characters rather than from `when`, so it shows when
    // the message arrived, while Date shows the day of the save.
    QStringList lines{QString(),
                      Product::caption,
                      QString(),
                      separator,
                      QStringLiteral("To       : ") + Text::properCase(ownName),
                      QStringLiteral("From     : ") + Text::properCase(senderName),
                      QStringLiteral("Date     : ") + DateTimeFormat::format(when, kDatePattern),
                      QStringLiteral("Time     : ") + caption.right(8),
                      separator,
                      QString(),
                      QStringLiteral("Message:"),
                      Text::toCrLf(conversation),
                      QString()};
    // The unsent-response section appears only when the window's response box holds text; an empty
    // box leaves no trace in the file.
    if (!response.isEmpty())
        lines << QStringLiteral("Response (not sent):") << Text::toCrLf(response);
    lines << QString() << separator << QString() << QString() << QStringLiteral("Saved to:") << path
          << QString();
    return lines;
}

QStringList SavedMessage::logLines(const QString &path, const QString &ownName, const QString &user,
                                   const QDateTime &when, const QString &viewerText)
{
    // The log body is the viewer's text with its line ends turned to CR LF; the Saved line shows
    // the date and clock time of the same `when` that named the file.
    return {QString(),
            Product::caption,
            QString(),
            separator,
            QStringLiteral("Vantrell Messenger Log for ") + ownName + QLatin1Char(' ') + user,
            QStringLiteral("Saved : ") + DateTimeFormat::format(when, kDatePattern) +
                QLatin1Char(' ') + DateTimeFormat::format(when, QStringLiteral("h:nn am/pm")),
            separator,
            Text::toCrLf(viewerText),
            separator,
            QString(),
            QString(),
            QStringLiteral("Saved to:"),
            path,
            QString()};
}

QString SavedMessage::savePopup(int index)
{
    // Indexes 0..RecallWindow are accepted; any other index returns empty without the failure box
    // a write failure shows.
    if (index < 0 || index > PopupSlots::RecallWindow)
        return QString();
    const PopupState &window = popupSlots_.state(index);
    // One clock read feeds both the file name and the Date line, so they cannot fall on different
    // sides of a second or a midnight.
    const QDateTime when = clock_.now();
    const QString own = options_.displayName;
    // The lambda captures `window` by reference; save() calls it before returning, so the
    // reference is still in scope when it is used.
    return save(messageFileName(when, window.senderName), [&](const QString &shownPath) {
        return messageLines(shownPath, own, window.senderName, when, window.caption, window.message,
                            window.temp);
    });
}

QString SavedMessage::saveLog(const QString &viewerText)
{
    const QDateTime when = clock_.now();
    // The user is refreshed before ownIdentity() is read, so the log header carries the identity
    // as refreshed.
    directory_.refreshUser();
    const QString own = options_.displayName;
    const QString user = directory_.ownIdentity();
    return save(logFileName(when), [&](const QString &shownPath) {
        return logLines(shownPath, own, user, when, viewerText);
    });
}

QString SavedMessage::save(const QString &fileName, const Builder &lines)
{
    // When the folder cannot be made, nothing is written and the opener is not called.
    if (!MessagesFolder::make(folder_)) {
        reportFailure();
        return QString();
    }
    // The write and the opener use this Qt-form path; only the copy quoted inside the file gets
    // native separators.
    const QString path = QDir(folder_).absoluteFilePath(fileName);
    // A file that was written but could not be opened also counts as a failure and returns empty;
    // the written file is not removed here.
    if (!TextFile::writeLines(path, lines(QDir::toNativeSeparators(path))) || !opener_(path)) {
        reportFailure();
        return QString();
    }
    return path;
}

void SavedMessage::reportFailure()
{
    boxes_.message(QCoreApplication::translate("SavedMessage", "Cannot create file"));
}
