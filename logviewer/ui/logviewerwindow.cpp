/*
 * Builds the viewer's window, wires it both ways to LogViewer, and keeps the text pane in step
 * with it. A shown log is converted once to LF line ends (plain_), and its CR LF positions are
 * recorded (lineEnds_). It then goes into the pane in slices, each queued on a zero timer and
 * tagged with generation_, so a newer showText strands the slices still queued for the older text.
 * Marks are positions in the CR LF text and pass through documentPosition first. currentMark_ and
 * pendingScroll_ let a hit past the loaded part be selected once its slice arrives.
 */
#include "logviewerwindow.h"

#include "common/ui/onscreen.h"
#include "common/ui/tabchain.h"
#include "logviewer/logviewer.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The list shows these columns only; a row's full path is its data, out of the list, where a
// screen reader would read it out as a cell.
enum Column { DateColumn, TimeColumn };
} // namespace

// A fixed pale colour, drawn behind every visible hit by markVisible.
QColor LogViewerWindow::markBackground()
{
    return QColor(255, 240, 170);
}

namespace
{

QPushButton *button(const QString &caption, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}
} // namespace

// The build steps create the widgets that layOut and the wiring use, so they run first. fillList,
// showText and showResult come last because the connected signals only report later changes, not
// the viewer's state at this point.
LogViewerWindow::LogViewerWindow(LogViewer &viewer, QWidget *parent)
    : QWidget(parent), viewer_(viewer)
{
    setObjectName(QStringLiteral("logviewer"));
    setWindowTitle(LogViewer::caption());
    QGroupBox *listFrame = buildFileList();
    buildStatusLine(listFrame);
    buildTextPane();
    QGroupBox *searchFrame = buildSearch();
    buildButtons();
    layOut(listFrame, searchFrame);
    wireViewer();
    wireControls();
    resize(820, 520);
    fillList();
    showText();
    showResult();
}

QGroupBox *LogViewerWindow::buildFileList()
{
    auto *listFrame = new QGroupBox(tr("Select Log File"), this);
    listFrame->setObjectName(QStringLiteral("listFrame"));
    fileList_ = new QTreeWidget(listFrame);
    fileList_->setObjectName(QStringLiteral("fileList"));
    fileList_->setAccessibleName(tr("Select Log File"));
    // Two columns: the date stretches and the time fits its contents; the path is item data, set
    // in fillList.
    fileList_->setColumnCount(2);
    fileList_->setHeaderLabels({tr("Date Saved"), tr("Time")});
    fileList_->setRootIsDecorated(false);
    fileList_->setUniformRowHeights(true);
    fileList_->setAllColumnsShowFocus(true);
    fileList_->setSelectionMode(QAbstractItemView::SingleSelection);
    fileList_->header()->setStretchLastSection(false);
    fileList_->header()->setSectionResizeMode(DateColumn, QHeaderView::Stretch);
    fileList_->header()->setSectionResizeMode(TimeColumn, QHeaderView::ResizeToContents);
    auto *listLayout = new QVBoxLayout(listFrame);
    listLayout->addWidget(fileList_);

    return listFrame;
}

void LogViewerWindow::buildStatusLine(QGroupBox *listFrame)
{
    statusLine_ = new QLabel(listFrame);
    statusLine_->setObjectName(QStringLiteral("statusLine"));
    // Plain text, so a file name holding markup characters shows as written.
    statusLine_->setTextFormat(Qt::PlainText);
    // Its name is its text, so the file shown is heard; the purpose is the description.
    statusLine_->setAccessibleDescription(tr("Log file shown"));
    // Named by their captions; the tooltips, which say what they do, are the descriptions.
    previousPartButton_ = button(tr("< Part"), QStringLiteral("previousPartButton"), this);
    previousPartButton_->setToolTip(tr("Show the part of the log before this one"));
    nextPartButton_ = button(tr("Part >"), QStringLiteral("nextPartButton"), this);
    nextPartButton_->setToolTip(tr("Show the part of the log after this one"));
}

void LogViewerWindow::buildTextPane()
{
    textPane_ = new QPlainTextEdit(this);
    textPane_->setObjectName(QStringLiteral("textPane"));
    textPane_->setAccessibleName(tr("Log file text"));
    // The found text a screen reader can reach: the current hit is the pane's selection, with
    // the caret at its end; the keys step through the hits.
    textPane_->setAccessibleDescription(
        tr("Found text is selected; F3 selects the next, Shift+F3 the one before"));
    textPane_->setReadOnly(true);
    textPane_->setUndoRedoEnabled(false);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    textPane_->setFont(fixed);
    // A tab stop every eight space widths of the fixed font: a space 7.5 px wide gives stops 60 px
    // apart.
    textPane_->setTabStopDistance(QFontMetricsF(fixed).horizontalAdvance(QLatin1Char(' ')) * 8);
}

QGroupBox *LogViewerWindow::buildSearch()
{
    auto *searchFrame = new QGroupBox(tr("Search for:"), this);
    searchFrame->setObjectName(QStringLiteral("searchFrame"));
    searchText_ = new QLineEdit(searchFrame);
    searchText_->setObjectName(QStringLiteral("searchText"));
    searchText_->setToolTip(tr("Enter text to search for here"));
    // Named by its frame's caption; the tooltip is the description.
    searchText_->setAccessibleName(searchFrame->title());
    searchAllButton_ =
        button(tr("Search All files"), QStringLiteral("searchAllButton"), searchFrame);
    resultLabel_ = new QLabel(searchFrame);
    resultLabel_->setObjectName(QStringLiteral("resultLabel"));
    resultLabel_->setTextFormat(Qt::PlainText);
    resultLabel_->setAccessibleDescription(tr("Search result"));
    // Bold dark red by palette and font: a style sheet, however small, would put the window
    // under Qt's style-sheet style, which costs memory and time for every control it polishes.
    QPalette resultColours = resultLabel_->palette();
    resultColours.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
    resultLabel_->setPalette(resultColours);
    QFont resultFont = resultLabel_->font();
    resultFont.setBold(true);
    resultLabel_->setFont(resultFont);
    auto *searchLayout = new QHBoxLayout(searchFrame);
    // The search field takes the spare width, and the button and result keep their own size.
    searchLayout->addWidget(searchText_, 1);
    searchLayout->addWidget(searchAllButton_);
    searchLayout->addWidget(resultLabel_);

    return searchFrame;
}

void LogViewerWindow::buildButtons()
{
    deleteButton_ = button(tr("Delete Log File"), QStringLiteral("deleteButton"), this);
    refreshButton_ = button(tr("Refresh"), QStringLiteral("refreshButton"), this);
    savePrintButton_ = button(tr("Save / Print"), QStringLiteral("savePrintButton"), this);
    openSavedButton_ =
        button(tr("Open Saved msgs folder"), QStringLiteral("openSavedButton"), this);
    closeButton_ = button(tr("Close"), QStringLiteral("closeButton"), this);
}

void LogViewerWindow::layOut(QGroupBox *listFrame, QGroupBox *searchFrame)
{
    auto *left = new QVBoxLayout;
    left->addWidget(listFrame, 1);
    left->addWidget(deleteButton_);
    left->addWidget(refreshButton_);
    auto *right = new QVBoxLayout;
    auto *status = new QHBoxLayout;
    status->addWidget(statusLine_, 1);
    status->addWidget(previousPartButton_);
    status->addWidget(nextPartButton_);
    right->addLayout(status);
    right->addWidget(textPane_, 1);
    right->addWidget(searchFrame);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(savePrintButton_);
    buttons->addWidget(openSavedButton_);
    buttons->addStretch(1);
    buttons->addWidget(closeButton_);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    // Spare width is shared 2 to 5 between the list column and the text column.
    layout->addLayout(left, 2);
    layout->addLayout(right, 5);
    // A column at a time: the file list with its buttons, then the file's text and search.
    TabChain::set({fileList_, deleteButton_, refreshButton_, previousPartButton_, nextPartButton_,
                   textPane_, searchText_, searchAllButton_, savePrintButton_, openSavedButton_,
                   closeButton_});
}

void LogViewerWindow::wireViewer()
{
    connect(&viewer_, &LogViewer::rowsChanged, this, &LogViewerWindow::fillList);
    connect(&viewer_, &LogViewer::selectionChanged, this, &LogViewerWindow::selectRow);
    connect(&viewer_, &LogViewer::fileShown, this, &LogViewerWindow::showText);
    connect(&viewer_, &LogViewer::marksChanged, this, &LogViewerWindow::showMarks);
    connect(&viewer_, &LogViewer::resultChanged, this, &LogViewerWindow::showResult);
    connect(&viewer_, &LogViewer::searchAllRunning, this, &LogViewerWindow::searchAllRunning);
}

void LogViewerWindow::wireControls()
{
    // The list is filled under a signal blocker, so this runs only for the user's moves; a null
    // item shows nothing.
    connect(fileList_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            viewer_.showFile(fileList_->indexOfTopLevelItem(item));
    });
    // A double-click shows the row again even when it is already current, which currentItemChanged
    // would not report.
    connect(fileList_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        viewer_.showFile(fileList_->indexOfTopLevelItem(item));
    });
    // Every keystroke sets the viewer's search text, and the viewer answers with marksChanged and
    // resultChanged.
    connect(searchText_, &QLineEdit::textChanged, &viewer_, &LogViewer::setSearchText);
    connect(searchAllButton_, &QPushButton::clicked, &viewer_, &LogViewer::searchAll);
    connect(deleteButton_, &QPushButton::clicked, &viewer_, &LogViewer::deleteLogFile);
    connect(refreshButton_, &QPushButton::clicked, &viewer_, &LogViewer::refresh);
    connect(savePrintButton_, &QPushButton::clicked, &viewer_, [this] { viewer_.savePrint(); });
    connect(openSavedButton_, &QPushButton::clicked, &viewer_,
            [this] { viewer_.openSavedFolder(); });
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    // showText disables the button at the first and last part, so these steps stay in range.
    connect(previousPartButton_, &QPushButton::clicked, &viewer_,
            [this] { viewer_.showPart(viewer_.shownPart() - 1); });
    connect(nextPartButton_, &QPushButton::clicked, &viewer_,
            [this] { viewer_.showPart(viewer_.shownPart() + 1); });
    auto *nextHit = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(nextHit, &QShortcut::activated, this, [this] { stepMark(1); });
    auto *previousHit = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(previousHit, &QShortcut::activated, this, [this] { stepMark(-1); });
    // Scrolling either way changes which hits are in view, so the drawn marks are redone.
    connect(textPane_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &LogViewerWindow::markVisible);
    connect(textPane_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &LogViewerWindow::markVisible);
    textPane_->viewport()->installEventFilter(this);
}

void LogViewerWindow::fillList()
{
    // Without the blocker, clearing and refilling would emit currentItemChanged and ask the viewer
    // to show files. The viewer's own row is restored by selectRow instead.
    const QSignalBlocker block(fileList_);
    fileList_->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(viewer_.rows().size());
    for (const LogRow &row : viewer_.rows()) {
        auto *item = new QTreeWidgetItem(QStringList{row.dateSaved, row.time});
        item->setData(DateColumn, Qt::UserRole, row.path);
        items.append(item);
    }
    fileList_->addTopLevelItems(items);
    selectRow(viewer_.selectedRow());
}

// A row out of range, for example -1, has no item, so the list is left with no current row.
// Signals are blocked so that a selection coming from the viewer is not sent back to it.
void LogViewerWindow::selectRow(int row)
{
    const QSignalBlocker block(fileList_);
    QTreeWidgetItem *item = fileList_->topLevelItem(row);
    if (!item) {
        fileList_->setCurrentItem(nullptr);
        fileList_->clearSelection();
        return;
    }
    fileList_->setCurrentItem(item);
    fileList_->scrollToItem(item);
}

void LogViewerWindow::showText()
{
    // One pass: the text with LF line ends for the pane, and where its CR LF pairs were.
    const QString &text = viewer_.shownText();
    lineEnds_.clear();
    // The output is never longer than the input, so a buffer of the input's size is filled and
    // then truncated to j.
    plain_ = QString(text.size(), Qt::Uninitialized);
    const QChar *in = text.constData();
    QChar *out = plain_.data();
    qsizetype j = 0;
    // For example, "a\r\nb\r\n" gives lineEnds_ {1, 4} and plain_ "a\nb\n", which the chop below
    // turns into "a\nb". A CR without an LF after it is kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (in[i] == QLatin1Char('\r') && i + 1 < text.size() && in[i + 1] == QLatin1Char('\n')) {
            lineEnds_.append(i);
            continue;
        }
        out[j++] = in[i];
    }
    plain_.truncate(j);
    // A final LF would otherwise leave an empty last line in the pane.
    if (plain_.endsWith(QLatin1Char('\n')))
        plain_.chop(1);
    loaded_ = 0;
    pendingScroll_ = -1;
    currentMark_ = -1;
    // Slices still queued for the previous text carry the old generation and return at once.
    ++generation_;
    textPane_->setExtraSelections({});
    textPane_->clear();
    loadSlice(generation_);
    statusLine_->setText(viewer_.statusLine());
    // The part buttons show only for more than one part, and each is enabled only when a
    // neighbouring part exists.
    const bool parts = viewer_.partCount() > 1;
    previousPartButton_->setVisible(parts);
    nextPartButton_->setVisible(parts);
    previousPartButton_->setEnabled(viewer_.shownPart() > 0);
    nextPartButton_->setEnabled(viewer_.shownPart() + 1 < viewer_.partCount());
    deleteButton_->setEnabled(viewer_.deleteEnabled());
    savePrintButton_->setEnabled(!viewer_.shownPath().isEmpty());
}

void LogViewerWindow::loadSlice(quint64 generation)
{
    // About 10 ms of work for the text document per slice; a slice ends at a line end.
    constexpr qsizetype kSlice = 32 * 1024;
    if (generation != generation_ || textLoaded())
        return;
    // A slice runs to the first LF at or after loaded_ + 32768, and that LF starts the next slice.
    // When less than that remains, or no LF follows, it runs to the end. For example, 100000
    // characters with an LF at 33000 give a first slice of 33000.
    qsizetype end = plain_.size();
    if (plain_.size() - loaded_ > kSlice) {
        const qsizetype lineEnd = plain_.indexOf(QLatin1Char('\n'), loaded_ + kSlice);
        if (lineEnd >= 0)
            end = lineEnd;
    }
    // A cursor of its own appends at the end without moving the pane's caret or selection.
    QTextCursor cursor(textPane_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringView(plain_).mid(loaded_, end - loaded_).toString());
    loaded_ = end;
    // A hit waiting for this slice is selected now; otherwise the newly loaded hits in view are
    // drawn.
    if (pendingScroll_ >= 0 && pendingScroll_ <= loaded_)
        selectCurrentMark();
    else
        markVisible();
    if (textLoaded()) {
        Q_EMIT textComplete();
        return;
    }
    // The zero-delay timer lets the event loop run between slices; the captured generation stops
    // the chain once another text is shown.
    QTimer::singleShot(0, this, [this, generation] { loadSlice(generation); });
}

qsizetype LogViewerWindow::documentPosition(qsizetype textPosition) const
{
    // Each CR LF pair strictly before the position takes one character off it. With lineEnds_ {1,
    // 4}, text position 3 finds one pair before it and maps to 2, the 'b' of "a\nb".
    const auto before = std::lower_bound(lineEnds_.cbegin(), lineEnds_.cend(), textPosition);
    return textPosition - (before - lineEnds_.cbegin());
}

// Runs whenever the viewer's marks change; with no marks, goToMark(-1) drops the current hit.
void LogViewerWindow::showMarks()
{
    // The first hit is the current one, as a find makes it.
    goToMark(viewer_.marks().isEmpty() ? -1 : 0);
}

void LogViewerWindow::stepMark(int step)
{
    const qsizetype count = viewer_.marks().size();
    if (count == 0)
        return;
    // Steps wrap around. With 5 marks, forward from 4 gives 0, and back from 0 gives 4. With no
    // current hit, forward gives the first and back gives the last.
    const qsizetype from = currentMark_ < 0 ? (step > 0 ? -1 : 0) : currentMark_;
    goToMark(int(((from + step) % count + count) % count));
    // Focus goes to the pane so its selection, the current hit, is what assistive technology
    // reads.
    textPane_->setFocus(Qt::ShortcutFocusReason);
}

void LogViewerWindow::goToMark(int index)
{
    currentMark_ = index;
    pendingScroll_ = -1;
    if (index >= 0) {
        // Selected and brought into view once its slice is in the pane.
        pendingScroll_ = documentPosition(viewer_.marks().at(index));
        // pendingScroll_ is a document position, like loaded_. A hit not yet loaded stays pending
        // until loadSlice reaches it.
        if (pendingScroll_ <= loaded_) {
            selectCurrentMark();
            return;
        }
    } else if (textPane_->textCursor().hasSelection()) {
        // No hit, nothing selected: the caret stays where it was.
        QTextCursor cursor = textPane_->textCursor();
        cursor.clearSelection();
        textPane_->setTextCursor(cursor);
    }
    markVisible();
}

void LogViewerWindow::selectCurrentMark()
{
    const QList<qsizetype> &marks = viewer_.marks();
    pendingScroll_ = -1;
    // The range check covers marks that changed after currentMark_ was set.
    if (currentMark_ >= 0 && currentMark_ < marks.size()) {
        const qsizetype start = documentPosition(marks.at(currentMark_));
        const qsizetype end =
            documentPosition(marks.at(currentMark_) + viewer_.searchText().size());
        QTextCursor cursor(textPane_->document());
        cursor.setPosition(int(start));
        // Only the start is known to be loaded, so the end is clamped to what the pane holds.
        cursor.setPosition(int(std::min(end, loaded_)), QTextCursor::KeepAnchor);
        textPane_->setTextCursor(cursor);
        textPane_->ensureCursorVisible();
    }
    markVisible();
}

void LogViewerWindow::markVisible()
{
    const QList<qsizetype> &marks = viewer_.marks();
    QList<QTextEdit::ExtraSelection> selections;
    if (!marks.isEmpty()) {
        const qsizetype length = viewer_.searchText().size();
        // The characters in view: whole lines, but no more than a screenful around the view
        // of a line so long (a file that is no text, with no line ends) that it fills it.
        constexpr qsizetype kMargin = 4096;
        const QRect area = textPane_->viewport()->rect();
        const QTextCursor topLeft = textPane_->cursorForPosition(area.topLeft());
        const QTextCursor bottomRight = textPane_->cursorForPosition(area.bottomRight());
        // For example, a single line of 1000000 characters viewed around position 500000 gives
        // first 495904 rather than 0, so the hits drawn stay few.
        const qsizetype first =
            std::max<qsizetype>(topLeft.block().position(), topLeft.position() - kMargin);
        const qsizetype last =
            std::min<qsizetype>(bottomRight.block().position() + bottomRight.block().length(),
                                bottomRight.position() + kMargin);
        QTextCharFormat format;
        // Drawn selections take colours only (a bolder font would need a new layout), so the
        // emphasis beside the red is a pale highlight behind the hit.
        format.setForeground(QColor(Qt::red));
        format.setBackground(markBackground());
        // Marks are sorted; only those that reach into the visible lines are drawn.
        auto it = std::lower_bound(
            marks.cbegin(), marks.cend(), qsizetype(0),
            [&](qsizetype mark, qsizetype) { return documentPosition(mark) + length < first; });
        for (; it != marks.cend(); ++it) {
            const qsizetype start = documentPosition(*it);
            const qsizetype end = documentPosition(*it + length);
            // Marks are sorted, so the first one past the view, or not yet wholly in the pane,
            // ends the loop.
            if (start > last || end > loaded_)
                break;
            QTextEdit::ExtraSelection selection;
            selection.cursor = QTextCursor(textPane_->document());
            selection.cursor.setPosition(int(start));
            selection.cursor.setPosition(int(end), QTextCursor::KeepAnchor);
            selection.format = format;
            selections.append(selection);
        }
    }
    // This replaces the previous set, so hits that scrolled out are no longer drawn.
    textPane_->setExtraSelections(selections);
}

void LogViewerWindow::showResult()
{
    resultLabel_->setText(viewer_.resultLabel());
}

void LogViewerWindow::searchAllRunning(bool running)
{
    // The list and the pane are hidden while the viewer searches all files.
    fileList_->setVisible(!running);
    textPane_->setVisible(!running);
    // The override cursor is a stack, so each true must be followed by a false to restore the
    // cursor.
    if (running)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool LogViewerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A resized viewport shows other characters. The event is passed on, never consumed.
    if (watched == textPane_->viewport() && event->type() == QEvent::Resize)
        markVisible();
    return QWidget::eventFilter(watched, event);
}

void LogViewerWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    OnScreen::keepInside(this);
}
