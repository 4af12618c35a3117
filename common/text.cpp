/*
 * Plain string conversions: the case of words, line-end forms and a leading integer, each working
 * on its own copy of the text.
 */
#include "text.h"

QString Text::properCase(const QString &text)
{
    QString out = text.toLower();
    bool wordStart = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out.at(i).unicode();
        // Only these ASCII blanks and NUL start a new word; any other character, punctuation
        // included, uses up the word start, so in "[pc7" only the '[' goes through toUpper.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == 0) {
            wordStart = true;
        } else if (wordStart) {
            out[i] = out.at(i).toUpper();
            wordStart = false;
        }
    }
    return out;
}

QString Text::toLf(QString text)
{
    return text.replace(kCrLf, QStringLiteral("\n"));
}

QString Text::toCrLf(QString text)
{
    text.replace(kCrLf, QStringLiteral("\n"));
    // Bare LF first, so that an existing CR LF does not become CR CR LF.
    return text.replace(QLatin1Char('\n'), kCrLf);
}

int Text::leadingNumber(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    // Only ASCII digits count, and the running value is capped at 2147483647, so "-99999999999"
    // gives -2147483647.
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        value = value * 10 + (text.at(i).unicode() - '0');
        if (value > 0x7fffffff)
            value = 0x7fffffff;
        ++i;
    }
    return static_cast<int>(negative ? -value : value);
}
