#pragma once
// `vtmessenger --check-network`: the network check for people and scripts, without a window.
// It prints one line per finding on standard output and exits with NetworkCheck's status:
// 0 desks answered, 1 no desk answered, 2 usage, 3 a port is held (by another program, or by
// a copy running on this desk: its "Check Network..." entry checks from inside), 4 no
// network. It holds the single-copy lock while it runs, so no copy starts under it.
#include "common/commandline.h"

#include <QCommandLineOption>

#include <optional>

namespace NetworkCheckCommand
{
QCommandLineOption option();

// For main(), before anything else: runs the check when the arguments ask for it.
// `runtimeFolder` holds the single-copy lock (the user's runtime folder when empty).
[[nodiscard]] std::optional<int> run(int argc, char **argv, const CommandLine::Program &program,
                                     const QString &runtimeFolder = QString());
} // namespace NetworkCheckCommand
