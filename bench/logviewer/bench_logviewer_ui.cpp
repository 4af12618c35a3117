// Times the log viewer's window on the screen it is given (offscreen in the run script):
// the start-up with 2,000 archives in the list, and a 5 MB log shown and marked, each up to
// the moment the window has painted. These are the pauses a user would see.
#include "common/prompter.h"
#include "logviewer/logviewer.h"
#include "logviewer/ui/logviewerwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

#include <cstdio>

namespace
{
double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER BIG_LOG MARK_TEXT\n",
                     qPrintable(args.first()));
        return 2;
    }
    SilentPrompter boxes(stderr); // the boxes go to stderr, answered without a person
    {
        LogViewer viewer(args.at(1), QDir::tempPath(), boxes, {}, {});
        LogViewerWindow window(viewer);
        window.show();
        QElapsedTimer timer;
        timer.start();
        if (!viewer.start())
            return 1;
        window.repaint();
        std::printf("window: list of %lld files filled and first file shown %8.1f ms\n",
                    (long long)viewer.rows().size(), ms(timer));
        timer.restart();
        viewer.refresh();
        window.repaint();
        std::printf("window: Refresh of the list            %8.1f ms\n", ms(timer));
    }

    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("logs"));
    if (!QFile::copy(args.at(2), folder.filePath(QStringLiteral("logs/log080612103015.txt"))))
        return 1;
    LogViewer viewer(folder.path(), QDir::tempPath(), boxes, {}, {});
    LogViewerWindow window(viewer);
    window.show();
    QElapsedTimer timer;
    timer.start();
    if (!viewer.start())
        return 1;
    window.repaint();
    std::printf("window: %.1f MB log, first screen shown   %8.1f ms\n",
                double(viewer.shownText().size()) / 1e6, ms(timer));
    // The rest goes in while the window answers: the longest time between two turns of the
    // event loop is the longest pause a user could see.
    double longest = 0;
    QElapsedTimer turn;
    turn.start();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, ms(turn));
        turn.restart();
    });
    ticker.start(0);
    QEventLoop loop;
    QObject::connect(&window, &LogViewerWindow::textComplete, &loop, &QEventLoop::quit);
    if (!window.textLoaded())
        loop.exec();
    ticker.stop();
    std::printf("window: whole log in the pane            %8.1f ms, longest pause %.1f ms\n",
                ms(timer), longest);
    auto *search = window.findChild<QLineEdit *>(QStringLiteral("searchText"));
    timer.restart();
    search->setText(args.at(3));
    window.repaint();
    std::printf("window: %lld hits of \"%s\" marked         %8.1f ms\n",
                (long long)viewer.marks().size(), qPrintable(args.at(3)), ms(timer));
    timer.restart();
    search->setText(QStringLiteral("e"));
    window.repaint();
    std::printf("window: %lld hits of \"e\" marked        %8.1f ms\n",
                (long long)viewer.marks().size(), ms(timer));
    timer.restart();
    search->clear();
    window.repaint();
    std::printf("window: marks cleared                   %8.1f ms\n", ms(timer));
    timer.restart();
    viewer.showFile(0);
    window.repaint();
    std::printf("window: the log shown again, first screen %8.1f ms\n", ms(timer));
    return 0;
}
