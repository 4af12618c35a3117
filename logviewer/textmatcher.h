#pragma once
// Finds a search text in a log without regard to case, as plain text (no pattern
// characters). The shown text is searched as a string; a file on disk is searched in its
// Windows-1252 bytes with a byte table that folds case exactly as the string search does,
// so "Search All files" stops at a file exactly when showing it would mark something, without
// decoding every file it passes.
#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

class TextMatcher final
{
public:
    explicit TextMatcher(const QString &needle);

    const QString &needle() const { return needle_; }
    bool isEmpty() const { return needle_.isEmpty(); }

    // Where the needle starts in `text`: from position 0, each occurrence, the search going
    // on after it (occurrences do not overlap).
    QList<qsizetype> positionsIn(const QString &text) const;
    bool isIn(const QString &text) const;
    // Whether showing a file with these bytes would mark anything.
    bool isInFile(const QByteArray &fileBytes) const;

private:
    bool isInBytes(const QByteArray &bytes) const;

    QString needle_;
    // The needle as folded bytes; empty when it holds a character the code page cannot
    // carry or a line break, and files are then decoded and searched as shown.
    QByteArray folded_;
    std::array<qsizetype, 256> shift_{};
};
