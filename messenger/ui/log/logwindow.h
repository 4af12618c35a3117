#pragma once
// The activity-log window `log`: the entries of the log in the list `entries`, the
// selected one taken apart in the viewer pane, and the log's buttons. A view over
// ActivityLog; "Copy / Print" writes through SavedMessage.
#include <QWidget>

class ActivityLog;
class Boxes;
class Session;
class QListWidget;
class QPushButton;
class QTextEdit;

class LogWindow final : public QWidget
{
    Q_OBJECT
public:
    // Tab stops of the list, in characters of its fixed-pitch font.
    static constexpr int TabColumns = 19;

    // `log` is the activity log it shows, `boxes` runs its boxes, `session` gives the program
    // folder and the saved-message writer; all must outlive the window.
    LogWindow(ActivityLog &log, Boxes &boxes, Session &session, QWidget *parent = nullptr);

    // How an entry reads in the list: on one line, its tabs expanded to the next stop.
    static QString listText(const QString &entry);
    // The log viewer next to this program.
    static QString logViewerProgram();
    // Starts the log viewer `program` on the program folder `folder`. When it cannot be
    // started a box says so, and the result is false.
    [[nodiscard]] static bool startLogViewer(const QString &folder, Boxes &boxes,
                                             const QString &program = logViewerProgram());
    // Where "Search Old Logs" finds the log viewer (tests point it elsewhere).
    void setLogViewerProgram(const QString &program) { viewerProgram_ = program; }

    // The window's operations.
    void showEntry(int row);
    void copyAndSave();
    void saveLog();
    void openLogFolder();
    void searchLogs();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The constructor's parts.
    // The list and the viewer in a splitter.
    QWidget *buildViews();
    // The buttons below `views`, and the window's layout.
    void buildButtons(QWidget *views);
    void reload();

    ActivityLog &log_;
    Boxes &boxes_;
    Session &session_;
    QString viewerProgram_;
    QListWidget *list_ = nullptr;
    QTextEdit *viewer_ = nullptr;
};
