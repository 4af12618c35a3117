#include "messageboxprompter.h"

#include "common/windowplacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace
{
// What a title bar adds to its text: the icon, the window buttons and some margin.
constexpr int kTitleBarExtra = 150;
// Room kept for the window manager's title bar and borders around a box.
constexpr int kFrameAllowance = 48;

// A text taller than the screen scrolls inside its box (and only then), so that the box and
// its buttons stay on the screen.
void scrollTallText(QDialog &box, const QRect &available)
{
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label || !box.layout() || available.isEmpty())
        return;
    const int room = available.height() - kFrameAllowance -
                     (box.sizeHint().height() - label->sizeHint().height());
    if (label->sizeHint().height() <= room)
        return;
    auto *scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("textscroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    delete box.layout()->replaceWidget(label, scroll);
    scroll->setWidget(label);
    scroll->setMinimumWidth(label->sizeHint().width() +
                            scroll->verticalScrollBar()->sizeHint().width());
    scroll->setFixedHeight(qMax(room, 3 * label->fontMetrics().lineSpacing()));
}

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

class PlaceOnResize final : public QObject
{
public:
    PlaceOnResize(QDialog *box, std::function<void()> place) : box_(box), place_(std::move(place))
    {
        box_->installEventFilter(this);
    }
    ~PlaceOnResize() override { box_->removeEventFilter(this); }
    PlaceOnResize(const PlaceOnResize &) = delete;
    PlaceOnResize &operator=(const PlaceOnResize &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == box_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show) &&
            !placing_) {
            placing_ = true;
            place_();
            placing_ = false;
        }
        return false;
    }

private:
    QDialog *box_;
    std::function<void()> place_;
    bool placing_ = false;
};
} // namespace

int MessageBoxPrompter::run(QDialog &box, const QString &title, int silentAnswer)
{
    if (withoutAPerson_)
        return silentAnswer;
    box.setWindowTitle(title);
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarExtra;
    auto place = [this, &box, titleWidth] {
        if (box.width() < titleWidth) {
            // A message box fixes its own size when shown; widen it within those rules.
            if (box.minimumWidth() == box.maximumWidth())
                box.setFixedWidth(titleWidth);
            else
                box.resize(titleWidth, box.height());
        }
        const bool overParent = parent_ && parent_->isVisible() && !parent_->isMinimized();
        const QScreen *screen = overParent ? parent_->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect();
        QRect frame = WindowPlacement::centred(box.frameGeometry().size(), available);
        if (overParent) {
            frame.moveCenter(parent_->frameGeometry().center());
            frame = WindowPlacement::bringInside(frame, available);
        }
        box.move(frame.topLeft());
    };
    {
        const QScreen *screen =
            parent_ && parent_->isVisible() ? parent_->screen() : QGuiApplication::primaryScreen();
        scrollTallText(box, screen ? screen->availableGeometry() : QRect());
    }
    box.adjustSize();
    place();
    // Once shown the box may settle its size again (a message box does); place it anew
    // whenever its size changes while it is open.
    const PlaceOnResize keep(&box, place);

    const OpenBox open(boxOpen);
    // Boxes may nest (a box asked from under another); the innermost one is the open one.
    QDialog *const outer = open_;
    const int outerSilentAnswer = openSilentAnswer_;
    open_ = &box;
    openSilentAnswer_ = silentAnswer;
    const int result = box.exec();
    open_ = outer;
    openSilentAnswer_ = outerSilentAnswer;
    return result;
}

void MessageBoxPrompter::answerWithoutAPerson()
{
    withoutAPerson_ = true;
    if (!open_)
        return;
    // A message box is answered through its button, as a click would answer it.
    if (auto *box = qobject_cast<QMessageBox *>(open_)) {
        if (QAbstractButton *button = box->button(QMessageBox::StandardButton(openSilentAnswer_))) {
            button->click();
            return;
        }
    }
    open_->done(openSilentAnswer_);
}

void MessageBoxPrompter::message(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent_);
    run(box, title, QMessageBox::Ok);
}

Prompter::Answer MessageBoxPrompter::question(const QString &text, const QString &title,
                                              bool withCancel)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent_);
    switch (run(box, title, QMessageBox::No)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

bool MessageBoxPrompter::okCancel(const QString &text, const QString &title)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent_);
    return run(box, title, QMessageBox::Cancel) == QMessageBox::Ok;
}

bool MessageBoxPrompter::input(const QString &prompt, const QString &title,
                               const QString &defaultText, QString *answer)
{
    QInputDialog box(parent_);
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    const bool ok = run(box, title, QDialog::Accepted) == QDialog::Accepted;
    *answer = ok ? box.textValue() : QString();
    return ok;
}
