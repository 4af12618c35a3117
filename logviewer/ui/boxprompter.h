#pragma once
// The viewer's boxes as message boxes over its window.
#include "logviewer/prompter.h"

class QWidget;

class BoxPrompter final : public Prompter
{
public:
    explicit BoxPrompter(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    void message(const QString &text, const QString &title) override;
    Answer question(const QString &text, const QString &title, bool withCancel) override;

private:
    QWidget *parent_;
};
