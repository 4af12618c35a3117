#include "conversationcolour.h"

namespace
{
// A third person's name in a forwarded or shared conversation: a short run of text before
// "> " at the start of a line. Longer runs are taken as words that happen to hold "> ".
constexpr qsizetype kLongestSpeaker = 40;

bool beginsWithName(QStringView line, const QString &name)
{
    return !name.isEmpty() && line.startsWith(name, Qt::CaseInsensitive) &&
           line.mid(name.size()).startsWith(QLatin1Char('>'));
}
} // namespace

ConversationColour::Speaker ConversationColour::speakerOf(QStringView line, const QString &ownName,
                                                          const QString &otherName)
{
    if (beginsWithName(line, ownName))
        return Speaker::Own;
    if (beginsWithName(line, otherName))
        return Speaker::Other;
    const qsizetype mark = line.indexOf(QLatin1String("> "));
    if (mark > 0 && mark <= kLongestSpeaker && !line.front().isSpace())
        return Speaker::Other;
    return Speaker::None;
}

QList<ConversationColour::Run> ConversationColour::runs(const QString &text, const QString &ownName,
                                                        const QString &otherName)
{
    QList<Run> out;
    auto add = [&out](qsizetype from, qsizetype to, Colour colour) {
        if (!out.isEmpty() && out.last().colour == colour) {
            out.last().length += to - from;
            return;
        }
        out.append(Run{from, to - from, colour});
    };

    Colour colour = Colour::Red;
    qsizetype start = 0;
    while (start < text.size()) {
        // A line ends at CR LF, at a lone LF or at a lone CR; its run takes the line end along.
        qsizetype end = start;
        while (end < text.size() && text[end] != QLatin1Char('\n') &&
               text[end] != QLatin1Char('\r'))
            ++end;
        qsizetype next = end;
        if (next < text.size() && text[next] == QLatin1Char('\r'))
            ++next;
        if (next < text.size() && text[next] == QLatin1Char('\n'))
            ++next;
        switch (speakerOf(QStringView(text).mid(start, end - start), ownName, otherName)) {
        case Speaker::Own:
            colour = Colour::Black;
            break;
        case Speaker::Other:
            colour = Colour::Red;
            break;
        case Speaker::None:
            break;
        }
        add(start, next, colour);
        start = next;
    }
    return out;
}
