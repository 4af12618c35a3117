#include "relaywindow.h"

#include "cfgrelay/relay.h"
#include "common/ui/onscreen.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
// Captioned controls and labels are named by what they show (Qt's own names for them), so
// a label that changes is heard with its new text; `purpose` is the description.
template <class T> T *named(T *widget, const QString &name, const QString &purpose = QString())
{
    widget->setObjectName(name);
    widget->setAccessibleDescription(purpose);
    return widget;
}
} // namespace

RelayWindow::RelayWindow(Relay &relay, QWidget *parent) : QWidget(parent), relay_(relay)
{
    setObjectName(QStringLiteral("cfgrelay"));
    setWindowTitle(Relay::caption());

    auto *heading = named(new QLabel(tr("Exchange Configurations with other users")),
                          QStringLiteral("heading"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    heading->setFont(headingFont);
    auto *note = named(new QLabel(tr("For QM v1.5+")), QStringLiteral("note"));

    // Two choices of one question: exclusive, so that assistive technology has them as radio
    // buttons. Both can be clear at once; refresh() sets them as the relay decides.
    receive_ =
        named(new QRadioButton(tr("Receive Configuration Data")), QStringLiteral("receiveoption"));
    send_ = named(new QRadioButton(tr("Send Configuration Data")), QStringLiteral("sendoption"));

    sendButton_ = named(new QPushButton(tr("Send")), QStringLiteral("sendbtn"));
    cancelButton_ = named(new QPushButton(tr("Cancel")), QStringLiteral("cancelbtn"));
    status_ = named(new QLabel, QStringLiteral("status"), tr("Status"));
    progress_ = named(new QProgressBar, QStringLiteral("progress"));
    progress_->setAccessibleName(tr("Progress"));
    progress_->setTextVisible(false);
    countdown_ = named(new QLabel, QStringLiteral("countdown"), tr("Time left"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(note);
    layout->addSpacing(8);
    layout->addWidget(receive_);
    layout->addWidget(send_);
    auto *row = new QGridLayout;
    // One cell for both buttons.
    row->addWidget(sendButton_, 0, 0);
    row->addWidget(cancelButton_, 0, 0);
    row->addWidget(countdown_, 0, 1, Qt::AlignRight);
    layout->addLayout(row);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    // The place of the status line stays when it is hidden, so the window does not jump.
    QSizePolicy keep = status_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    status_->setSizePolicy(keep);
    QSizePolicy keepButton = sendButton_->sizePolicy();
    keepButton.setRetainSizeWhenHidden(true);
    sendButton_->setSizePolicy(keepButton);
    cancelButton_->setSizePolicy(keepButton);
    setMinimumWidth(360);

    connect(receive_, &QRadioButton::clicked, &relay_, [this] { relay_.chooseReceive(); });
    connect(send_, &QRadioButton::clicked, &relay_, [this] { relay_.chooseSend(); });
    connect(sendButton_, &QPushButton::clicked, &relay_, [this] { relay_.send(); });
    connect(cancelButton_, &QPushButton::clicked, &relay_, [this] { relay_.cancel(); });
    connect(&relay_, &Relay::changed, this, &RelayWindow::refresh);
    refresh();
}

void RelayWindow::refresh()
{
    const Relay::View &view = relay_.view();
    // An exclusive choice cannot be cleared; it is let go of while the relay's state is set.
    for (QRadioButton *choice : {receive_, send_})
        choice->setAutoExclusive(false);
    receive_->setChecked(view.receiveChecked);
    send_->setChecked(view.sendChecked);
    for (QRadioButton *choice : {receive_, send_})
        choice->setAutoExclusive(true);
    receive_->setEnabled(view.choicesEnabled && view.receiveAllowed);
    send_->setEnabled(view.choicesEnabled);
    sendButton_->setVisible(view.sendVisible);
    cancelButton_->setVisible(view.cancelVisible);
    status_->setVisible(view.statusVisible);
    status_->setText(view.status);
    progress_->setRange(0, view.progressMaximum);
    progress_->setValue(view.progressValue);
    countdown_->setText(view.countdown);
}

void RelayWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    OnScreen::keepInside(this);
}
