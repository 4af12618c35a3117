#include "forwarddialog.h"

#include "common/ui/onscreen.h"
#include "messenger/messaging/autoresponder.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ForwardDialog::ForwardDialog(const QStringList &allusers, const QString &friendlyname,
                             const QString &currentTarget, QWidget *parent)
    : QDialog(parent), fwdto_(new QListWidget(this)),
      save_(new QPushButton(QStringLiteral("Save"), this))
{
    setObjectName(QStringLiteral("fwdtofrm"));
    setWindowTitle(QStringLiteral("Forward to"));
    setModal(true);

    fwdto_->setObjectName(QStringLiteral("fwdto"));
    fwdto_->setAccessibleName(QStringLiteral("Forward to"));
    fwdto_->addItems(AutoResponder::forwardChoices(allusers, friendlyname));
    int row = 0;
    for (int i = 1; i < fwdto_->count(); ++i) {
        if (!currentTarget.isEmpty() &&
            fwdto_->item(i)->text().compare(currentTarget, Qt::CaseInsensitive) == 0) {
            row = i;
            break;
        }
    }
    fwdto_->setCurrentRow(row);

    save_->setObjectName(QStringLiteral("savebtn"));
    save_->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelbtn"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fwdto_);
    layout->addLayout(buttons);

    connect(fwdto_, &QListWidget::itemSelectionChanged, this,
            [this] { save_->setEnabled(!selected().isNull()); });
    connect(fwdto_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString ForwardDialog::selected() const
{
    const QList<QListWidgetItem *> items = fwdto_->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

bool ForwardDialog::selectTarget(QWidget *parent, const QStringList &allusers,
                                 const QString &friendlyname, QString *ar3, QString *ar3temp)
{
    ForwardDialog dialog(allusers, friendlyname, *ar3temp, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selected().isNull())
        return false;
    QStringList choices;
    for (int i = 0; i < dialog.fwdto_->count(); ++i)
        choices.append(dialog.fwdto_->item(i)->text());
    AutoResponder::applyForwardChoice(choices, dialog.fwdto_->currentRow(), ar3, ar3temp);
    return true;
}

void ForwardDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    OnScreen::keepInside(this);
}
