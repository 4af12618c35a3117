#pragma once
// Applies a complete transfer to this workstation's files: the check, the three questions
// in order, the messenger-running check before each rewrite, the backups, the rewrites and
// the summary. It works on its own copy of the assembled list, so datagrams that arrive
// while a question is open change nothing. Every rewrite replaces the file whole or not at
// all; a backup or a rewrite that fails is told and ends the transfer there.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class MessengerProcess;
class Prompter;

class TransferProcessor final
{
    Q_DECLARE_TR_FUNCTIONS(TransferProcessor)

public:
    enum class Outcome {
        Refused,            // the check failed; its message was shown
        Declined,           // nothing written, no summary
        Abandoned,          // Cancel while the messenger ran (or a failed write)
        AbandonedAtButtons, // the same at the button step: the assembled list is emptied too
        Saved,              // summary shown, the utility stays
        MessengerRestarted, // summary shown and the messenger started: the utility ends
    };

    TransferProcessor(const QString &programFolder, Prompter &prompter,
                      MessengerProcess &messenger);

    // `ownName`: this workstation's display name, written into its settings file.
    Outcome process(const QStringList &assembled, const QString &ownName);

    // Set once the person had to be asked to close the messenger; kept for the whole run.
    bool messengerWasRunning() const { return messengerWasRunning_; }
    bool buttonsWritten() const { return buttons_; }
    bool settingsWritten() const { return settings_; }
    bool groupsWritten() const { return groups_; }

    // The summary for the written marks; empty when nothing was written.
    static QString summary(bool buttons, bool settings, bool groups);
    static QString runningMessage(bool secondForm);

private:
    bool messengerClosed(bool secondForm);
    bool replace(const QString &fileName, const QStringList &lines);
    // The messenger closed, then the backup and the rewrite; empty when the transfer goes
    // on, else how it ends (`cancelled` when the person gave up on closing the messenger).
    std::optional<Outcome> rewrite(bool secondForm, Outcome cancelled, const QString &fileName,
                                   const QStringList &lines);
    // The summary, and the messenger started again when it had to be closed.
    Outcome reportSaved();
    // The boxes, with the product's caption: information, Yes/No (true for Yes).
    void tell(const QString &text);
    bool ask(const QString &text);

    QString folder_;
    Prompter &prompter_;
    MessengerProcess &messenger_;
    bool messengerWasRunning_ = false;
    bool buttons_ = false;
    bool settings_ = false;
    bool groups_ = false;
};
