// Opens one big log in the log viewer's window (offscreen in the run script) and reports what
// a user waits for: the time until the first screen is painted, the time until the window
// answers the next turn of its event loop, and the program's peak memory up to then; then,
// while the window goes on filling its pane (at most LIMIT seconds, default 300), the longest
// pause between two turns of the event loop, the processor time and the peak memory once the
// pane holds everything it shows.
// Usage: bench_logviewer_big BIG_LOG [LIMIT]
#include "common/prompter.h"
#include "logviewer/logviewer.h"
#include "logviewer/ui/logviewerwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

#include <cstdio>

#include <sys/resource.h>

namespace
{
double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s BIG_LOG\n", qPrintable(args.first()));
        return 2;
    }
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("logs"));
    if (!QFile::copy(args.at(1), folder.filePath(QStringLiteral("logs/log080612103015.txt"))))
        return 1;
    const double before = peakMegabytes();
    SilentPrompter boxes(stderr); // the boxes go to stderr, answered without a person
    LogViewer viewer(folder.path(), QDir::tempPath(), boxes, {}, {});
    LogViewerWindow window(viewer);
    window.show();
    QElapsedTimer timer;
    timer.start();
    if (!viewer.start())
        return 1;
    window.repaint();
    const double firstScreen = ms(timer);
    // The window answers when its event loop takes the next event.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    const double answers = ms(timer);
    std::printf("log of %.1f MB\n", double(QFileInfo(args.at(1)).size()) / 1e6);
    std::printf("first screen painted      %10.1f ms\n", firstScreen);
    std::printf("window answers            %10.1f ms\n", answers);
    std::printf("shown text                %10.1f MB (characters x 2)\n",
                double(viewer.shownText().size()) * 2 / 1e6);
    std::printf("peak memory (RSS)         %10.1f MB (%.1f MB before the viewer)\n",
                peakMegabytes(), before);

    const double limit = args.size() > 2 ? args.at(2).toDouble() * 1000 : 300000;
    double longest = 0;
    QElapsedTimer turn;
    turn.start();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, ms(turn));
        turn.restart();
    });
    ticker.start(0);
    QEventLoop filling;
    QObject::connect(&window, &LogViewerWindow::textComplete, &filling, &QEventLoop::quit);
    QTimer::singleShot(int(limit), &filling, &QEventLoop::quit);
    if (!window.textLoaded())
        filling.exec();
    ticker.stop();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("shown text in the pane    %10.1f ms%s, longest pause %.1f ms\n", ms(timer),
                window.textLoaded() ? "" : " (not yet whole: limit reached)", longest);
    std::printf("processor time            %10.1f s\n", cpu);
    std::printf("peak memory (RSS)         %10.1f MB\n", peakMegabytes());
    return 0;
}
