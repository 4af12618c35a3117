#pragma once
// The utility's boxes without a person at the screen (VTMESSENGER_NO_BOXES=1, as the office
// tests start it): each box becomes one line on `report` through the programs' shared silent
// prompter, every question is answered No and the messenger box Cancel, so nothing is ever
// overwritten unattended.
#include "common/prompter.h"
#include "relayprompter.h"

#include <cstdio>

class ReportingPrompter final : public RelayPrompter
{
public:
    explicit ReportingPrompter(std::FILE *report) : silent_(report) {}

    void message(const QString &text) override;
    bool yesNo(const QString &text) override;
    bool okCancel(const QString &text) override;

private:
    SilentPrompter silent_;
};
