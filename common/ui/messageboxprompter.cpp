#include "messageboxprompter.h"

#include "common/windowplacement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

namespace
{
// What a title bar adds to its text: the icon, the window buttons and some margin.
constexpr int kTitleBarExtra = 150;

class OpenBox final
{
public:
    explicit OpenBox(const std::function<void(bool)> &hook) : hook_(hook)
    {
        if (hook_)
            hook_(true);
    }
    ~OpenBox()
    {
        if (hook_)
            hook_(false);
    }
    OpenBox(const OpenBox &) = delete;
    OpenBox &operator=(const OpenBox &) = delete;

private:
    const std::function<void(bool)> &hook_;
};
} // namespace

int MessageBoxPrompter::run(QDialog &box, const QString &title)
{
    box.setWindowTitle(title);
    box.adjustSize();
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarExtra;
    if (box.width() < titleWidth)
        box.resize(titleWidth, box.height());

    const bool overParent = parent_ && parent_->isVisible() && !parent_->isMinimized();
    const QScreen *screen = overParent ? parent_->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QRect frame = WindowPlacement::centred(box.size(), available);
    if (overParent) {
        frame.moveCenter(parent_->frameGeometry().center());
        frame = WindowPlacement::bringInside(frame, available);
    }
    box.resize(frame.size());
    box.move(frame.topLeft());

    const OpenBox open(boxOpen);
    return box.exec();
}

void MessageBoxPrompter::message(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent_);
    run(box, title);
}

Prompter::Answer MessageBoxPrompter::question(const QString &text, const QString &title,
                                              bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent_);
    switch (run(box, title)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool MessageBoxPrompter::input(const QString &prompt, const QString &title,
                               const QString &defaultText, QString *answer)
{
    QInputDialog box(parent_);
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    const bool ok = run(box, title) == QDialog::Accepted;
    *answer = ok ? box.textValue() : QString();
    return ok;
}
