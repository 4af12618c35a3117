#include "datetimeformat.h"

namespace
{
QString two(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

// The saved log conversation and the log viewer also write "ddd" and "mmm"; the Windows
// copies use English names there whatever the desktop's language.
const char *const kDays[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char *const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// What the tokens of one pattern are written from.
struct Moment {
    QDate date;
    QTime time;
    int hour = 0;             // on the 12-hour clock when the pattern has a marker
    bool pm = false;          // for the marker
    bool minutesNext = false; // "mm" right after "hh:" is minutes
};

Moment momentOf(const QDateTime &when, const QString &pattern)
{
    Moment moment;
    moment.date = when.date();
    moment.time = when.time();
    moment.hour = moment.time.hour();
    moment.pm = moment.hour >= 12;
    if (pattern.contains(QLatin1String("am/pm"), Qt::CaseInsensitive) ||
        pattern.contains(QLatin1String("a/p"), Qt::CaseInsensitive)) {
        moment.hour %= 12;
        if (moment.hour == 0)
            moment.hour = 12;
    }
    return moment;
}

struct Token {
    const char *text;
    QString (*write)(const Moment &);
};

// Tried in this order at each position: a longer token before its prefix ("yyyy" before
// "yy", "ddd" before "dd" before "d").
const Token kTokens[] = {
    {"yyyy",
     [](const Moment &m) {
         return QString::number(m.date.year()).rightJustified(4, QLatin1Char('0'));
     }},
    {"ddd",
     [](const Moment &m) {
         return m.date.isValid() ? QString(QLatin1String(kDays[m.date.dayOfWeek() - 1]))
                                 : QString();
     }},
    {"mmm",
     [](const Moment &m) {
         return m.date.isValid() ? QString(QLatin1String(kMonths[m.date.month() - 1])) : QString();
     }},
    {"yy", [](const Moment &m) { return two(m.date.year() % 100); }},
    {"mm",
     [](const Moment &m) { return m.minutesNext ? two(m.time.minute()) : two(m.date.month()); }},
    {"dd", [](const Moment &m) { return two(m.date.day()); }},
    {"hh", [](const Moment &m) { return two(m.hour); }},
    // Day and hour without a leading zero ("ddd mmm d", "h:nn").
    {"d", [](const Moment &m) { return QString::number(m.date.day()); }},
    {"h", [](const Moment &m) { return QString::number(m.hour); }},
    {"nn", [](const Moment &m) { return two(m.time.minute()); }},
    {"ss", [](const Moment &m) { return two(m.time.second()); }},
    {"am/pm",
     [](const Moment &m) { return QString(m.pm ? QLatin1String("pm") : QLatin1String("am")); }},
    {"a/p", [](const Moment &m) { return QString(m.pm ? QLatin1Char('p') : QLatin1Char('a')); }},
};

bool startsAt(const QString &pattern, qsizetype i, const char *text)
{
    return pattern.mid(i, qsizetype(qstrlen(text)))
               .compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

const Token *tokenAt(const QString &pattern, qsizetype i)
{
    for (const Token &token : kTokens) {
        if (startsAt(pattern, i, token.text))
            return &token;
    }
    return nullptr;
}
} // namespace

QString DateTimeFormat::format(const QDateTime &when, const QString &pattern)
{
    Moment moment = momentOf(when, pattern);
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        if (const Token *token = tokenAt(pattern, i)) {
            out += token->write(moment);
            i += qsizetype(qstrlen(token->text));
        } else {
            out += pattern.at(i);
            ++i;
        }
        // "hh:" directly before this position makes the next "mm" minutes.
        moment.minutesNext = i >= 3 && startsAt(pattern, i - 3, "hh:");
    }
    return out;
}
