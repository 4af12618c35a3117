#include "endofsession.h"

#include "messenger/app/sessionend.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

void EndOfSession::cancelOpenDialogs()
{
    // A dialog opened from another one (the forward target from the settings) lies deeper
    // in the parents: closing the deepest first lets each nested loop return in order.
    QList<QPointer<QDialog>> open;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QDialog *>(window);
        // The Prompter's boxes have their answers from the session already.
        if (!dialog || !dialog->isVisible() || qobject_cast<QMessageBox *>(dialog) ||
            qobject_cast<QInputDialog *>(dialog))
            continue;
        open.append(dialog);
    }
    const auto depth = [](const QWidget *w) {
        int d = 0;
        for (; w; w = w->parentWidget())
            ++d;
        return d;
    };
    std::stable_sort(open.begin(), open.end(),
                     [&depth](const QPointer<QDialog> &a, const QPointer<QDialog> &b) {
                         return depth(a) > depth(b);
                     });
    for (const QPointer<QDialog> &dialog : open) {
        if (dialog && dialog->isVisible())
            dialog->reject();
    }
}

void EndOfSession::cancelDialogsAtTheEnd(SessionEnd &end)
{
    QObject::connect(&end, &SessionEnd::ending, &end, &EndOfSession::cancelOpenDialogs);
}
