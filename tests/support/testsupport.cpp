/*
 * Implements the shared test helpers: the check for a live interface outside the private
 * namespace, the isolation of the user's folders, and two Prompter doubles. RecordingPrompter
 * keeps only the message texts. ScriptedPrompter keeps every box and answers from its script
 * fields. Both note whether the receive queue reported a box open at that moment, and note false
 * while no queue is set.
 */
#include "testsupport.h"

#include <QDir>

#include <QNetworkInterface>

namespace TestSupport
{
QString foreignInterface()
{
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        // Down and loopback interfaces never count, so inside the namespace only vt0 and vt1 are
        // left to compare.
        if (!i.flags().testFlag(QNetworkInterface::IsUp) ||
            i.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        if (i.name() != QLatin1String("vt0") && i.name() != QLatin1String("vt1"))
            return i.name();
    }
    // Empty means no other live interface was found, so REQUIRE_PRIVATE_NETWORK lets the test run.
    return QString();
}

void RecordingPrompter::message(const QString &text, const QString &)
{
    messages << text;
    heldDuring << (queue && queue->boxOpen());
}

Prompter::Answer RecordingPrompter::question(const QString &, const QString &, bool)
{
    return Answer::No;
}

bool RecordingPrompter::input(const QString &, const QString &, const QString &, QString *)
{
    return false;
}

void ScriptedPrompter::message(const QString &text, const QString &title)
{
    note(QStringLiteral("message"), text, title, QString());
}

Prompter::Answer ScriptedPrompter::question(const QString &text, const QString &title, bool)
{
    note(QStringLiteral("question"), text, title, QString());
    if (duringQuestion)
        duringQuestion();
    return questionAnswer;
}

bool ScriptedPrompter::input(const QString &prompt, const QString &title,
                             const QString &defaultText, QString *answer)
{
    note(QStringLiteral("input"), prompt, title, defaultText);
    *answer = inputAnswer;
    return inputGiven;
}

QStringList ScriptedPrompter::messages() const
{
    QStringList out;
    for (const Box &box : boxes)
        if (box.kind == QLatin1String("message"))
            out.append(box.text);
    return out;
}

QStringList ScriptedPrompter::texts() const
{
    QStringList out;
    for (const Box &box : boxes)
        out.append(box.text);
    return out;
}

QStringList ScriptedPrompter::titles() const
{
    QStringList out;
    for (const Box &box : boxes)
        out.append(box.title);
    return out;
}

QList<bool> ScriptedPrompter::held() const
{
    QList<bool> out;
    for (const Box &box : boxes)
        out.append(box.held);
    return out;
}

void ScriptedPrompter::note(const QString &kind, const QString &text, const QString &title,
                            const QString &defaultText)
{
    // Boxes are appended in the order they were opened, and texts(), titles() and held() keep that
    // order index by index.
    boxes.append({kind, text, title, defaultText, queue && queue->boxOpen()});
}
void isolateUser(const QString &folder)
{
    qputenv("HOME", folder.toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(folder).filePath(QStringLiteral(".config")).toUtf8());
}

} // namespace TestSupport
