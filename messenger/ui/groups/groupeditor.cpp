/*
 * A modal dialog that edits the Groups model: three lists show the groups, the selected group's
 * members and the users still available. Every button calls a Groups method. Groups::changed, and
 * any change of selection in the member or user lists, brings refresh() back to rebuild the lists
 * and the button states from the model; refreshing_ keeps refresh's own list changes from feeding
 * back. Saving writes the group file and reloads the session's groups; cancelling reloads them as
 * well. The dialog and its prompts run inside Boxes::hold.
 */
#include "groupeditor.h"

#include "common/product.h"
#include "common/text.h"
#include "common/ui/onscreen.h"
#include "common/ui/tabchain.h"
#include "messenger/app/session.h"
#include "messenger/net/boxes.h"
#include "messenger/net/directory.h"
#include "messenger/records/groups.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{

// The entries' texts in row order, used to tell whether a list needs replacing.
QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// The row of the selected entry; -1 when nothing is selected.
int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

// Replaces a list's entries when they changed, keeping the selected row where it can.
void fill(QListWidget *list, const QStringList &items)
{
    // An unchanged list is left alone, so its selection and scroll position stay.
    if (texts(list) == items)
        return;
    const int row = selectedRow(list);
    list->clear();
    list->addItems(items);
    // The old row is kept only if it still exists: with row 2 selected and a new list of 2
    // entries, nothing is selected.
    if (row >= 0 && row < items.size())
        list->setCurrentRow(row);
}

// A list is at least as wide as its longest entry, with room for the thicker frame of the
// focus and a scroll bar, so that no name is cut off; the dialog grows with its lists.
void fitToEntries(QListWidget *list)
{
    constexpr int kFocusFrame = 2;
    const int entries = list->count() > 0 ? list->sizeHintForColumn(0) : 0;
    // Example: a longest entry of 120 pixels, a frame of 1 and a 16-pixel scroll bar give 120 + 2
    // × 3 + 16 = 142.
    list->setMinimumWidth(entries + 2 * (list->frameWidth() + kFocusFrame) +
                          list->verticalScrollBar()->sizeHint().width());
}

QPushButton *button(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Not auto-default, so Enter in the dialog does not press whichever button has focus.
    b->setAutoDefault(false);
    return b;
}
} // namespace

GroupEditor::GroupEditor(Groups &groups, const Directory &directory, Boxes &boxes, Session &session,
                         QWidget *parent)
    : QDialog(parent), groups_(groups), directory_(directory), boxes_(boxes), session_(session),
      groupList_(new QListWidget(this)), group_(new QListWidget(this)),
      users_(new QListWidget(this))
{
    setObjectName(QStringLiteral("groups"));
    setWindowTitle(tr("Vantrell Messenger - Configure Groups"));
    setModal(true);

    groupList_->setObjectName(QStringLiteral("List1"));
    group_->setObjectName(QStringLiteral("group"));
    users_->setObjectName(QStringLiteral("users"));
    groupList_->setAccessibleName(tr("Groups"));
    group_->setAccessibleName(tr("Members"));
    users_->setAccessibleName(tr("Available Users"));

    buildButtons();
    layOut();
    wireControls();
    // From here on every model change redraws the dialog; the first refresh fills it right away.
    connect(&groups_, &Groups::changed, this, &GroupEditor::refresh);
    refresh();
}

void GroupEditor::buildButtons()
{
    newGroup_ = button(tr("New Group"), QStringLiteral("newgroup"), this);
    changeName_ = button(tr("Change Name"), QStringLiteral("changename"), this);
    deleteGroup_ = button(tr("Delete Group"), QStringLiteral("deletegroup"), this);
    add_ = button(QStringLiteral("<"), QStringLiteral("addmember"), this);
    remove_ = button(QStringLiteral(">"), QStringLiteral("removemember"), this);
    // Named by their captions like every button; what the arrows do is the description.
    add_->setAccessibleDescription(tr("Add to group"));
    remove_->setAccessibleDescription(tr("Remove from group"));
    save_ = button(tr("Save"), QStringLiteral("savegroups"), this);
    cancel_ = button(tr("Cancel"), QStringLiteral("cancelgroups"), this);
}

void GroupEditor::layOut()
{
    auto *groupsBox = new QGroupBox(tr("Groups"), this);
    auto *groupsLayout = new QVBoxLayout(groupsBox);
    groupsLayout->addWidget(groupList_);
    groupsLayout->addWidget(newGroup_);
    groupsLayout->addWidget(changeName_);
    groupsLayout->addWidget(deleteGroup_);

    auto *membersBox = new QGroupBox(tr("Members"), this);
    auto *membersLayout = new QVBoxLayout(membersBox);
    membersLayout->addWidget(group_);

    auto *moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(add_);
    moves->addWidget(remove_);
    moves->addStretch();

    auto *usersBox = new QGroupBox(tr("Available Users"), this);
    auto *usersLayout = new QVBoxLayout(usersBox);
    usersLayout->addWidget(users_);

    auto *lists = new QHBoxLayout;
    lists->addWidget(groupsBox);
    lists->addWidget(membersBox);
    lists->addLayout(moves);
    lists->addWidget(usersBox);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(save_);
    bottom->addWidget(cancel_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(bottom);
    // A column at a time: the groups with their buttons, the members, the moves, the users.
    TabChain::set({groupList_, newGroup_, changeName_, deleteGroup_, group_, add_, remove_, users_,
                   save_, cancel_});
}

void GroupEditor::wireControls()
{
    connect(groupList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // refresh sets this row itself, and without the check that would call selectGroup back
        // into the model.
        if (!refreshing_)
            groups_.selectGroup(row);
    });
    // Selecting a member or a user changes only which arrow is enabled, and refresh works that
    // out.
    connect(group_, &QListWidget::itemSelectionChanged, this, &GroupEditor::refresh);
    connect(users_, &QListWidget::itemSelectionChanged, this, &GroupEditor::refresh);
    connect(newGroup_, &QPushButton::clicked, this, &GroupEditor::newGroup);
    connect(changeName_, &QPushButton::clicked, this, &GroupEditor::renameGroup);
    connect(deleteGroup_, &QPushButton::clicked, this, &GroupEditor::deleteGroup);
    connect(add_, &QPushButton::clicked, this, &GroupEditor::addMember);
    connect(remove_, &QPushButton::clicked, this, &GroupEditor::removeMember);
    connect(save_, &QPushButton::clicked, this, &GroupEditor::saveAndClose);
    connect(cancel_, &QPushButton::clicked, this, &GroupEditor::reject);
}

int GroupEditor::exec()
{
    // The modal loop runs inside Boxes::hold, and its result is passed back.
    return boxes_.hold([this] { return QDialog::exec(); });
}

void GroupEditor::showEvent(QShowEvent *event)
{
    // On activation the first group is selected.
    Groups &groups = groups_;
    // With no groups nothing is selected (-1).
    groups.selectGroup(groups.groupNames().isEmpty() ? -1 : 0);
    QDialog::showEvent(event);
    // Over its parent, but wholly on the screen.
    OnScreen::placeOver(this, parentWidget());
}

void GroupEditor::refresh()
{
    // A re-entry while refreshing returns at once, because setCurrentRow and fill emit the signals
    // wired to refresh.
    if (refreshing_)
        return;
    refreshing_ = true;
    const Groups &groups = groups_;

    // The list shows the names; the slot digit stays in the model's entries.
    QStringList names;
    for (const QString &entry : groups.groupNames())
        names.append(Groups::nameOf(entry));
    // The group list is rebuilt only when the names differ, but the model's selected row is set on
    // it every time.
    if (texts(groupList_) != names) {
        groupList_->clear();
        groupList_->addItems(names);
    }
    groupList_->setCurrentRow(groups.selectedGroup());

    // With no group selected the member list is empty.
    fill(group_, groups.selectedGroup() < 0 ? QStringList() : groups.members(groups.currentSlot()));
    fill(users_, groups.availableUsers());
    for (QListWidget *list : {groupList_, group_, users_})
        fitToEntries(list);

    const bool selected = groups.selectedGroup() >= 0;
    changeName_->setEnabled(selected);
    deleteGroup_->setEnabled(selected);
    // An arrow is enabled only while a group is selected and an entry is selected in the list it
    // takes from.
    add_->setEnabled(selected && selectedRow(users_) >= 0);
    remove_->setEnabled(selected && selectedRow(group_) >= 0);
    refreshing_ = false;
}

void GroupEditor::message(const QString &text)
{
    boxes_.message(text);
}

void GroupEditor::newGroup()
{
    // A negative free slot means no slot is left for another group.
    if (groups_.freeSlot() < 0) {
        message(tr("10 groups max!"));
        return;
    }
    QString answer;
    // A cancelled prompt gives false, and no group is created.
    const bool given = boxes_.hold([&] {
        return boxes_.prompter().input(tr("Please new Group Name:") + kCrLf, tr("Add Group"),
                                       QString(), &answer);
    });
    if (given)
        groups_.newGroup(answer);
}

void GroupEditor::renameGroup()
{
    Groups &groups = groups_;
    // Without a selection there is nothing to rename; the prompt starts with the current name.
    if (groups.selectedGroup() < 0)
        return;
    QString answer;
    const QString current = Groups::nameOf(groups.groupNames().at(groups.selectedGroup()));
    const bool given = boxes_.hold([&] {
        return boxes_.prompter().input(tr("Please new enter Group Name:") + kCrLf,
                                       tr("Change Group Name"), current, &answer);
    });
    if (given)
        groups.changeName(answer);
}

void GroupEditor::deleteGroup()
{
    // The directory's visible users are passed along with the deletion.
    groups_.deleteGroup(directory_.visibleUsers());
}

void GroupEditor::addMember()
{
    // The users list holds availableUsers in the model's order, as fill copies it, so its row is
    // passed to the model as is.
    groups_.addMember(selectedRow(users_));
}

void GroupEditor::removeMember()
{
    groups_.removeMember(selectedRow(group_));
}

void GroupEditor::saveAndClose()
{
    if (!groups_.saveGroups()) {
        // The edits stay in the editor, so nothing is lost; the person may try again.
        message(tr("The group file could not be written:") + kCrLf + groups_.path());
        return;
    }
    // The session reloads the groups only after a successful write.
    session_.loadGroups();
    QDialog::accept();
}

void GroupEditor::reject()
{
    QDialog::reject();
    // Cancelling also reloads the session's groups, as saving does, after the dialog has closed.
    session_.loadGroups();
}
