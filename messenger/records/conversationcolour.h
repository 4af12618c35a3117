#pragma once
// Colours a conversation by speaker, line by line: a line that begins with the own name and
// ">" is black, one that begins with any other speaker is red, and a line that begins with no
// speaker continues the colour of the line before (red at the top). A name mentioned inside a
// line never changes its colour, so "ANN> Hi Bob" stays in Ann's colour on Bob's screen.
#include <QList>
#include <QString>

class ConversationColour final
{
public:
    enum class Colour { Red, Black };

    struct Run {
        qsizetype start = 0;
        qsizetype length = 0;
        Colour colour = Colour::Red;
        bool operator==(const Run &other) const
        {
            return start == other.start && length == other.length && colour == other.colour;
        }
    };

    // Non-overlapping runs that cover the whole text in order (none for an empty text); a
    // line's run includes its line end. Names are compared as plain text without regard to
    // case. Positions index `text` as given: a view whose document counts CR LF as one
    // character should pass the text with its line ends already reduced to LF.
    static QList<Run> runs(const QString &text, const QString &ownName, const QString &otherName);

private:
    enum class Speaker { Own, Other, None };
    static Speaker speakerOf(QStringView line, const QString &ownName, const QString &otherName);
};
