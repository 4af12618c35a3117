#pragma once
// How the utility asks the person at the screen: an information box, a Yes/No question and
// an OK/Cancel box (the one that asks to close the messenger). The window answers with
// message boxes; tests answer from a script.
#include <QString>

class RelayPrompter
{
public:
    virtual ~RelayPrompter() = default;
    virtual void message(const QString &text) = 0;
    // True for Yes.
    virtual bool yesNo(const QString &text) = 0;
    // True for OK.
    virtual bool okCancel(const QString &text) = 0;
};
