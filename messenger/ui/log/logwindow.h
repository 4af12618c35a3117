#pragma once
// The activity-log window `log`: the entries of the log in the list `lstMessages`, the
// selected one taken apart in the viewer `Text1`, and the log's buttons. A view over
// ActivityLog; "Copy / Print" writes through SavedMessage.
#include <QWidget>

class Messenger;
class QListWidget;
class QPushButton;
class QTextEdit;

class LogWindow final : public QWidget
{
    Q_OBJECT
public:
    // Tab stops of the list, in characters of its fixed-pitch font.
    static constexpr int TabColumns = 19;

    explicit LogWindow(Messenger &session, QWidget *parent = nullptr);

    // How an entry reads in the list: on one line, its tabs expanded to the next stop.
    static QString listText(const QString &entry);
    // The log viewer next to this program.
    static QString logViewerProgram();
    // Starts the log viewer `program` on the session's program folder. When it cannot be
    // started a box says so, and the result is false.
    [[nodiscard]] static bool startLogViewer(Messenger &session,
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
    void reload();

    Messenger &session_;
    QString viewerProgram_;
    QListWidget *list_;
    QTextEdit *viewer_;
};
