// Times the log viewer's core on a large logs folder: "Search All files" against
// `grep -l -i -F` over the same files, filling the file list, and opening and marking a big
// log. Prints medians of several runs and the ratio to grep.
#include "common/prompter.h"
#include "logviewer/logfolder.h"
#include "logviewer/logtext.h"
#include "logviewer/logviewer.h"
#include "logviewer/textmatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace
{
double median(const std::function<void()> &run, int times)
{
    QList<double> ms;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER SEARCH_TEXT [BIG_LOG MARK_TEXT]\n",
                     qPrintable(args.first()));
        return 2;
    }
    const QString folder = args.at(1);
    const QString needle = args.at(2);
    const int runs = 7;

    SilentPrompter boxes(stderr); // the boxes go to stderr, answered without a person
    LogViewer viewer(folder, QDir::tempPath(), boxes, {}, {});
    if (!viewer.start())
        return 1;
    const int count = int(viewer.rows().size());
    qint64 bytes = 0;
    QStringList paths;
    for (const LogRow &row : viewer.rows()) {
        paths.append(row.path);
        bytes += QFileInfo(row.path).size();
    }
    std::printf("logs folder: %d files, %.1f MB\n", count, double(bytes) / 1e6);

    // Search All files, from the first row, the hit in the last file.
    viewer.setSearchText(needle);
    int hitRow = -1;
    auto searchAll = [&] {
        viewer.showFile(0);
        viewer.searchAll();
        hitRow = viewer.selectedRow();
    };
    QStringList grepArgs = {QStringLiteral("-l"), QStringLiteral("-i"), QStringLiteral("-F"),
                            QStringLiteral("--"), needle};
    grepArgs.append(paths);
    QString grepOut;
    auto grep = [&] {
        QProcess process;
        process.start(QStringLiteral("grep"), grepArgs);
        process.waitForFinished(-1);
        grepOut = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    };
    searchAll(); // warm the page cache for both
    grep();
    double ours = 0;
    double theirs = 0;
    // Alternate so that both see the same machine load.
    QList<double> oursRuns;
    QList<double> grepRuns;
    for (int i = 0; i < runs; ++i) {
        oursRuns.append(median(searchAll, 1));
        grepRuns.append(median(grep, 1));
    }
    std::sort(oursRuns.begin(), oursRuns.end());
    std::sort(grepRuns.begin(), grepRuns.end());
    ours = oursRuns.at(runs / 2);
    theirs = grepRuns.at(runs / 2);
    std::printf("Search All files: hit in row %d of %d (%s)\n", hitRow + 1, count,
                qPrintable(viewer.shownFileName()));
    std::printf("grep -l -i -F found: %s\n", qPrintable(QDir(grepOut).dirName()));
    std::printf("Search All files   %8.1f ms (median of %d)\n", ours, runs);
    std::printf("grep -l -i -F      %8.1f ms (median of %d)\n", theirs, runs);
    std::printf("ratio              %8.2f (target <= 1.50)\n", ours / theirs);
    // grep in the C locale folds case byte by byte and is much faster than in a UTF-8 one.
    QProcessEnvironment cLocale = QProcessEnvironment::systemEnvironment();
    cLocale.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    auto grepC = [&] {
        QProcess process;
        process.setProcessEnvironment(cLocale);
        process.start(QStringLiteral("grep"), grepArgs);
        process.waitForFinished(-1);
    };
    const double theirsC = median(grepC, runs);
    std::printf("LC_ALL=C grep      %8.1f ms (median of %d), ratio %.2f\n", theirsC, runs,
                ours / theirsC);

    // Filling the file list: the folder read again, as Refresh does.
    LogFolder logs(QDir(folder).filePath(QStringLiteral("logs")));
    const double list = median([&] { (void)logs.read(); }, runs);
    std::printf("file list of %d    %8.1f ms (median of %d)\n", int(logs.rows().size()), list,
                runs);

    const double names = median(
        [&] {
            (void)QDir(logs.path())
                .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        },
        runs);
    std::printf("  of which listing %8.1f ms\n", names);

    if (args.size() >= 5) {
        const QString big = args.at(3);
        const TextMatcher marker(args.at(4));
        QString text;
        qsizetype marks = 0;
        const double open = median(
            [&] {
                if (!LogText::read(big, &text))
                    std::fprintf(stderr, "cannot read %s\n", qPrintable(big));
            },
            runs);
        const double mark = median([&] { marks = marker.positionsIn(text).size(); }, runs);
        std::printf("open %.1f MB log    %8.1f ms (median of %d)\n",
                    double(QFileInfo(big).size()) / 1e6, open, runs);
        std::printf("mark %lld hits of \"%s\" %8.1f ms (median of %d)\n", (long long)marks,
                    qPrintable(args.at(4)), mark, runs);
    }
    return hitRow == count - 1 ? 0 : 1;
}
