/*
 * Shows the ActivityLog's entries as one-line rows in a fixed-width list, with the selected entry
 * shown whole in a read-only text area. reload rebuilds the list each time the log reports changed
 * and keeps the selected row number. showEntry fills the text area from ActivityLog::entryView
 * whenever the row changes or a row is clicked. Activating the window jumps to the last entry. The
 * buttons copy the entry to the clipboard and the saved message, save the log, open the logs
 * folder, or start the viewer program resolved at construction.
 */
#include "logwindow.h"

#include "common/product.h"
#include "common/text.h"
#include "messenger/ui/widgets/conversationview.h"

#include "common/siblingprogram.h"
#include "messenger/app/session.h"
#include "messenger/messaging/savedmessage.h"
#include "messenger/net/boxes.h"
#include "messenger/records/activitylog.h"

#include "common/ui/onscreen.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

using Text::toLf;
} // namespace

LogWindow::LogWindow(ActivityLog &log, Boxes &boxes, Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window), log_(log), boxes_(boxes), session_(session),
      viewerProgram_(logViewerProgram())
{
    setObjectName(QStringLiteral("log"));
    setWindowTitle(tr("Vantrell Messenger Log"));
    setAttribute(Qt::WA_StyledBackground);

    buildButtons(buildViews());
    connect(list_, &QListWidget::currentRowChanged, this, &LogWindow::showEntry);
    // Clicking the row that is already current changes no row, so itemClicked redisplays it.
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { showEntry(list_->row(item)); });
    connect(&log_, &ActivityLog::changed, this, &LogWindow::reload);

    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    // At 96 DPI this gives 9000 × 96 / 1440 = 600 by 6000 → 400 pixels.
    resize(int(9000 * dpi / 1440), int(6000 * dpi / 1440));
    reload();
}

QWidget *LogWindow::buildViews()
{
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstMessages"));
    list_->setToolTip(tr("Click to view conversation"));
    list_->setAccessibleName(tr("Log entries"));
    list_->setAccessibleDescription(tr("Click to view conversation"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The named families are tried before the system's fixed font. A monospaced list keeps the
    // tab-expanded columns lined up.
    fixed.setFamilies(
        {QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"), fixed.family()});
    fixed.setStyleHint(QFont::Monospace);
    list_->setFont(fixed);
    list_->setUniformItemSizes(true);

    viewer_ = new QTextEdit(this);
    viewer_->setObjectName(QStringLiteral("Text1"));
    viewer_->setReadOnly(true);
    viewer_->setAccessibleName(tr("Conversation"));
    viewer_->setAcceptRichText(false);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(list_);
    splitter->addWidget(viewer_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

void LogWindow::buildButtons(QWidget *views)
{
    auto button = [this](const QString &caption, const QString &name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        return b;
    };
    QPushButton *copyprint = button(tr("Copy / Print"), QStringLiteral("copyprint"));
    QPushButton *saveButton = button(tr("Save Log Now"), QStringLiteral("logsave"));
    QPushButton *logdir = button(tr("Open Log Dir"), QStringLiteral("openlogdir"));
    QPushButton *search = button(tr("Search Old Logs"), QStringLiteral("searchlogs"));
    QPushButton *close = button(tr("Close"), QStringLiteral("closebtn"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(copyprint);
    buttons->addWidget(saveButton);
    buttons->addWidget(logdir);
    buttons->addWidget(search);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(views, 1);
    layout->addLayout(buttons);

    connect(copyprint, &QPushButton::clicked, this, &LogWindow::copyAndSave);
    connect(saveButton, &QPushButton::clicked, this, &LogWindow::saveLog);
    connect(logdir, &QPushButton::clicked, this, &LogWindow::openLogFolder);
    connect(search, &QPushButton::clicked, this, &LogWindow::searchLogs);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

QString LogWindow::listText(const QString &entry)
{
    QString line;
    line.reserve(entry.size() + 16);
    for (qsizetype i = 0; i < entry.size(); ++i) {
        const QChar c = entry.at(i);
        if (c == QLatin1Char('\t')) {
            // The padding reaches the next multiple of TabColumns, counted from the start of the
            // built line, gaps included. If TabColumns were 8, a tab after 5 characters would add
            // 3 spaces.
            line += QString(TabColumns - line.size() % TabColumns, QLatin1Char(' '));
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A message entry's line breaks: one gap per break, CR LF counting once.
            if (!(c == QLatin1Char('\n') && i > 0 && entry.at(i - 1) == QLatin1Char('\r')))
                line += QStringLiteral("  ");
        } else {
            line += c;
        }
    }
    return line;
}

QString LogWindow::logViewerProgram()
{
    return SiblingProgram::path(QStringLiteral("vtlogviewer"));
}

bool LogWindow::startLogViewer(const QString &folder, Boxes &boxes, const QString &program)
{
    // The program is started with the folder as its argument. True means it started, and no box is
    // shown.
    if (SiblingProgram::start(program, folder))
        return true;
    // A click that does nothing would leave the user guessing; say why nothing opens.
    boxes.message(tr("The log viewer could not be started:") + kCrLf +
                  QDir::toNativeSeparators(program));
    return false;
}

void LogWindow::reload()
{
    const QStringList &entries = log_.entries();
    // The row is kept by number, not by entry. With signals blocked, restoring it does not call
    // showEntry, so the text area keeps its text; it is cleared only when the row no longer
    // exists.
    const int selected = list_->currentRow();
    const QSignalBlocker block(list_);
    list_->clear();
    for (const QString &entry : entries)
        list_->addItem(listText(entry));
    if (selected >= 0 && selected < list_->count())
        list_->setCurrentRow(selected);
    else
        viewer_->clear();
}

void LogWindow::showEntry(int row)
{
    const QStringList &entries = log_.entries();
    if (row < 0 || row >= entries.size()) {
        viewer_->clear();
        return;
    }
    viewer_->setPlainText(toLf(ActivityLog::entryView(entries.at(row))));
}

void LogWindow::copyAndSave()
{
    const int row = list_->currentRow();
    const QStringList &entries = log_.entries();
    // With no selection the text is empty, and the clipboard and saved message get that empty
    // text.
    const QString text =
        row >= 0 && row < entries.size() ? ActivityLog::entryView(entries.at(row)) : QString();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    session_.savedMessage().saveLog(text);
}

void LogWindow::saveLog()
{
    // On failure the box names the logs folder in native form.
    if (!log_.saveLog())
        boxes_.message(tr("The log could not be saved in:") + kCrLf +
                       QDir::toNativeSeparators(log_.logsFolder()));
}

void LogWindow::openLogFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(log_.logsFolder()));
}

void LogWindow::searchLogs()
{
    // A viewer that cannot be started has been told about; the window goes either way.
    static_cast<void>(startLogViewer(session_.folder(), boxes_, viewerProgram_));
    hide();
}

void LogWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // showEntry is called directly because setCurrentRow raises no currentRowChanged when the last
    // row is already current.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && list_->count() > 0) {
        list_->setCurrentRow(list_->count() - 1);
        showEntry(list_->count() - 1);
    }
}

// Wherever it was put or saved, the window shows wholly on its screen.
void LogWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    OnScreen::keepInside(this);
}
