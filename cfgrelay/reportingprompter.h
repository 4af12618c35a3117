#pragma once
// The utility's boxes without a person at the screen (VTMESSENGER_NO_BOXES=1, as the office
// tests start it): each box becomes one line on `report`, every question is answered No and
// the messenger box Cancel, so nothing is ever overwritten unattended.
#include "relayprompter.h"

#include <cstdio>

class ReportingPrompter final : public RelayPrompter
{
public:
    explicit ReportingPrompter(std::FILE *report) : report_(report) {}

    void message(const QString &text) override { tell(text); }
    bool yesNo(const QString &text) override
    {
        tell(text);
        return false;
    }
    bool okCancel(const QString &text) override
    {
        tell(text);
        return false;
    }

private:
    void tell(const QString &text) const;

    std::FILE *report_;
};
