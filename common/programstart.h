#pragma once
// The start every program (vtmessenger, cfgrelay, vtlogviewer) runs before its own work, in
// this order:
// 1. before the application object: --help and --version are answered on standard output
//    (no display, no file, no window);
// 2. a copy started without a person at the screen (VTMESSENGER_NO_BOXES=1, as the office
//    tests start it) draws offscreen unless the caller chose a platform; its boxes go to
//    stderr (ProgramPrompter in common/ui makes that choice);
// 3. after the application object: the command line Qt left is checked; an error or an
//    answer ends the run;
// 4. one copy per user: a second copy says so and ends, leaving the first undisturbed. When
//    no lock can be made at all, nothing guards the run and the start goes on.
#include "common/commandline.h"
#include "common/singleinstance.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Prompter;

class ProgramStart final
{
public:
    explicit ProgramStart(const CommandLine::Program &program);

    // No person at the screen: the boxes are answered without one.
    static bool headless();

    // Steps 1 and 2; the exit status when the program ends here.
    [[nodiscard]] std::optional<int> beforeApplication(int argc, char **argv);
    // Step 3, with QCoreApplication::arguments(); the exit status when the program ends here.
    [[nodiscard]] std::optional<int> checkCommandLine(const QStringList &arguments);
    // "/m" or --minimized was given (the messenger's option).
    bool minimized() const { return minimized_; }
    // Step 4: true when this is the only copy (the lock is then held as long as this object
    // lives); false when another copy runs. Then `raiseRunning` (when given) brings the running
    // copy's window to the front; when it did (returns true) the person sees that window and
    // this start ends without a word, as a menu entry is expected to. When nothing answered,
    // the holder may be a script sending by itself (it holds the lock for a moment and has no
    // window): the start waits up to `scriptHoldMs` for the lock before `prompter` shows
    // `text`.
    static constexpr int scriptHoldMs = 5000;
    [[nodiscard]] bool onlyCopy(Prompter &prompter, const QString &text, const QString &title,
                                const std::function<bool()> &raiseRunning = {});

private:
    CommandLine::Program program_;
    bool minimized_ = false;
    std::optional<SingleInstance> instance_; // made at step 4, after the application object
};
