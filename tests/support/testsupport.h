#pragma once
// Helpers that several tests share: the guard that keeps socket tests inside the private
// test network, and Prompter doubles that answer the session's boxes without a person and
// record what was asked.
#include "common/prompter.h"
#include "messenger/net/receivequeue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <type_traits>
#include <utility>

namespace TestSupport
{
// The test namespace has only lo and its own veth pair (vt0/vt1). Returns the name of any
// other live interface, which means this process sees a real network where a broadcast must
// never go; empty inside the private namespace.
QString foreignInterface();

// Points HOME and XDG_CONFIG_HOME into `folder`, so nothing a test does (the
// start-with-the-desktop entry, lock files) lands in the real user's configuration.
void isolateUser(const QString &folder);

// Records every message box with whether the receive queue was held while it was open;
// questions are answered No and input boxes cancelled.
class RecordingPrompter final : public Prompter
{
public:
    ReceiveQueue *queue = nullptr;
    QStringList messages;
    QList<bool> heldDuring;

    void message(const QString &text, const QString &title) override;
    Answer question(const QString &text, const QString &title, bool withCancel) override;
    bool input(const QString &prompt, const QString &title, const QString &defaultText,
               QString *answer) override;
};

// Answers the boxes from a script and notes each one, with whether the receive queue was
// held while it was open (false while `queue` is not set).
class ScriptedPrompter final : public Prompter
{
public:
    struct Box {
        QString kind; // "message", "question" or "input"
        QString text;
        QString title;
        QString defaultText;
        bool held = false;
    };

    ReceiveQueue *queue = nullptr;
    Answer questionAnswer = Answer::No;
    bool inputGiven = true;
    QString inputAnswer;
    // Runs while a question is open (to look at the sockets then).
    std::function<void()> duringQuestion;
    QList<Box> boxes;

    void message(const QString &text, const QString &title) override;
    Answer question(const QString &text, const QString &title, bool withCancel) override;
    bool input(const QString &prompt, const QString &title, const QString &defaultText,
               QString *answer) override;

    // Every question answered Cancel and every input box cancelled, as by a person who
    // closes each box.
    void cancelEveryBox()
    {
        questionAnswer = Answer::Cancel;
        inputGiven = false;
    }

    // The texts of the message boxes, in order.
    QStringList messages() const;
    // Of every box, in order: its text, its title, whether the queue was held.
    QStringList texts() const;
    QStringList titles() const;
    QList<bool> held() const;

private:
    void note(const QString &kind, const QString &text, const QString &title,
              const QString &defaultText);
};

namespace detail
{
template <class P, class = void> struct NotesHold : std::false_type {
};
template <class P>
struct NotesHold<P, std::void_t<decltype(std::declval<P &>().queue)>> : std::true_type {
};
} // namespace detail

// Points a prompter that notes the hold (one with a `queue` member) at `queue`; any other
// prompter is left as it is.
template <class P> void watchHold(P &prompter, ReceiveQueue &queue)
{
    if constexpr (detail::NotesHold<P>::value)
        prompter.queue = &queue;
}
} // namespace TestSupport

// Skips the current test function unless it runs inside the private network namespace.
#define REQUIRE_PRIVATE_NETWORK()                                                                  \
    do {                                                                                           \
        const QString iface_ = TestSupport::foreignInterface();                                    \
        if (!iface_.isEmpty())                                                                     \
            QSKIP(qPrintable(QStringLiteral("interface %1 is up: not inside a private network "    \
                                            "namespace; run under scripts/netns-run")              \
                                 .arg(iface_)));                                                   \
    } while (false)
