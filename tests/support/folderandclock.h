#pragma once
// The ground the tests of records/ share: a program folder of the test's own (a fresh
// temporary folder, gone with the fixture) and the clock the parts read, which the test sets.
#include "common/clock.h"

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport
{
struct FolderAndClock {
    QTemporaryDir dir;
    // What the clock says; left invalid, it says the system's time.
    QDateTime now;

    explicit FolderAndClock(const QDateTime &start = {}) : now(start) {}

    QString folder() const { return dir.path(); }
    QString path(const QString &name) const { return dir.filePath(name); }
    // The clock to hand to the parts: it reads `now` every time it is asked.
    Clock clock() const
    {
        return [this] { return now.isValid() ? now : QDateTime::currentDateTime(); };
    }
};
} // namespace TestSupport
