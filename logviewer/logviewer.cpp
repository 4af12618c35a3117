/*
 * Holds the viewer's state and runs its commands for the window. start reads the folder and shows
 * row 0. showFile and searchAll both go through select and show: show opens the row's file by its
 * local path, reads one part through LogParts, decodes it with LogText and, when a search text is
 * set, marks it through searchShown. The shown fields, partCount_, shownPart_ and status_ are set
 * by show and by clearShown, and the signals tell the window which of them changed. searchAll
 * keeps continueFrom_ and continuePart_ between clicks so that the next click goes on after the
 * last hit.
 */
#include "logviewer.h"

#include "common/messagesfolder.h"
#include "common/product.h"
#include "common/programfolder.h"
#include "common/regularfile.h"
#include "common/settingsvalues.h"
#include "common/text.h"
#include "common/textfile.h"
#include "logname.h"
#include "logparts.h"
#include "logtext.h"
#include "textmatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

QString LogViewer::noFileSelected()
{
    return tr("No file selected");
}

QString LogViewer::notFound()
{
    return tr("Not Found", "search result in the file shown");
}

QString LogViewer::notFoundAll()
{
    // The trailing blank is what tells it apart from notFound; searchAll compares result_ with
    // this text to decide to start again from row 0.
    return tr("Not Found ", "search result across all files");
}

QString LogViewer::statusPrefix()
{
    return tr(" Messages in log file: ");
}

namespace
{
// The 60-dash rule that frames the export's sections.
const QString kLine = QString(60, QLatin1Char('-'));
} // namespace

LogViewer::LogViewer(const QString &programFolder, const QString &savedFolder, Prompter &prompter,
                     Opener openInEditor, Opener openFolder, QObject *parent)
    : QObject(parent), folder_(ProgramFolder::logsPath(programFolder)),
      programFolder_(programFolder), savedFolder_(savedFolder), prompter_(prompter),
      openInEditor_(std::move(openInEditor)), openFolder_(std::move(openFolder)),
      status_(noFileSelected())
{
}

QString LogViewer::caption()
{
    return tr("Log Viewer v%1").arg(Product::version);
}

QString LogViewer::alreadyRunningText()
{
    return tr("QM Log Viewer v%1").arg(Product::version) + kCrLf + tr("is already running.");
}

QString LogViewer::noLogFolderText()
{
    return tr("Log files not found.") + kCrLf +
           tr("QM Log file viewer must be run from the Vantrell Directory");
}

QString LogViewer::myName(const QString &settingsText)
{
    // A settings text without that value gives an empty user name.
    return Text::properCase(
        SettingsValues(settingsText).value(SettingsKeys::Id::MyName).value_or(QString()));
}

QStringList LogViewer::exportLines(const QString &exportPath, const QString &userName,
                                   const QString &fileName, const QString &logDisplayName,
                                   const QString &shownText)
{
    // The shown text is a single element even though it holds many lines.
    return {QStringLiteral("Vantrell Messenger"),
            QString(),
            kLine,
            QStringLiteral("Vantrell Messenger Log for ") + userName,
            QStringLiteral("Log File: ") + fileName,
            QStringLiteral("Log Date: ") + logDisplayName,
            kLine,
            QString(),
            shownText,
            kLine,
            QString(),
            QString(),
            QStringLiteral("Saved to:"),
            QDir::toNativeSeparators(exportPath),
            QString()};
}

QString LogViewer::exportFileName(const QString &userName, const QString &fileName)
{
    // For example, user "Admin" and "logtemp.txt" give "QMlog-admin-logtemp.txt" before
    // safeFileName is applied.
    return MessagesFolder::safeFileName(QStringLiteral("QMlog-") + userName.toLower() +
                                        QLatin1Char('-') + fileName);
}

bool LogViewer::start()
{
    status_ = noFileSelected();
    setResult(QString());
    // read has already emptied the rows, so the window still gets rowsChanged and lists nothing
    // before the message.
    if (!folder_.read()) {
        Q_EMIT rowsChanged();
        tell(noLogFolderText());
        return false;
    }
    Q_EMIT rowsChanged();
    QString settings;
    // If the settings file cannot be read, userName_ keeps its previous value, which is empty at
    // start-up.
    if (TextFile::read(QDir(programFolder_).filePath(ProgramFolder::settingsFile), &settings))
        userName_ = myName(settings);
    if (!rows().isEmpty())
        showFile(0);
    return true;
}

void LogViewer::showFile(int row)
{
    if (row < 0 || row >= rows().size())
        return;
    // A click ends a search across files; the next one starts from this row.
    searchContinues_ = false;
    select(row);
    show(row);
}

void LogViewer::show(int row, int part)
{
    const LogRow &log = rows().at(row);
    // Marks and result are cleared before reading, so a failed read leaves nothing from the
    // previous file.
    marks_.clear();
    result_.clear();
    shownPath_ = log.path;
    shownLocalPath_ = log.localPath;
    shownFileName_ = log.fileName;
    shownDisplayName_ = log.displayName;
    shownText_.clear();
    QFile file;
    // read stays true only if both the open and the part read succeed; any failure takes the else
    // branch below.
    bool read = RegularFile::open(log.localPath, &file);
    if (read) {
        // A log the messenger still writes may grow meanwhile; its parts stay where they
        // were, as they do not depend on where the log ends (but for the last ones).
        LogParts parts(&file, file.size(), partBytes_);
        partCount_ = parts.count();
        // For example, asking for part 5 of a 3-part log shows part 2, the last one; count() is at
        // least 1, so the range is never empty.
        shownPart_ = std::clamp(part, 0, partCount_ - 1);
        QByteArray bytes;
        read = parts.read(shownPart_, &bytes);
        if (read)
            shownText_ = LogText::fromBytes(bytes);
    }
    if (read) {
        status_ = statusPrefix() + log.fileName;
        // For example, " (part 2 of 3)".
        if (partCount_ > 1)
            status_ += tr(" (part %1 of %2)").arg(shownPart_ + 1).arg(partCount_);
    } else {
        shownText_.clear();
        partCount_ = 1;
        shownPart_ = 0;
        status_ = tr(" Cannot read log file: ") + log.fileName;
    }
    // The current log can be shown but never deleted from here.
    deleteEnabled_ = !log.current;
    Q_EMIT fileShown();
    // With a search text, searchShown recomputes the marks for the new text and emits both signals
    // itself.
    if (searchText_.isEmpty()) {
        Q_EMIT marksChanged();
        Q_EMIT resultChanged();
    } else {
        searchShown();
    }
}

void LogViewer::showPart(int part)
{
    // An empty shownLocalPath_ means nothing is shown, as after clearShown.
    if (selected_ < 0 || selected_ >= rows().size() || shownLocalPath_.isEmpty() || part < 0 ||
        part >= partCount_ || part == shownPart_)
        return;
    show(selected_, part);
}

void LogViewer::clearShown()
{
    shownPath_.clear();
    shownLocalPath_.clear();
    partCount_ = 1;
    shownPart_ = 0;
    shownFileName_.clear();
    shownDisplayName_.clear();
    shownText_.clear();
    marks_.clear();
    status_ = noFileSelected();
    deleteEnabled_ = false;
    Q_EMIT fileShown();
    Q_EMIT marksChanged();
}

void LogViewer::setSearchText(const QString &text)
{
    searchText_ = text;
    searchShown();
}

void LogViewer::searchShown()
{
    result_.clear();
    marks_.clear();
    // Marks are looked for only when both texts are non-empty, so an empty shown file never
    // reports "Not Found".
    if (!searchText_.isEmpty() && !shownText_.isEmpty()) {
        marks_ = TextMatcher(searchText_).positionsIn(shownText_);
        if (marks_.isEmpty())
            result_ = notFound();
    }
    Q_EMIT marksChanged();
    Q_EMIT resultChanged();
}

void LogViewer::searchAll()
{
    const int count = int(rows().size());
    if (count == 0 || searchText_.isEmpty())
        return;
    Q_EMIT searchAllRunning(true);
    int from = 0;
    int fromPart = 0;
    // After a run that found nothing, the next click starts again from row 0.
    if (result_ == notFoundAll()) {
        from = 0;
    } else if (searchContinues_) {
        from = continueFrom_;
        fromPart = continuePart_;
    } else if (selected_ >= 0 && selected_ < count - 1) {
        from = selected_;
    }
    // Each log part by part, as it would be shown: a part is a hit exactly when showing it
    // would mark something.
    const TextMatcher matcher(searchText_);
    QByteArray bytes;
    int hit = -1;
    int hitPart = 0;
    int hitParts = 1;
    for (int row = from; row < count && hit < 0; ++row) {
        QFile file;
        // A file that cannot be opened is skipped, not reported.
        if (!RegularFile::open(rows().at(row).localPath, &file))
            continue;
        LogParts parts(&file, file.size(), partBytes_);
        // Only the starting row begins at fromPart; every later row begins at its first part.
        for (int part = row == from ? fromPart : 0; part < parts.count(); ++part) {
            // A part that fails to read is treated like a part without a match.
            if (parts.read(part, &bytes) && matcher.isInFile(bytes)) {
                hit = row;
                hitPart = part;
                hitParts = parts.count();
                break;
            }
        }
    }
    if (hit >= 0) {
        const bool lastPart = hitPart + 1 >= hitParts;
        // For example, a hit in part 1 of 3 of row 2 goes on at row 2, part 2. A hit in the last
        // part of row 2 goes on at row 3, part 0. A hit in the last part of the last row ends the
        // run.
        searchContinues_ = hit < count - 1 || !lastPart;
        continueFrom_ = lastPart ? hit + 1 : hit;
        continuePart_ = lastPart ? 0 : hitPart + 1;
        select(hit);
        show(hit, hitPart);
        setResult(QString());
    } else {
        searchContinues_ = false;
        continueFrom_ = 0;
        continuePart_ = 0;
        // With no hit, the last row is shown with "Not Found ", so the next click starts over
        // through the check above.
        select(count - 1);
        show(count - 1);
        setResult(notFoundAll());
    }
    Q_EMIT searchAllRunning(false);
}

void LogViewer::deleteLogFile()
{
    if (!deleteEnabled_ || shownPath_.isEmpty())
        return;
    if (prompter_.question(tr("Are you sure?"), tr("Delete log file"), false) !=
        Prompter::Answer::Yes)
        return;
    // The path is copied because refresh, via clearShown, empties shownPath_ before the message is
    // shown.
    const QString path = shownPath_;
    QString reason;
    // If removal fails, the list is not read again, and the message adds the reason.
    if (!RegularFile::remove(shownLocalPath_, &reason)) {
        tell(QDir::toNativeSeparators(path) + kCrLf + tr("could not be deleted.") + kCrLf + reason);
        return;
    }
    refresh();
    tell(QDir::toNativeSeparators(path) + kCrLf + tr("has been Deleted."));
}

void LogViewer::refresh()
{
    setResult(QString());
    searchContinues_ = false;
    clearShown();
    // No row is selected in the list read again.
    selected_ = -1;
    listFolder();
    Q_EMIT selectionChanged(-1);
}

void LogViewer::listFolder()
{
    // A folder that went away lists nothing; the window stays.
    (void)folder_.read();
    Q_EMIT rowsChanged();
}

QString LogViewer::savePrint()
{
    if (shownPath_.isEmpty())
        return QString();
    const QString path = QDir(savedFolder_).filePath(exportFileName(userName_, shownFileName_));
    const QStringList lines =
        exportLines(path, userName_, shownFileName_, shownDisplayName_, shownText_);
    // The saved folder is made before writing; either failure gives the same message and an empty
    // result.
    if (!MessagesFolder::make(savedFolder_) || !TextFile::writeLines(path, lines)) {
        tell(tr("Cannot create file"));
        return QString();
    }
    // With no opener, or one that fails, the file is still written and its path is returned.
    if (!openInEditor_ || !openInEditor_(path))
        tell(QDir::toNativeSeparators(path) + kCrLf +
             tr("was saved, but no text editor could be started."));
    return path;
}

bool LogViewer::openSavedFolder()
{
    // The opener runs only after the folder exists; any of the three failures gives one message.
    if (!MessagesFolder::make(savedFolder_) || !openFolder_ || !openFolder_(savedFolder_)) {
        tell(tr("Cannot find folder"));
        return false;
    }
    return true;
}

void LogViewer::setResult(const QString &text)
{
    result_ = text;
    Q_EMIT resultChanged();
}

void LogViewer::select(int row)
{
    selected_ = row;
    Q_EMIT selectionChanged(row);
}

void LogViewer::tell(const QString &text)
{
    prompter_.message(text, caption());
}
