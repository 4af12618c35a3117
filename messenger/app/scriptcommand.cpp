#include "scriptcommand.h"

#include "common/programfolder.h"
#include "common/singleinstance.h"
#include "common/text.h"
#include "messenger/app/controlchannel.h"
#include "messenger/app/oneshotsender.h"
#include "messenger/app/sessioncontrol.h"
#include "messenger/net/directory.h"
#include "messenger/settings/options.h"
#include "messenger/settings/settingsfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

namespace
{
const QString kSend = QStringLiteral("send");
const QString kSendFile = QStringLiteral("send-file");
const QString kTo = QStringLiteral("to");
const QString kGroup = QStringLiteral("group");
const QString kAll = QStringLiteral("all");
const QString kList = QStringLiteral("list");
const QString kGroups = QStringLiteral("groups");

// How long a script waits for a copy that is starting (it holds the lock, its channel is not
// up yet) or for another script that is sending by itself.
constexpr int kWaitForCopyMs = 15000;
constexpr int kRetryMs = 100;
// A file send waits for the colleague's answer and the transfer; the copy ends every
// transfer on its own (an answer, the offer's time-out, a stall), this only bounds a copy
// that hangs.
constexpr int kFileSendMs = 24 * 60 * 60 * 1000;

// The script options given: name -> their values.
using Given = decltype(CommandLine::Result::given);

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

int usage(const CommandLine::Program &program, const QString &problem)
{
    print(stderr, program.name + QStringLiteral(": ") + problem + QStringLiteral("\nTry '") +
                      program.name + QStringLiteral(" --help' for more information.\n"));
    return ScriptCommand::Usage;
}

// Standard input, as a person would paste it: the line breaks a pipe puts at its end are
// not part of the message.
QString readStandardInput()
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return QString();
    // More than any message can hold is never read: the compose box would cut it anyway.
    const QByteArray bytes = input.read(ControlRequest::MaxTextChars * 4);
    QString text = QString::fromLocal8Bit(bytes);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

// The answer of a copy, or of the same handling without one, printed.
int finish(const CommandLine::Program &program, const ControlReply::Parsed &reply)
{
    for (const QStringList &row : reply.rows) {
        if (row.size() >= 2)
            print(stdout, row.mid(1).join(QLatin1Char('\t')) + QLatin1Char('\n'));
    }
    print(stderr, program.name + QStringLiteral(": ") + reply.text + QLatin1Char('\n'));
    return reply.status;
}

// Without a running copy: the same answer from the program folder's files.
QByteArray answerWithoutCopy(const ControlRequest &request)
{
    const QString folder = ProgramFolder::path();
    if (request.command == ControlRequest::Command::SendFile)
        return ControlReply::error(ControlReply::FileRefused,
                                   QStringLiteral("files go out through the running copy over the "
                                                  "private desk channel: start vtmessenger "
                                                  "first"));
    if (request.command == ControlRequest::Command::Send) {
        DeskDeliveries::Result delivery = DeskDeliveries::Result::Nothing;
        const ScriptedSend::Outcome outcome =
            OneShotSender::send(folder, request.message, &delivery);
        return SessionControl::sendAnswer(outcome, delivery);
    }
    // Whether the own name is listed is a setting.
    Options options;
    if (QFileInfo::exists(SettingsFile::path(folder)))
        SettingsFile::load(SettingsFile::path(folder), options, false);
    Directory directory(options);
    const bool groups = request.command == ControlRequest::Command::Groups;
    const OneShotSender::GroupLists lists = OneShotSender::loadLists(folder, directory, groups);
    if (groups)
        return SessionControl::listGroups(lists.groupList, lists.members);
    return SessionControl::listUsers(directory);
}

ControlReply::Parsed stayedBusy()
{
    ControlReply::Parsed parsed;
    parsed.complete = true;
    parsed.status = ScriptCommand::Busy;
    parsed.text = QStringLiteral("the running copy stayed busy for ") +
                  QString::number(kWaitForCopyMs / 1000) +
                  QStringLiteral(" s, nothing was sent; try again later");
    return parsed;
}

ControlReply::Parsed carryOut(const ControlRequest &request, const QString &runtimeFolder)
{
    const QDeadlineTimer deadline(kWaitForCopyMs);
    // Every connection of the copy was taken (other scripts, or a client that does not read):
    // it frees them within seconds, so the request is tried again for a while. A refused
    // connection may also be cut before its answer is read.
    bool busy = false;
    while (true) {
        const ControlClient::Exchange exchange = ControlClient::exchange(
            request, runtimeFolder,
            request.command == ControlRequest::Command::SendFile ? kFileSendMs : 60000);
        if (exchange.reached && exchange.reply.status != ControlReply::Busy)
            return exchange.reply;
        busy = busy || exchange.reached;
        if (!exchange.reached) {
            // No copy answers. The lock tells a copy that is starting (or another script
            // that sends by itself) from none; holding it keeps a copy from starting while
            // this process writes the activity log.
            SingleInstance instance(QStringLiteral("vtmessenger"), runtimeFolder);
            if (instance.acquire() != SingleInstance::Status::AlreadyRunning)
                return ControlReply::parse(answerWithoutCopy(request));
        }
        if (deadline.hasExpired()) {
            if (busy)
                return stayedBusy();
            ControlReply::Parsed parsed;
            parsed.status = ScriptCommand::NoNetwork;
            parsed.text = QStringLiteral("the running copy does not answer: ") +
                          (exchange.error.isEmpty() ? QStringLiteral("no reply") : exchange.error);
            return parsed;
        }
        QThread::msleep(kRetryMs);
    }
}

// The request of `--list [--groups]`; what is wrong with the options, or nothing.
QString listRequest(const Given &given, ControlRequest *request)
{
    if (given.contains(kTo) || given.contains(kGroup) || given.contains(kAll))
        return QStringLiteral("--to, --group and --all belong to --send");
    request->command =
        given.contains(kGroups) ? ControlRequest::Command::Groups : ControlRequest::Command::List;
    return QString();
}

// The request of `--send TEXT` with its recipients; what is wrong with the options, or
// nothing.
QString sendRequest(const Given &given, ControlRequest *request)
{
    if (given.contains(kGroups))
        return QStringLiteral("--groups belongs to --list");
    if (given.value(kSend).size() != 1 || given.value(kGroup).size() > 1)
        return QStringLiteral("one --send and at most one --group");
    const int choices =
        int(given.contains(kTo)) + int(given.contains(kGroup)) + int(given.contains(kAll));
    if (choices != 1)
        return QStringLiteral("--send needs --to NAME, --group GROUP or --all, one of them");
    request->command = ControlRequest::Command::Send;
    ScriptedMessage &message = request->message;
    message.to = given.value(kTo);
    message.group = given.value(kGroup).value(0);
    message.all = given.contains(kAll);
    for (const QString &name : std::as_const(message.to)) {
        if (name.trimmed().isEmpty())
            return QStringLiteral("an empty --to");
    }
    if (given.contains(kGroup) && message.group.trimmed().isEmpty())
        return QStringLiteral("an empty --group");
    const QString text = given.value(kSend).constFirst();
    message.text = text == QLatin1String("-") ? readStandardInput() : text;
    message.text.remove(QChar(0));
    // Far beyond the compose box's limit, which the running copy applies; the rest is
    // never sent anyway.
    message.text.truncate(ControlRequest::MaxTextChars);
    if (message.text.isEmpty())
        return QStringLiteral("nothing to send: the text is empty");
    if (message.to.size() > ControlRequest::MaxRecipients)
        return QStringLiteral("too many recipients");
    return QString();
}

// The request of `--send-file PATH [PATH...]` with its recipients; what is wrong with the
// options, or nothing.
QString fileRequest(const Given &given, const QStringList &more, ControlRequest *request)
{
    if (given.contains(kSend) || given.contains(kList) || given.contains(kGroups))
        return QStringLiteral("--send-file goes with --to or --group alone");
    if (given.contains(kAll))
        return QStringLiteral("files go to named colleagues or a group, not to --all");
    if (given.value(kGroup).size() > 1 || given.contains(kTo) == given.contains(kGroup))
        return QStringLiteral("--send-file needs --to NAME or --group GROUP, one of them");
    request->command = ControlRequest::Command::SendFile;
    request->message.to = given.value(kTo);
    request->message.group = given.value(kGroup).value(0);
    for (const QString &name : given.value(kTo) + given.value(kGroup))
        if (name.trimmed().isEmpty())
            return QStringLiteral("an empty --to or --group");
    for (const QString &path : given.value(kSendFile) + more) {
        if (path.isEmpty())
            return QStringLiteral("an empty file name");
        request->files << QFileInfo(path).absoluteFilePath();
    }
    if (request->files.size() > ControlRequest::MaxFiles ||
        request->message.to.size() > ControlRequest::MaxRecipients)
        return QStringLiteral("too many files or recipients");
    return QString();
}

// The request the script options ask for; what is wrong with them, or nothing.
QString requestFrom(const Given &given, const QStringList &more, ControlRequest *request)
{
    if (given.contains(kSendFile))
        return fileRequest(given, more, request);
    const bool send = given.contains(kSend);
    const bool list = given.contains(kList);
    if (send && list)
        return QStringLiteral("--send and --list do not go together");
    if (list)
        return listRequest(given, request);
    if (!send)
        return given.contains(kGroups) ? QStringLiteral("--groups belongs to --list")
                                       : QStringLiteral("--to, --group and --all belong to --send");
    return sendRequest(given, request);
}
} // namespace

QList<QCommandLineOption> ScriptCommand::options()
{
    return {
        QCommandLineOption(kSend,
                           QStringLiteral(QT_TRANSLATE_NOOP(
                               "CommandLine",
                               "Sends TEXT (\"-\": standard input) as if typed into the compose "
                               "box. Exit status: 0 sent (with the desk channel: delivered), 2 "
                               "wrong usage, 3 unknown or ambiguous recipient, 4 no network, 5 the "
                               "running copy stayed busy, 6 sent unconfirmed as a datagram, 7 "
                               "queued for a desk that is away, 8 not delivered. Example: "
                               "vtmessenger --send \"Lunch\" --to Anna")),
                           QStringLiteral("text")),
        QCommandLineOption(kSendFile,
                           QStringLiteral(QT_TRANSLATE_NOOP(
                               "CommandLine",
                               "Offers files to a colleague's Linux desk over the private desk "
                               "channel (through the running copy) and waits for the answer; "
                               "more paths may follow. A folder is refused. Exit status 0 every "
                               "file saved, 10 declined, 11 not answered in time, 12 refused "
                               "before sending (no running copy, a desk without the channel, a "
                               "folder), 13 failed. Example: vtmessenger --send-file scan.pdf "
                               "--to Anna")),
                           QStringLiteral("path")),
        QCommandLineOption(kTo,
                           QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "A recipient: display name or COMPUTER\\USER; "
                                          "repeatable. Example: --to Anna --to PC7\\BOB")),
                           QStringLiteral("name")),
        QCommandLineOption(kGroup, QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "Sends to a group. Example: --group KITCHEN")),
                           QStringLiteral("group")),
        QCommandLineOption(
            kAll, QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "Sends to everybody. Example: --send - --all < note.txt"))),
        QCommandLineOption(kList, QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "Prints the users: name TAB identity. "
                                                 "Example: vtmessenger --list"))),
        QCommandLineOption(kGroups, QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "With --list: the groups and their "
                                                   "members. Example: vtmessenger --list "
                                                   "--groups"))),
    };
}

std::optional<int> ScriptCommand::run(int argc, char **argv, const CommandLine::Program &program,
                                      const QString &runtimeFolder)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine::Result parsed = CommandLine::parse(arguments, program);
    if (parsed.action != CommandLine::Action::Run || parsed.given.isEmpty())
        return std::nullopt;

    ControlRequest request;
    if (const QString problem = requestFrom(parsed.given, parsed.positional, &request);
        !problem.isEmpty())
        return usage(program, problem);

    int appArgc = 1;
    QCoreApplication app(appArgc, argv);
    // The lock and the channel of the running copy are looked for in the same folder.
    return finish(program, carryOut(request, ControlChannel::runtimeFolder(runtimeFolder)));
}
