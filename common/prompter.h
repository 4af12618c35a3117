#pragma once
// How a program asks a person something. Used by vtmessenger, cfgrelay and vtlogviewer: the
// widget layer answers with message and input boxes (MessageBoxPrompter in common/ui); tests
// answer with scripted replies. The messenger holds its receive queue around every call
// (`boxOpen`), exactly as around a modal box.
#include <QString>

#include <cstdio>

class Prompter
{
public:
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompter() = default;
    // An information box with an OK button.
    virtual void message(const QString &text, const QString &title) = 0;
    // A Yes/No (or Yes/No/Cancel) question.
    virtual Answer question(const QString &text, const QString &title, bool withCancel) = 0;
    // An input box; false when cancelled.
    virtual bool input(const QString &prompt, const QString &title, const QString &defaultText,
                       QString *answer) = 0;
    // A warning with OK and Cancel, for a step that waits until the person has acted; true
    // for OK. A prompter made for boxes of another kind (a test's) answers Cancel, the answer
    // that changes nothing.
    virtual bool okCancel(const QString &text, const QString &title)
    {
        static_cast<void>(text);
        static_cast<void>(title);
        return false;
    }
    // Nobody is there to answer any more (the desktop session is ending): the box now open and
    // every later one are answered as the SilentPrompter answers them (OK, No, the text in the
    // box), without waiting for a person.
    virtual void answerWithoutAPerson() {}
};

// Answers every box without a person: OK for a message, No, Cancel, and the default text. Used
// where no screen is wanted (a copy started for the office tests) and as the fallback of a test. A
// copy run that way writes each box as one line to `report`, so that what it would have shown (why
// it ended, say) is not lost.
class SilentPrompter final : public Prompter
{
public:
    // `report`: where the boxes are written (stderr for a program); nowhere when null.
    explicit SilentPrompter(std::FILE *report = nullptr) : report_(report) {}

    void message(const QString &text, const QString &title) override;
    Answer question(const QString &text, const QString &title, bool withCancel) override;
    bool input(const QString &prompt, const QString &title, const QString &defaultText,
               QString *answer) override;
    bool okCancel(const QString &text, const QString &title) override;

private:
    void tell(const QString &title, const QString &text) const;

    std::FILE *report_;
};
