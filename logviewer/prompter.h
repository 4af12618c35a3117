#pragma once
// How the viewer asks a person something: message boxes in the window, scripted answers in
// tests.
#include <QString>

class Prompter
{
public:
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompter() = default;
    virtual void message(const QString &text, const QString &title) = 0;
    virtual Answer question(const QString &text, const QString &title, bool withCancel) = 0;
};
