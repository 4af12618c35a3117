#pragma once
// One row of the viewer's file list: the two visible columns and the file they stand for.
#include <QByteArray>
#include <QString>

struct LogRow {
    QString path;         // full path (the list's hidden column)
    QByteArray localPath; // the path as the file system names it, byte for byte
    QString fileName;     // the name in the logs folder
    QString dateSaved;
    QString time;
    QString displayName;  // the columns joined by a blank, or "Current Log"
    bool current = false; // logtemp.txt: shown, never deleted from here
};
