/*
 * Runs the network check without a window when the arguments ask only for --check-network, and
 * returns nullopt otherwise so main() starts as usual. It builds the desk's settings with its own
 * sockets, notes whether a running copy holds the single-copy lock, and runs NetworkCheck inside a
 * local event loop. Then it prints the findings and returns the check's status.
 */
#include "networkcheckcommand.h"

#include "common/environment.h"
#include "common/programfolder.h"
#include "common/singleinstance.h"
#include "messenger/app/networkcheck.h"
#include "messenger/net/transport.h"
#include "messenger/settings/options.h"
#include "messenger/settings/settingsfile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

#include <cstdio>

namespace
{
const QString kCheckNetwork = QStringLiteral("check-network");

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    // Flushing each line keeps output in order when a script reads stdout and stderr together.
    std::fflush(stream);
}

// The desk as a copy started now would present itself: identity, name and ports from the
// program folder's files (defaults where there are none).
NetworkCheck::Config deskConfig(const QString &folder)
{
    Options options;
    if (QFileInfo::exists(SettingsFile::path(folder)))
        SettingsFile::load(SettingsFile::path(folder), options, false);
    if (options.displayName.isEmpty())
        options.displayName = Environment::userName().toUpper();
    NetworkCheck::Config config =
        NetworkCheck::deskConfig(options, Environment::identity(), folder);
    // The check binds the ports itself and signs off at the end.
    config.ownSockets = true;
    return config;
}
} // namespace

QCommandLineOption NetworkCheckCommand::option()
{
    return QCommandLineOption(kCheckNetwork,
                              QStringLiteral("Checks what stands between this desk and the office "
                                             "(network, ports, firewall, answering desks) and says "
                                             "what to do. Exit status 0 when desks answered."));
}

std::optional<int> NetworkCheckCommand::run(int argc, char **argv,
                                            const CommandLine::Program &program,
                                            const QString &runtimeFolder)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine::Result parsed = CommandLine::parse(arguments, program);
    if (parsed.action != CommandLine::Action::Run || !parsed.given.contains(kCheckNetwork))
        return std::nullopt;
    // Any other option given alongside is refused with exit status 2.
    if (parsed.given.size() > 1) {
        print(stderr, program.name + QStringLiteral(": --check-network goes alone\n"));
        return 2;
    }
    // The arguments are already parsed, so QCoreApplication is given only the program name.
    int appArgc = 1;
    QCoreApplication app(appArgc, argv);
    NetworkCheck::Config config = deskConfig(ProgramFolder::path());
    SingleInstance instance(QStringLiteral("vtmessenger"), runtimeFolder);
    // The instance keeps the lock until run returns, so no copy starts during the check;
    // AlreadyRunning means a copy holds the ports.
    config.messengerRuns = instance.acquire() == SingleInstance::Status::AlreadyRunning;
    Transport transport;
    NetworkCheck check(transport, config);
    QEventLoop loop;
    // Queued, so quit() lands once exec() runs, even when start() emits finished at once.
    QObject::connect(&check, &NetworkCheck::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    check.start();
    loop.exec();
    for (const QString &line : check.findings())
        print(stdout, line + QLatin1Char('\n'));
    // The Status values 0, 1, 3 and 4 are the exit status.
    return check.status();
}
