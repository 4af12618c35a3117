#pragma once
// The prompter a program asks through: message boxes over its window for a person at the
// screen, or, for a copy started without one (ProgramStart::headless()), the silent prompter
// that answers every box and writes it to stderr, so that a copy that ends says why.
#include "common/prompter.h"
#include "common/ui/messageboxprompter.h"

class ProgramPrompter final
{
public:
    ProgramPrompter();

    // The prompter in use.
    Prompter &prompter() { return headless_ ? static_cast<Prompter &>(silent_) : boxes_; }
    // The message boxes (their parent window, their open hook), whether in use or not.
    MessageBoxPrompter &boxes() { return boxes_; }

private:
    bool headless_;
    MessageBoxPrompter boxes_;
    SilentPrompter silent_;
};
