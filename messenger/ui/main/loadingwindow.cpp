/*
 * Builds a frameless, stay-on-top splash with an icon, a caption and a progress bar running from 0
 * to 100, which the start-up advances through setProgress. showCentred centres it and pumps the
 * queue so it paints before the start-up blocks. stepBack and comeBack form a pair around a box:
 * steppedBack_ records whether stepBack actually hid a visible window, so comeBack shows only what
 * it hid.
 */
#include "loadingwindow.h"

#include "messenger/ui/tray/trayicon.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

LoadingWindow::LoadingWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("loading"));
    setWindowTitle(tr("Vantrell Messenger loading ..."));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPixmap(TrayIcon::lookIcon(TrayIcon::Look::Idle).pixmap(64, 64));
    auto *caption = new QLabel(tr("Vantrell Messenger loading ..."), this);
    caption->setObjectName(QStringLiteral("caption"));
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    progressBar_->setAccessibleName(tr("Loading"));
    progressBar_->setFixedHeight(10);

    auto *top = new QHBoxLayout;
    top->setSpacing(14);
    top->addWidget(picture);
    top->addWidget(caption, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(14);
    layout->addLayout(top);
    layout->addWidget(progressBar_);
    setAttribute(Qt::WA_StyledBackground, true);
    setMinimumWidth(460);
}

void LoadingWindow::setProgress(int value)
{
    // QProgressBar ignores values outside 0 to 100, so the bar keeps its last valid step.
    progressBar_->setValue(value);
    if (isVisible())
        repaint();
}

int LoadingWindow::progress() const
{
    return progressBar_->value();
}

void LoadingWindow::showCentred()
{
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the frame on the free area, e.g. area 1920 x 1040 (centre 959,519) and window
        // 460 x 120 (centre 229,59) moves to 730,460.
        move(area.center() - rect().center());
    }
    show();
    // Before the sockets are bound nothing else waits in the queue: let the window appear.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void LoadingWindow::stepBack()
{
    if (!isVisible())
        return;
    // Set only when the window was visible, so a comeBack after stepping back from a hidden splash
    // shows nothing.
    steppedBack_ = true;
    hide();
}

void LoadingWindow::comeBack()
{
    if (!steppedBack_)
        return;
    // Cleared first, so a second comeBack does nothing.
    steppedBack_ = false;
    show();
}
