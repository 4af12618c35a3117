// vtlogviewer: lists, shows, searches, exports and deletes the messenger's activity logs.
#include "common/messagesfolder.h"
#include "common/product.h"
#include "common/programfolder.h"
#include "common/programstart.h"
#include "common/translations.h"
#include "common/ui/accessibility.h"
#include "common/ui/desktopidentity.h"
#include "common/ui/programprompter.h"
#include "logviewer/logviewer.h"
#include "logviewer/ui/logviewerwindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace
{
// On Windows the file opens in Notepad with native separators; elsewhere it opens with the
// desktop's handler for a file URL.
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
    ProgramStart start({QStringLiteral("vtlogviewer"),
                        QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "Lists, shows, searches, exports and deletes the "
                                       "messenger's activity logs.")),
                        false});
    // A value here ends the program before QApplication exists, and that value is the exit status.
    if (const std::optional<int> status = start.beforeApplication(argc, argv))
        return *status;
    QApplication app(argc, argv);
    Translations::install();
    DesktopIdentity::apply(QStringLiteral("vtlogviewer"));
    Accessibility::install();
    QApplication::setApplicationVersion(Product::version);
    QApplication::setQuitOnLastWindowClosed(true);
    // The arguments are checked once the application and its translations are installed.
    if (const std::optional<int> status = start.checkCommandLine(app.arguments()))
        return *status;
    ProgramPrompter prompts;
    // When onlyCopy returns false, the program ends with status 0; it is given the already-running
    // text and the caption to show.
    if (!start.onlyCopy(prompts.prompter(), LogViewer::alreadyRunningText(), LogViewer::caption()))
        return 0;

    LogViewer viewer(ProgramFolder::path(), MessagesFolder::path(), prompts.prompter(),
                     &openInEditor, &openFolder);
    LogViewerWindow window(viewer);
    // The prompt boxes get the window as their parent.
    prompts.boxes().setParent(&window);
    // The window is shown before start, so a missing logs folder is reported with the window
    // already up. start returning false then ends the program with 0 without entering the event
    // loop.
    window.show();
    if (!viewer.start())
        return 0;
    return app.exec();
}
