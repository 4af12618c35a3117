#include "logviewer.h"

#include "common/messagesfolder.h"
#include "common/product.h"
#include "common/programfolder.h"
#include "common/settingsvalues.h"
#include "common/text.h"
#include "common/textfile.h"
#include "logname.h"
#include "logtext.h"
#include "textmatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString LogViewer::NoFileSelected = QStringLiteral("No file selected");
const QString LogViewer::NotFound = QStringLiteral("Not Found");
const QString LogViewer::NotFoundAll = QStringLiteral("Not Found ");
const QString LogViewer::StatusPrefix = QStringLiteral(" Messages in log file: ");

namespace
{
const QString kLine = QString(60, QLatin1Char('-'));
} // namespace

LogViewer::LogViewer(const QString &programFolder, const QString &savedFolder, Prompter &prompter,
                     Opener openInEditor, Opener openFolder, QObject *parent)
    : QObject(parent), folder_(ProgramFolder::logsPath(programFolder)),
      programFolder_(programFolder), savedFolder_(savedFolder), prompter_(prompter),
      openInEditor_(std::move(openInEditor)), openFolder_(std::move(openFolder)),
      status_(NoFileSelected)
{
}

QString LogViewer::caption()
{
    return QStringLiteral("Log Viewer v") + Product::version;
}

QString LogViewer::alreadyRunningText()
{
    return QStringLiteral("QM Log Viewer v") + Product::version + kCrLf +
           QStringLiteral("is already running.");
}

QString LogViewer::noLogFolderText()
{
    return QStringLiteral("Log files not found.") + kCrLf +
           QStringLiteral("QM Log file viewer must be run from the Vantrell Directory");
}

QString LogViewer::myName(const QString &settingsText)
{
    return Text::properCase(
        SettingsValues(settingsText).value(SettingsKeys::Id::MyName).value_or(QString()));
}

QStringList LogViewer::exportLines(const QString &exportPath, const QString &userName,
                                   const QString &fileName, const QString &logDisplayName,
                                   const QString &shownText)
{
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
    return MessagesFolder::safeFileName(QStringLiteral("QMlog-") + userName.toLower() +
                                        QLatin1Char('-') + fileName);
}

bool LogViewer::start()
{
    status_ = NoFileSelected;
    setResult(QString());
    if (!folder_.read()) {
        Q_EMIT rowsChanged();
        tell(noLogFolderText());
        return false;
    }
    Q_EMIT rowsChanged();
    QString settings;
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

void LogViewer::show(int row)
{
    const LogRow &log = rows().at(row);
    marks_.clear();
    result_.clear();
    shownPath_ = log.path;
    shownFileName_ = log.fileName;
    shownDisplayName_ = log.displayName;
    if (LogText::read(log.path, &shownText_)) {
        status_ = StatusPrefix + log.fileName;
    } else {
        shownText_.clear();
        status_ = QStringLiteral(" Cannot read log file: ") + log.fileName;
    }
    deleteEnabled_ = !log.current;
    Q_EMIT fileShown();
    if (searchText_.isEmpty()) {
        Q_EMIT marksChanged();
        Q_EMIT resultChanged();
    } else {
        searchShown();
    }
}

void LogViewer::clearShown()
{
    shownPath_.clear();
    shownFileName_.clear();
    shownDisplayName_.clear();
    shownText_.clear();
    marks_.clear();
    status_ = NoFileSelected;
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
    if (!searchText_.isEmpty() && !shownText_.isEmpty()) {
        marks_ = TextMatcher(searchText_).positionsIn(shownText_);
        if (marks_.isEmpty())
            result_ = NotFound;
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
    if (result_ == NotFoundAll)
        from = 0;
    else if (searchContinues_)
        from = continueFrom_;
    else if (selected_ >= 0 && selected_ < count - 1)
        from = selected_;
    const TextMatcher matcher(searchText_);
    QByteArray bytes;
    int hit = -1;
    for (int row = from; row < count; ++row) {
        if (LogText::readBytes(rows().at(row).path, &bytes) && matcher.isInFile(bytes)) {
            hit = row;
            break;
        }
    }
    if (hit >= 0) {
        searchContinues_ = hit < count - 1;
        continueFrom_ = hit + 1;
        select(hit);
        show(hit);
        setResult(QString());
    } else {
        searchContinues_ = false;
        continueFrom_ = 0;
        select(count - 1);
        show(count - 1);
        setResult(NotFoundAll);
    }
    Q_EMIT searchAllRunning(false);
}

void LogViewer::deleteLogFile()
{
    if (!deleteEnabled_ || shownPath_.isEmpty())
        return;
    if (prompter_.question(QStringLiteral("Are you sure?"), QStringLiteral("Delete log file"),
                           false) != Prompter::Answer::Yes)
        return;
    const QString path = shownPath_;
    QFile file(path);
    if (!file.remove() && QFileInfo::exists(path)) {
        tell(QDir::toNativeSeparators(path) + kCrLf + QStringLiteral("could not be deleted.") +
             kCrLf + file.errorString());
        return;
    }
    refresh();
    tell(QDir::toNativeSeparators(path) + kCrLf + QStringLiteral("has been Deleted."));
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
    if (!MessagesFolder::make(savedFolder_) || !TextFile::writeLines(path, lines)) {
        tell(QStringLiteral("Cannot create file"));
        return QString();
    }
    if (!openInEditor_ || !openInEditor_(path))
        tell(QDir::toNativeSeparators(path) + kCrLf +
             QStringLiteral("was saved, but no text editor could be started."));
    return path;
}

bool LogViewer::openSavedFolder()
{
    if (!MessagesFolder::make(savedFolder_) || !openFolder_ || !openFolder_(savedFolder_)) {
        tell(QStringLiteral("Cannot find folder"));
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
