#pragma once
// The log viewer's window, a view over LogViewer: the file list, the shown log with its
// marks, the status line, the search frame and the buttons. Marks are drawn as extra
// selections over the visible part of the text only, so a large log with many hits opens and
// scrolls without formatting every hit in the document. One hit is the current one: the
// pane's selection, which assistive technology reads (the first after a search; F3 and
// Shift+F3 step to the next and the one before). A large log goes into the pane a slice
// per turn of the event loop, so the window answers while a log of megabytes loads. A log
// shown in parts gets two buttons beside the status line for the part before and after.
#include <QColor>
#include <QList>
#include <QWidget>

class LogViewer;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class LogViewerWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit LogViewerWindow(LogViewer &viewer, QWidget *parent = nullptr);

    // Positions in the shown text (CR LF line ends) as positions in the text pane's
    // document (one character per line end).
    qsizetype documentPosition(qsizetype textPosition) const;
    // The highlight behind a mark (its text is red).
    static QColor markBackground();
    // Whether the whole shown text is in the pane.
    bool textLoaded() const { return loaded_ >= plain_.size(); }

Q_SIGNALS:
    // The last slice of the shown text went into the pane.
    void textComplete();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Wherever it opens, the window shows wholly on its screen.
    void showEvent(QShowEvent *event) override;

private:
    // The constructor's parts, in the order it runs them.
    QGroupBox *buildFileList();
    void buildStatusLine(QGroupBox *listFrame);
    void buildTextPane();
    QGroupBox *buildSearch();
    void buildButtons();
    void layOut(QGroupBox *listFrame, QGroupBox *searchFrame);
    void wireViewer();
    void wireControls();
    void fillList();
    void selectRow(int row);
    void showText();
    void loadSlice(quint64 generation);
    void showMarks();
    void stepMark(int step);
    void goToMark(int index);
    void selectCurrentMark();
    void markVisible();
    void showResult();
    void searchAllRunning(bool running);

    LogViewer &viewer_;
    QTreeWidget *fileList_ = nullptr;
    QPlainTextEdit *textPane_ = nullptr;
    QLabel *statusLine_ = nullptr;
    QPushButton *previousPartButton_ = nullptr;
    QPushButton *nextPartButton_ = nullptr;
    QLineEdit *searchText_ = nullptr;
    QPushButton *searchAllButton_ = nullptr;
    QLabel *resultLabel_ = nullptr;
    QPushButton *deleteButton_ = nullptr;
    QPushButton *refreshButton_ = nullptr;
    QPushButton *savePrintButton_ = nullptr;
    QPushButton *openSavedButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    // Where the shown text's CR LF pairs are, to map its positions into the document.
    QList<qsizetype> lineEnds_;
    // The shown text with LF line ends, how much of it is in the pane, and which showing the
    // slices still to come belong to.
    QString plain_;
    qsizetype loaded_ = 0;
    quint64 generation_ = 0;
    // The current hit (an index into the marks, -1 for none), and where it starts when it is
    // to be selected once its slice is in.
    int currentMark_ = -1;
    qsizetype pendingScroll_ = -1;
};
