/*
 * Builds and runs one real messenger process on a chosen workstation of the simulated LAN. The
 * constructor prepares the program folder (private HOME and XDG folders, settings file,
 * datagram-only conf) before anything runs. Both `start` and `script` launch the program through
 * the workstation runner with the same isolated environment and the copy's computer and user
 * names. The running copy is then watched only through the files it writes (output.txt,
 * logs/logtemp.txt, users.txt), and ended by `terminate` or `kill`; the destructor kills whatever
 * still runs.
 */
#include "officecopy.h"

#include "common/codec.h"
#include "common/textfile.h"
#include "messenger/net/datagram.h"
#include "office.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

// The name and identity are kept in upper case, as on the wire: computer "pc2" and user "bob" give
// "[PC2\BOB]", while the settings file gets the name as given.
OfficeCopy::OfficeCopy(const QString &folder, int workstation, const QString &computer,
                       const QString &user, const QString &name,
                       const QMap<QString, QString> &settings)
    : folder_(folder), workstation_(workstation), computer_(computer), user_(user),
      name_(Codec::upper(name)),
      identity_(QStringLiteral("[%1\\%2]").arg(Codec::upper(computer), Codec::upper(user)))
{
    for (const char *sub : {"home", "run", "config", "data", "cache"})
        QDir().mkpath(QDir(folder_).filePath(QStringLiteral("private/") + QLatin1String(sub)));
    // Owner-only access, as a folder used as XDG_RUNTIME_DIR is expected to have.
    QFile::setPermissions(QDir(folder_).filePath(QStringLiteral("private/run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(QStringLiteral("settings.txt"), Office::settingsText(name, settings));
    // Every copy starts datagram-only; a test that wants the desk channel writes this file again
    // before `start`.
    writeFile(QStringLiteral("vtmessenger.conf"), Office::datagramOnlyConf());
}

OfficeCopy::~OfficeCopy()
{
    kill();
}

QString OfficeCopy::file(const QString &name) const
{
    return QDir(folder_).filePath(name);
}

void OfficeCopy::writeFile(const QString &name, const QString &text) const
{
    TextFile::write(file(name), text);
}

QString OfficeCopy::program() const
{
    // VT_BIN_DIR, when set, overrides the folder of the test binary itself.
    const QString binDir = qEnvironmentVariableIsSet("VT_BIN_DIR")
                               ? qEnvironmentVariable("VT_BIN_DIR")
                               : QCoreApplication::applicationDirPath();
    return QDir(binDir).filePath(QStringLiteral("vtmessenger"));
}

std::unique_ptr<QProcess> OfficeCopy::script(const QStringList &arguments) const
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment());
    process->setStandardInputFile(QProcess::nullDevice());
    // The runner takes the workstation number, then the program, then its arguments; the caller
    // owns the returned process and waits for it as it needs.
    process->start(Office::wsExec(),
                   QStringList{QString::number(workstation_), program()} + arguments);
    return process;
}

QProcessEnvironment OfficeCopy::environment() const
{
    const QString privateDir = file(QStringLiteral("private"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VTMESSENGER_HOME"), folder_);
    env.insert(QStringLiteral("VTMESSENGER_NO_BOXES"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("COMPUTERNAME"), computer_);
    env.insert(QStringLiteral("USERNAME"), user_);
    // Nothing of a copy may land in the real user's folders, and two copies must not see
    // each other's single-instance lock.
    env.insert(QStringLiteral("HOME"), privateDir + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), privateDir + QStringLiteral("/run"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), privateDir + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), privateDir + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), privateDir + QStringLiteral("/cache"));
    // An update check must find nothing to fetch.
    env.insert(QStringLiteral("VTMESSENGER_UPDATE_URL"), QStringLiteral("http://127.0.0.1:9/"));
    return env;
}

bool OfficeCopy::start(QString *error)
{
    process_.setProcessEnvironment(environment());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Appended, so a copy started again after `kill` adds to its earlier output instead of erasing
    // it.
    process_.setStandardOutputFile(file(QStringLiteral("output.txt")), QIODevice::Append);
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.start(Office::wsExec(), {QString::number(workstation_), program()});
    // This only confirms that the runner was launched, not that the copy has announced itself.
    if (process_.waitForStarted(Office::deadlineMs()))
        return true;
    *error = QStringLiteral("%1 did not start: %2").arg(identity_, process_.errorString());
    return false;
}

QString OfficeCopy::log() const
{
    return Office::readText(file(QStringLiteral("logs/logtemp.txt")));
}

bool OfficeCopy::waitForLog(const QString &text) const
{
    return Office::waitUntil([&] { return log().contains(text); });
}

QStringList OfficeCopy::users() const
{
    return TextFile::splitLines(Office::readText(file(QStringLiteral("users.txt"))));
}

bool OfficeCopy::terminate()
{
    // A copy that is already gone counts as a failure, not as a clean end.
    if (!running())
        return false;
    process_.terminate(); // SIGTERM: the copy's own exit path
    // True only when it ended within the deadline, by a normal exit, with code 0; a crash or a
    // timeout gives false.
    return process_.waitForFinished(Office::deadlineMs()) &&
           process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

void OfficeCopy::kill()
{
    if (!running())
        return;
    process_.kill();
    // Waits so the process has ended before the copy is started again or destroyed.
    process_.waitForFinished();
}

QString OfficeCopy::diagnostics() const
{
    const QString state = running() ? QStringLiteral("running")
                                    : QStringLiteral("exit status %1").arg(process_.exitCode());
    const QString output = Office::readText(file(QStringLiteral("output.txt")));
    return QStringLiteral("%1 on ws%2 (%3); its output:\n%4\nlogtemp.txt:\n%5")
        .arg(identity_)
        .arg(workstation_)
        .arg(state, output.right(2000), log());
}
