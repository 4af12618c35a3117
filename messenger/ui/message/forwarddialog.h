#pragma once
// The forward-target dialog ("Forward to"): picks, from the visible user list,
// the user that messages are forwarded to while away, or "None". The settings dialog opens
// it from its "Select ..." button and keeps the choice in its own fields. The choices and
// what a choice writes are the automatic responder's rules.
//
// Save is only possible with an entry selected (the current target, else "None", is
// selected when the dialog opens): an empty choice would make the forward instruction
// "Forward to: " with no name, which sends every message to nobody.
#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;
class QPushButton;

class ForwardDialog final : public QDialog
{
    Q_OBJECT
public:
    // `visibleUsers` is the main window's user list, `displayName` the own display name and
    // `currentTarget` the target in force (`forwardTarget`, may be empty).
    ForwardDialog(const QStringList &visibleUsers, const QString &displayName,
                  const QString &currentTarget, QWidget *parent = nullptr);

    // Runs the dialog over `parent`. Save writes `forwardResponse` and `forwardTarget` and returns
    // true (the caller sets `forwardTargetEdited`); Cancel leaves both as they are and returns
    // false (the caller clears `forwardTargetEdited`).
    static bool selectTarget(QWidget *parent, const QStringList &visibleUsers,
                             const QString &displayName, QString *forwardResponse,
                             QString *forwardTarget);

    // The selected entry; empty when none is.
    QString selected() const;

protected:
    // Over its parent, but wholly on the screen.
    void showEvent(QShowEvent *event) override;

private:
    QListWidget *targetList_ = nullptr;
    QPushButton *save_ = nullptr;
};
