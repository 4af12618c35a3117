/*
 * Turns a checked transfer list into new button, settings and group files in the program folder.
 * process() runs the protocol check, then asks three Yes/No questions in a fixed order. Each Yes
 * goes through rewrite(), which waits for the messenger to be closed, keeps a backup and writes
 * the new lines. A Cancel or a failed write ends the run at once, and the written marks stay as
 * they stand. The marks and the messenger-running flag then decide the summary in reportSaved()
 * and whether the messenger is started again.
 */
#include "transferprocessor.h"

#include "common/codec.h"
#include "common/product.h"
#include "common/programfolder.h"
#include "common/prompter.h"
#include "common/settingskeys.h"
#include "common/text.h"
#include "common/textfile.h"
#include "messengerprocess.h"
#include "transferprotocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace
{
// A byte-for-byte copy that replaces an older one whole or not at all.
bool copyFile(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFile::NoError)
        return false;
    // The whole source is read before the target is opened. cancelWriting() drops the temporary
    // file after a short write, so commit() never puts it in place.
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    if (target.write(bytes) != bytes.size() || !target.flush()) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

// The lines of each file, from a transfer that passed the check.
QStringList buttonLines(const QStringList &assembled)
{
    // Entries 2 to 25, the 24 button lines, leave out the sender name at 1 and the ButtonEnd
    // marker at 26.
    return assembled.mid(TransferProtocol::FirstButton,
                         TransferProtocol::LastButton - TransferProtocol::FirstButton + 1);
}

// Two header lines come first, then this workstation's MyName line and entries 28 to 48. Each of
// the 21 entries is split after SettingsKeys::KeyLength characters into key and value, and an
// empty line ends the file.
QStringList settingsLines(const QStringList &assembled, const QString &ownName)
{
    // Each entry by the file's one line rule: the check made sure it reads back as exactly
    // the key and value that arrived.
    QStringList lines{QStringLiteral("Vantrell Messenger v1.5.0"), QStringLiteral("Settings file"),
                      SettingsKeys::line(SettingsKeys::Id::MyName, Codec::upper(ownName))};
    for (int i = TransferProtocol::FirstSetting; i <= TransferProtocol::LastSetting; ++i) {
        const QString &entry = assembled.at(i);
        lines << SettingsKeys::line(entry.left(SettingsKeys::KeyLength),
                                    entry.mid(SettingsKeys::KeyLength));
    }
    lines << QString();
    return lines;
}

QStringList groupLines(const QStringList &assembled)
{
    // The groups run from 51 up to the last entry, which check() made GroupsEnd, without including
    // it. With 60 entries this is mid(51, 8), entries 51 to 58. GroupsStart sits at 50 and differs
    // from GroupsEnd, so the count is never negative.
    const qsizetype first = TransferProtocol::FirstGroup;
    return assembled.mid(first, assembled.size() - 1 - first);
}
} // namespace

TransferProcessor::TransferProcessor(const QString &programFolder, Prompter &prompter,
                                     MessengerProcess &messenger)
    : folder_(programFolder), prompter_(prompter), messenger_(messenger)
{
}

void TransferProcessor::tell(const QString &text)
{
    prompter_.message(text, Product::caption);
}

bool TransferProcessor::ask(const QString &text)
{
    return prompter_.question(text, Product::caption, false) == Prompter::Answer::Yes;
}

QString TransferProcessor::runningMessage(bool secondForm)
{
    // The second form has always lacked its blank; people know the box by it.
    return secondForm ? tr("Vantrell Messengeris running. please close it before "
                           "continuing ...")
                      : tr("Vantrell Messenger is running. please close it before "
                           "continuing ...");
}

QString TransferProcessor::summary(bool buttons, bool settings, bool groups)
{
    // The checks go from three marks down to one. For example, buttons and groups without settings
    // reach the third test and give "Button and Group configuration".
    if (buttons && settings && groups)
        return tr("Button configuration, Settings and Group configuration");
    if (settings && groups)
        return tr("Settings and Group configuration");
    if (buttons && groups)
        return tr("Button and Group configuration");
    if (buttons && settings)
        return tr("Button configuration and Settings");
    if (buttons)
        return tr("Button configuration");
    if (settings)
        return tr("Settings");
    if (groups)
        return tr("Group configuration");
    return QString();
}

bool TransferProcessor::messengerClosed(bool secondForm)
{
    // After every OK the box is asked again until the messenger is seen stopped; only Cancel
    // leaves with false.
    while (messenger_.running()) {
        messengerWasRunning_ = true;
        if (!prompter_.okCancel(runningMessage(secondForm), Product::caption))
            return false;
    }
    return true;
}

bool TransferProcessor::replace(const QString &fileName, const QStringList &lines)
{
    const QDir folder(folder_);
    const QString path = folder.filePath(fileName);
    // Only a file that is there has a backup (a folder in its place is no file to keep).
    if (QFileInfo(path).isFile() &&
        !copyFile(path, folder.filePath(ProgramFolder::backupName(fileName)))) {
        tell(tr("The backup copy %1 could not be written.")
                 .arg(ProgramFolder::backupName(fileName)) +
             kCrLf + tr("%1 was left as it was.").arg(fileName));
        return false;
    }
    // The backup comes first, so the file is never touched unless its old contents were kept or
    // there were none.
    if (!TextFile::writeLines(path, lines)) {
        tell(QStringLiteral("%1 could not be written; it was left as it was.").arg(fileName));
        return false;
    }
    return true;
}

std::optional<TransferProcessor::Outcome> TransferProcessor::rewrite(bool secondForm,
                                                                     Outcome cancelled,
                                                                     const QString &fileName,
                                                                     const QStringList &lines)
{
    // A Cancel gives the step's own outcome and a failed backup or write gives Abandoned.
    // std::nullopt lets process() go on to the next question.
    if (!messengerClosed(secondForm))
        return cancelled;
    if (!replace(fileName, lines))
        return Outcome::Abandoned;
    return std::nullopt;
}

TransferProcessor::Outcome TransferProcessor::process(const QStringList &assembled,
                                                      const QString &ownName)
{
    // The marks are cleared for each transfer, but messengerWasRunning_ is not reset here. A
    // messenger closed during an earlier transfer of this run still leads to the restart message.
    buttons_ = settings_ = groups_ = false;
    const TransferProtocol::Verdict verdict = TransferProtocol::check(assembled);
    if (verdict != TransferProtocol::Verdict::Accepted) {
        tell(TransferProtocol::message(verdict));
        return Outcome::Refused;
    }

    // The sender name, in proper case, appears only in the first question.
    const QString sender = Text::properCase(assembled.at(TransferProtocol::NameEntry));
    if (ask(tr("Configuration data received from ") + sender + kCrLf + kCrLf +
            tr("Do you want to overwrite your Button Configuration?"))) {
        // A stop returns at once. Files written by earlier steps stay written and their marks stay
        // set, but no summary is shown.
        if (const auto stop = rewrite(false, Outcome::AbandonedAtButtons,
                                      ProgramFolder::buttonsFile, buttonLines(assembled)))
            return *stop;
        buttons_ = true;
    }
    if (ask(tr("Do you want to overwrite your Settings Configuration?"))) {
        // Only the settings step uses the second form of the running message.
        if (const auto stop = rewrite(true, Outcome::Abandoned, ProgramFolder::settingsFile,
                                      settingsLines(assembled, ownName)))
            return *stop;
        settings_ = true;
    }
    if (ask(tr("Do you want to overwrite your Groups Configuration?"))) {
        if (const auto stop = rewrite(false, Outcome::Abandoned, ProgramFolder::groupsFile,
                                      groupLines(assembled)))
            return *stop;
        groups_ = true;
    }
    if (!buttons_ && !settings_ && !groups_)
        return Outcome::Declined;
    return reportSaved();
}

TransferProcessor::Outcome TransferProcessor::reportSaved()
{
    const QString done = summary(buttons_, settings_, groups_);
    // A restart is promised only when the messenger had to be closed.
    if (messengerWasRunning_) {
        tell(done + tr(" saved.") + kCrLf + kCrLf +
             tr("Vantrell Messenger will now be restarted."));
        // Without an installed messenger there is nothing to start, so the outcome is Saved
        // despite the promise above.
        if (!messenger_.installed())
            return Outcome::Saved;
        if (messenger_.start())
            return Outcome::MessengerRestarted;
        // The summary promised a restart: a start that fails must not pass unnoticed.
        tell(tr("Vantrell Messenger could not be started."));
        return Outcome::Saved;
    }
    tell(done + kCrLf + tr("saved.") + kCrLf + kCrLf + tr("New Settings will take effect when") +
         kCrLf + tr("Vantrell Messenger is started."));
    return Outcome::Saved;
}
