#pragma once
// The utility's boxes as modal message boxes with its caption.
#include "cfgrelay/relayprompter.h"

class QWidget;

class MessageBoxPrompter final : public RelayPrompter
{
public:
    explicit MessageBoxPrompter(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    void message(const QString &text) override;
    bool yesNo(const QString &text) override;
    bool okCancel(const QString &text) override;

private:
    QWidget *parent_;
};
