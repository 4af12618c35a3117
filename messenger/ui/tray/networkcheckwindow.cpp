/*
 * Runs a NetworkCheck and shows its findings as plain text. Each run builds a new check from what
 * the configure callback returns at that moment. Check Again and Copy stay disabled until the
 * check's finished signal reaches showFindings, which fills the text, enables them again and emits
 * checkFinished. Copy puts the current report on the clipboard.
 */
#include "networkcheckwindow.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace
{
// The caption doubles as the accessible name, so a screen reader announces the same words as the
// button shows; the object name lets the button be found by name.
QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    return b;
}
} // namespace

NetworkCheckWindow::NetworkCheckWindow(Transport &transport,
                                       std::function<NetworkCheck::Config()> configure,
                                       QWidget *parent)
    : QWidget(parent, Qt::Window), transport_(transport), configure_(std::move(configure))
{
    setObjectName(QStringLiteral("networkcheck"));
    setWindowTitle(tr("Check Network"));
    setAccessibleName(windowTitle());
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("checkreport"));
    text_->setAccessibleName(tr("Findings"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    again_ = button(this, QStringLiteral("checkagain"), tr("Check Again"));
    copy_ = button(this, QStringLiteral("checkcopy"), tr("Copy"));
    QPushButton *close = button(this, QStringLiteral("checkclose"), tr("Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(again_);
    buttons->addWidget(copy_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    resize(640, 360);
    connect(again_, &QPushButton::clicked, this, &NetworkCheckWindow::startCheck);
    connect(copy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(report()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

NetworkCheckWindow::~NetworkCheckWindow() = default;

void NetworkCheckWindow::showAndCheck()
{
    show();
    raise();
    activateWindow();
    // A check that is already running is left alone: starting another would replace it and lose
    // the answers it is still counting.
    if (!checking())
        startCheck();
}

QString NetworkCheckWindow::report() const
{
    // Empty while a check runs, so Copy can never put the waiting text on the clipboard as if it
    // were a report.
    return checking() ? QString() : text_->toPlainText();
}

void NetworkCheckWindow::startCheck()
{
    // Replacing check_ destroys the previous check and its connection with it, so only the newest
    // check can call showFindings; configure_ is asked again so changed ports or targets take
    // effect.
    check_ = std::make_unique<NetworkCheck>(transport_, configure_());
    connect(check_.get(), &NetworkCheck::finished, this, &NetworkCheckWindow::showFindings);
    text_->setPlainText(tr("Checking the network: an announcement goes out and the answers "
                           "are counted for a few seconds..."));
    again_->setEnabled(false);
    copy_->setEnabled(false);
    check_->start();
}

void NetworkCheckWindow::showFindings()
{
    // One finding per line, in the order the check gives them.
    text_->setPlainText(check_->findings().join(QLatin1Char('\n')));
    again_->setEnabled(true);
    copy_->setEnabled(true);
    Q_EMIT checkFinished();
}
