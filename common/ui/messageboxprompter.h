#pragma once
// Asks the person at the screen: modal message, question and input boxes over a parent window.
// The Prompter of every program that has a screen (vtmessenger, cfgrelay, vtlogviewer).
#include "common/prompter.h"

class QWidget;

class MessageBoxPrompter final : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    void message(const QString &text, const QString &title) override;
    Answer question(const QString &text, const QString &title, bool withCancel) override;
    bool input(const QString &prompt, const QString &title, const QString &defaultText,
               QString *answer) override;

private:
    QWidget *parent_;
};
