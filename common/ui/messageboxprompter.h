#pragma once
// Asks the person at the screen: modal message, question, OK/Cancel and input boxes over a parent
// window.
// The Prompter of every program that has a screen (vtmessenger, cfgrelay, vtlogviewer).
// A box is wide enough for its whole title and is centred inside the available area of its
// screen (over the parent when the parent is on screen); a hook lets a splash window step
// back while a box is open, so no box is ever hidden behind it.
#include "common/prompter.h"

#include <functional>

class QDialog;
class QWidget;

class MessageBoxPrompter final : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    // Called with true just before a box opens and with false once it has closed.
    std::function<void(bool open)> boxOpen;

    void message(const QString &text, const QString &title) override;
    Answer question(const QString &text, const QString &title, bool withCancel) override;
    bool input(const QString &prompt, const QString &title, const QString &defaultText,
               QString *answer) override;
    bool okCancel(const QString &text, const QString &title) override;
    void answerWithoutAPerson() override;

private:
    // Sizes and places `box`, then runs it; its result code. Without a person the box is
    // answered at once with `silentAnswer`.
    int run(QDialog &box, const QString &title, int silentAnswer);

    QWidget *parent_ = nullptr;
    QDialog *open_ = nullptr; // the box now running, if any
    int openSilentAnswer_ = 0;
    bool withoutAPerson_ = false;
};
