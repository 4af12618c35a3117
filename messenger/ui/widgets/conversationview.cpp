/*
 * Shows text with LF line ends in a text area, colouring red or black spans whose positions refer
 * to the CR LF text.
 */
#include "conversationview.h"

#include "common/text.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace
{

// Moves runs over a text with CR LF line ends onto the same text with LF line ends.
QList<ConversationColour::Run> withoutCr(const QString &text, QList<ConversationColour::Run> runs)
{
    // Subtracts the CR LF pairs whose LF lies before `position`: in "a\r\nb", position 4 (past b)
    // counts one pair and gives 3.
    auto reduced = [&text](qsizetype position) {
        qsizetype pairs = 0;
        for (qsizetype i = 1; i <= position && i < text.size(); ++i)
            if (text.at(i) == QLatin1Char('\n') && text.at(i - 1) == QLatin1Char('\r'))
                ++pairs;
        return position - pairs;
    };
    for (ConversationColour::Run &run : runs) {
        // The end is reduced before the start is overwritten, because it needs the original start.
        const qsizetype end = reduced(run.start + run.length);
        run.start = reduced(run.start);
        run.length = end - run.start;
    }
    return runs;
}
} // namespace

void ConversationView::show(QTextEdit *area, const QString &text,
                            const QList<ConversationColour::Run> &runs)
{
    area->setPlainText(Text::toLf(text));
    QTextCursor cursor(area->document());
    for (const ConversationColour::Run &run : withoutCr(text, runs)) {
        QTextCharFormat format;
        // Any colour other than Red is drawn black.
        format.setForeground(run.colour == ConversationColour::Colour::Red ? QColor(255, 0, 0)
                                                                           : QColor(0, 0, 0));
        cursor.setPosition(int(run.start));
        cursor.setPosition(int(run.start + run.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    area->moveCursor(QTextCursor::End);
}
