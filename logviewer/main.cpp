// vtlogviewer: lists, shows, searches, exports and deletes the messenger's activity logs.
#include "common/commandline.h"
#include "common/messagesfolder.h"
#include "common/product.h"
#include "common/programfolder.h"
#include "common/singleinstance.h"
#include "common/ui/desktopidentity.h"
#include "common/ui/messageboxprompter.h"
#include "logviewer/logviewer.h"
#include "logviewer/ui/logviewerwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace
{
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
    const CommandLine::Program program{
        QStringLiteral("vtlogviewer"),
        QStringLiteral(
            "Lists, shows, searches, exports and deletes the messenger's activity logs."),
        false};
    // --help and --version answer before anything else: no window, no file, no display.
    if (const std::optional<int> status = CommandLine::answerInfoRequest(argc, argv, program))
        return *status;
    QApplication app(argc, argv);
    DesktopIdentity::apply(QStringLiteral("vtlogviewer"));
    QApplication::setApplicationVersion(Product::version);
    QApplication::setQuitOnLastWindowClosed(true);

    std::optional<int> commandLineEnd;
    (void)CommandLine::checked(app.arguments(), program, &commandLineEnd);
    if (commandLineEnd)
        return *commandLineEnd;

    SingleInstance instance(QStringLiteral("vtlogviewer"));
    if (instance.acquire() == SingleInstance::Status::AlreadyRunning) {
        QMessageBox::information(nullptr, LogViewer::caption(), LogViewer::alreadyRunningText());
        return 0;
    }

    MessageBoxPrompter prompter;
    LogViewer viewer(ProgramFolder::path(), MessagesFolder::path(), prompter, &openInEditor,
                     &openFolder);
    LogViewerWindow window(viewer);
    prompter.setParent(&window);
    window.show();
    if (!viewer.start())
        return 0;
    return app.exec();
}
