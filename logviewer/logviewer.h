#pragma once
// The log viewer's state and operations, without a screen: the file list of the logs folder,
// the shown file with its status line, the marks of the search text, the step-by-step search
// across files, delete, refresh, and the export to the saved-messages folder. The window is
// a view over it. Decisions: a file that cannot be read (deleted by the messenger meanwhile)
// is shown empty with a status line that says so; a file with no valid date in its name is
// listed under its own name; the search text is plain text, never a pattern.
// A log larger than `partBytes` is shown a part at a time (LogParts): the status line names
// the part, the marks are those in the shown part, and "Search All files" goes through each
// log part by part, showing the part with the hit and going on after it at the next click.
// "Save / Print" writes what is shown.
#include "common/prompter.h"
#include "logfolder.h"
#include "logrow.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class LogViewer final : public QObject
{
    Q_OBJECT
public:
    // Opens a file in the text editor or a folder in the file manager; false when it could
    // not be started.
    using Opener = std::function<bool(const QString &path)>;

    static QString noFileSelected(); // "No file selected"
    static QString notFound();       // "Not Found", the shown file
    static QString notFoundAll();    // "Not Found ", the search across files
    static QString statusPrefix();   // " Messages in log file: "

    // `programFolder` holds `logs` and `settings.txt`; `savedFolder` is where exports go.
    LogViewer(const QString &programFolder, const QString &savedFolder, Prompter &prompter,
              Opener openInEditor, Opener openFolder, QObject *parent = nullptr);

    // "Log Viewer v" + major.minor.revision.
    static QString caption();
    // What a second copy says before it ends.
    static QString alreadyRunningText();
    // "Log files not found." + CR LF + "QM Log file viewer must be run from the Vantrell
    // Directory".
    static QString noLogFolderText();
    // The MY NAME value of a settings text, read as the messenger reads it, each word
    // capitalised.
    static QString myName(const QString &settingsText);
    // The export file's lines (each to be ended by CR LF).
    static QStringList exportLines(const QString &exportPath, const QString &userName,
                                   const QString &fileName, const QString &logDisplayName,
                                   const QString &shownText);
    // "QMlog-" + user name in lower case + "-" + the log's file name, made safe as a name.
    static QString exportFileName(const QString &userName, const QString &fileName);

    // Start-up: lists the logs folder and shows the first file. False after telling that
    // there is no logs folder; the program then ends.
    [[nodiscard]] bool start();

    const QString &logsFolder() const { return folder_.path(); }
    const QList<LogRow> &rows() const { return folder_.rows(); }
    int selectedRow() const { return selected_; }
    const QString &shownPath() const { return shownPath_; }
    const QString &shownFileName() const { return shownFileName_; }
    const QString &shownDisplayName() const { return shownDisplayName_; }
    const QString &shownText() const { return shownText_; }
    const QString &statusLine() const { return status_; }
    bool deleteEnabled() const { return deleteEnabled_; }
    const QString &resultLabel() const { return result_; }
    const QString &searchText() const { return searchText_; }
    const QString &userName() const { return userName_; }
    // Where the marks start in the shown text; each is searchText().size() long.
    const QList<qsizetype> &marks() const { return marks_; }
    bool searchContinues() const { return searchContinues_; }
    // How much of a log is shown at once (about; see LogParts); a change counts from the
    // next log shown.
    qint64 partBytes() const { return partBytes_; }
    void setPartBytes(qint64 bytes) { partBytes_ = bytes; }
    // The shown log's parts (1 for a log that fits in one, and while nothing is shown) and
    // which of them is shown, 0-based.
    int partCount() const { return partCount_; }
    int shownPart() const { return shownPart_; }

    // A click or double click on a row.
    void showFile(int row);
    // Another part of the shown log; nothing for one out of range.
    void showPart(int part);
    // Every change of the search text.
    void setSearchText(const QString &text);
    // "Search All files".
    void searchAll();
    // "Delete Log File"; asks first.
    void deleteLogFile();
    // "Refresh".
    void refresh();
    // "Save / Print": the export file's path, or empty when nothing was written.
    QString savePrint();
    // "Open Saved msgs folder".
    bool openSavedFolder();

Q_SIGNALS:
    // The list was read again.
    void rowsChanged();
    // The selected row changed (-1: none).
    void selectionChanged(int row);
    // Another file (or none) is shown: text, status line and Delete's state.
    void fileShown();
    // The marks in the shown text changed.
    void marksChanged();
    void resultChanged();
    // A search across files runs (the list and the text are hidden meanwhile).
    void searchAllRunning(bool running);

private:
    void show(int row, int part = 0);
    void clearShown();
    void searchShown();
    void setResult(const QString &text);
    void select(int row);
    void listFolder();
    void tell(const QString &text);

    LogFolder folder_;
    QString programFolder_;
    QString savedFolder_;
    Prompter &prompter_;
    Opener openInEditor_;
    Opener openFolder_;

    qint64 partBytes_ = 4 * 1024 * 1024;
    int selected_ = -1;
    QString shownPath_;
    QByteArray shownLocalPath_;
    int partCount_ = 1;
    int shownPart_ = 0;
    QString shownFileName_;
    QString shownDisplayName_;
    QString shownText_;
    QString status_;
    bool deleteEnabled_ = false;
    QString result_;
    QString searchText_;
    QString userName_;
    QList<qsizetype> marks_;
    // The search across files: where the next click goes on, and whether a run is going.
    int continueFrom_ = 0;
    int continuePart_ = 0;
    bool searchContinues_ = false;
};
