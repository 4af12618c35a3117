#pragma once
// The group editor `groups` ("Vantrell Messenger - Configure Groups"): a view over the
// session's Groups. New, rename and delete groups, move users between "Available Users"
// and the selected group, then Save (write, load again) or Cancel (load again).
#include <QDialog>

class Boxes;
class Directory;
class Groups;
class Session;
class QListWidget;
class QPushButton;

class GroupEditor final : public QDialog
{
    Q_OBJECT
public:
    // Edits `groups` with the users of `directory`; `boxes` runs its boxes, `session` reads
    // the group file again after Save and Cancel. All must outlive the editor.
    GroupEditor(Groups &groups, const Directory &directory, Boxes &boxes, Session &session,
                QWidget *parent = nullptr);

    // Shows the editor modally with the receive queue held, as every modal box.
    int exec() override;

    // The buttons' operations, also for the tests.
    void newGroup();
    void renameGroup();
    void deleteGroup();
    void addMember();
    void removeMember();
    void saveAndClose();
    // Cancel and the window's close box: the edits are dropped.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildButtons();
    void layOut();
    void wireControls();
    void refresh();
    void message(const QString &text);

    Groups &groups_;
    const Directory &directory_;
    Boxes &boxes_;
    Session &session_;
    QListWidget *groupList_ = nullptr;
    QListWidget *group_ = nullptr;
    QListWidget *users_ = nullptr;
    QPushButton *changeName_ = nullptr;
    QPushButton *deleteGroup_ = nullptr;
    QPushButton *add_ = nullptr;
    QPushButton *remove_ = nullptr;
    QPushButton *newGroup_ = nullptr;
    QPushButton *save_ = nullptr;
    QPushButton *cancel_ = nullptr;
    bool refreshing_ = false;
};
