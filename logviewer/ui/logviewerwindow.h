#pragma once
// The log viewer's window, a view over LogViewer: the file list, the shown log with its
// marks, the status line, the search frame and the buttons. Marks are drawn as extra
// selections over the visible part of the text only, so a large log with many hits opens and
// scrolls without formatting every hit in the document.
#include <QList>
#include <QWidget>

class LogViewer;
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void selectRow(int row);
    void showText();
    void showMarks();
    void markVisible();
    void showResult();
    void searchAllRunning(bool running);

    LogViewer &viewer_;
    QTreeWidget *fileList_;
    QPlainTextEdit *textPane_;
    QLabel *statusLine_;
    QLineEdit *searchText_;
    QPushButton *searchAllButton_;
    QLabel *resultLabel_;
    QPushButton *deleteButton_;
    QPushButton *refreshButton_;
    QPushButton *savePrintButton_;
    QPushButton *openSavedButton_;
    QPushButton *closeButton_;
    // Where the shown text's CR LF pairs are, to map its positions into the document.
    QList<qsizetype> lineEnds_;
};
