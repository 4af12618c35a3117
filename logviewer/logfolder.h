#pragma once
// The messenger's `logs` folder as the viewer lists it: every "*.txt" file in it (any letter
// case, no subfolders), one row each, in file-name order. Archives are named by date, so
// that order is the order they were written; logtemp.txt sorts after them.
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

    static LogRow rowFor(const QString &path);

private:
    QString folder_;
    QList<LogRow> rows_;
};
