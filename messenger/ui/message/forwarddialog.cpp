/*
 * Shows the forward choices that AutoResponder builds from the visible users and the own display
 * name, as a modal list. The constructor selects the row matching the current target, or row 0
 * when none matches, and Save is enabled only while a row is selected. selectTarget runs the
 * dialog. On Save it passes the whole list and the chosen row to
 * AutoResponder::applyForwardChoice, which writes the forward response and the target.
 */
#include "forwarddialog.h"

#include "common/ui/onscreen.h"
#include "messenger/messaging/autoresponder.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ForwardDialog::ForwardDialog(const QStringList &visibleUsers, const QString &displayName,
                             const QString &currentTarget, QWidget *parent)
    : QDialog(parent), targetList_(new QListWidget(this)), save_(new QPushButton(tr("Save"), this))
{
    setObjectName(QStringLiteral("fwdtofrm"));
    setWindowTitle(tr("Forward to"));
    setModal(true);

    targetList_->setObjectName(QStringLiteral("fwdto"));
    targetList_->setAccessibleName(tr("Forward to"));
    targetList_->addItems(AutoResponder::forwardChoices(visibleUsers, displayName));
    // Row 0 is the fallback. The search starts at row 1, so row 0 is never chosen by name, and an
    // empty current target leaves row 0 selected. The match ignores case, so a target "bob"
    // selects a row "Bob".
    int row = 0;
    for (int i = 1; i < targetList_->count(); ++i) {
        if (!currentTarget.isEmpty() &&
            targetList_->item(i)->text().compare(currentTarget, Qt::CaseInsensitive) == 0) {
            row = i;
            break;
        }
    }
    targetList_->setCurrentRow(row);

    save_->setObjectName(QStringLiteral("savebtn"));
    save_->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelbtn"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(targetList_);
    layout->addLayout(buttons);

    // Deselecting the last row, for example with Ctrl+click, disables Save. Double-clicking a row
    // also accepts, which is why selectTarget checks selected() again.
    connect(targetList_, &QListWidget::itemSelectionChanged, this,
            [this] { save_->setEnabled(!selected().isNull()); });
    connect(targetList_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString ForwardDialog::selected() const
{
    const QList<QListWidgetItem *> items = targetList_->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

bool ForwardDialog::selectTarget(QWidget *parent, const QStringList &visibleUsers,
                                 const QString &displayName, QString *forwardResponse,
                                 QString *forwardTarget)
{
    ForwardDialog dialog(visibleUsers, displayName, *forwardTarget, parent);
    // An accepted dialog with nothing selected counts as Cancel: both outputs stay as they were.
    if (dialog.exec() != QDialog::Accepted || dialog.selected().isNull())
        return false;
    // The choices are read back from the list itself, so the row index passed on refers to exactly
    // the entries that were shown.
    QStringList choices;
    for (int i = 0; i < dialog.targetList_->count(); ++i)
        choices.append(dialog.targetList_->item(i)->text());
    AutoResponder::applyForwardChoice(choices, dialog.targetList_->currentRow(), forwardResponse,
                                      forwardTarget);
    return true;
}

void ForwardDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // This runs after the base class has shown the dialog, so it works with the dialog's final
    // geometry.
    OnScreen::keepInside(this);
}
