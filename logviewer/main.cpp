// vtlogviewer: lists, shows, searches, exports and deletes the messenger's activity logs.
#include "common/environment.h"
#include "common/singleinstance.h"
#include "logviewer/logviewer.h"
#include "logviewer/ui/boxprompter.h"
#include "logviewer/ui/logviewerwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace
{
QString savedMessagesFolder()
{
#ifdef Q_OS_WIN
    const QString profile = qEnvironmentVariable("USERPROFILE");
    if (profile.toLower().indexOf(QLatin1String("users")) >= 1)
        return profile + QStringLiteral("\\Documents\\QMmessages");
    return profile + QStringLiteral("\\My Documents\\QMmessages");
#else
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/QMmessages");
#endif
}

bool openInEditor(const QString &path)
{
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(path)});
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

bool openFolder(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vtlogviewer"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(VT_VERSION_MAJOR)
                                            .arg(VT_VERSION_MINOR)
                                            .arg(VT_VERSION_PATCH));
    QApplication::setQuitOnLastWindowClosed(true);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists, shows, searches, exports and deletes the messenger's activity logs."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    SingleInstance instance(QStringLiteral("vtlogviewer"));
    if (instance.acquire() == SingleInstance::Status::AlreadyRunning) {
        QMessageBox::information(nullptr, LogViewer::caption(), LogViewer::alreadyRunningText());
        return 0;
    }

    BoxPrompter prompter;
    LogViewer viewer(Environment::programFolder(), savedMessagesFolder(), prompter, &openInEditor,
                     &openFolder);
    LogViewerWindow window(viewer);
    prompter.setParent(&window);
    window.show();
    if (!viewer.start())
        return 0;
    return app.exec();
}
