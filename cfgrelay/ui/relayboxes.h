#pragma once
// The utility's boxes on the screen, with the product's caption: information boxes and Yes/No
// questions through the programs' shared message-box prompter, and the OK/Cancel box that asks to
// close the messenger (the shared prompter has no such box).
#include "cfgrelay/relayprompter.h"
#include "common/ui/messageboxprompter.h"

class QWidget;

class RelayBoxes final : public RelayPrompter
{
public:
    explicit RelayBoxes(QWidget *parent = nullptr) : parent_(parent), boxes_(parent) {}
    void setParent(QWidget *parent);

    void message(const QString &text) override;
    bool yesNo(const QString &text) override;
    bool okCancel(const QString &text) override;

private:
    QWidget *parent_;
    MessageBoxPrompter boxes_;
};
