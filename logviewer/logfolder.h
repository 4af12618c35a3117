#pragma once
// The messenger's `logs` folder as the viewer lists it: every regular file in it whose name
// ends in ".txt" (any letter case, whatever other bytes the name holds; no subfolders, no
// links, no FIFOs or devices), one row each, in file-name order. Archives are named by date,
// so that order is the order they were written; logtemp.txt sorts after them.
#include "logrow.h"

#include <QList>
#include <QString>

class LogFolder final
{
public:
    // `folder` is the logs folder itself.
    explicit LogFolder(const QString &folder) : folder_(folder) {}

    const QString &path() const { return folder_; }
    // Lists the folder again; false (and no rows) when it is missing or cannot be read.
    [[nodiscard]] bool read();
    const QList<LogRow> &rows() const { return rows_; }

    // Whether a name (its bytes) is a log's: it ends in ".txt" in any letter case.
    static bool isLogName(const QByteArray &name);
    static LogRow rowFor(const QString &folder, const QByteArray &name);

private:
    QString folder_;
    QList<LogRow> rows_;
};
