/*
 * Checks TextMatcher, the case-blind literal search of the log viewer, on two paths: positionsIn
 * and isIn on decoded text, and isInFile on the raw bytes of a log file. The table tests give
 * exact hit offsets for text. The later tests require isInFile on bytes to agree with isIn on
 * LogText::fromBytes of the same bytes, so a file search finds just what the shown text would
 * mark. Two sweeps check that agreement: every pair of one-character search and one-byte file,
 * then 2000 random small files.
 */
#include "common/codec.h"
#include "logviewer/logtext.h"
#include "logviewer/textmatcher.h"

#include <QRandomGenerator>
#include <QTest>

class TestTextMatcher : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void positions_data();
    void positions();
    void fileSearchFindsWhatShowingMarks_data();
    void fileSearchFindsWhatShowingMarks();
    void everyByteFoldsAsTheShownTextDoes();
    void mixedTextsAgree();
};

// Each row gives a search, a text and the expected start offsets of its hits; an empty list means
// not found.
void TestTextMatcher::positions_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("positions");

    using P = QList<qsizetype>;
    QTest::newRow("every occurrence") << "bob"
                                      << "bob and Bob and BOB" << P{0, 8, 16};
    // Hits do not overlap: after the hit at 0 the search goes on at 2, so "aaaaa" gives 0 and 2,
    // not 0, 1, 2, 3.
    QTest::newRow("goes on after each") << "aa"
                                        << "aaaaa" << P{0, 2};
    QTest::newRow("none") << "carol"
                          << "bob and ann" << P{};
    // An empty search finds nothing, rather than a hit at every offset.
    QTest::newRow("empty search") << ""
                                  << "bob" << P{};
    QTest::newRow("dot is a dot") << "a.c"
                                  << "abc a.c" << P{4};
    // Search characters are taken literally, never as a regular expression.
    QTest::newRow("pattern characters") << "[(*+?^$\\|"
                                        << "x[(*+?^$\\|x" << P{1};
    QTest::newRow("accented letters") << "\u00c9cole"
                                      << "une \u00e9cole" << P{4};
    QTest::newRow("letters of the upper half") << "\u0161\u0153\u00ff"
                                               << "-\u0160\u0152\u0178-" << P{1};
    // The CR and LF each count as one character of the offset, and a hit may span them.
    QTest::newRow("across a line end") << "end\r\nnext"
                                       << "the end\r\nnext" << P{4};
}

void TestTextMatcher::positions()
{
    QFETCH(QString, needle);
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, positions);
    const TextMatcher matcher(needle);
    // isIn must be true exactly when positionsIn has at least one offset.
    QCOMPARE(matcher.positionsIn(text), positions);
    QCOMPARE(matcher.isIn(text), !positions.isEmpty());
}

// Each row pairs a decoded search with raw file bytes; found is the answer both the byte path and
// the shown text must give.
void TestTextMatcher::fileSearchFindsWhatShowingMarks_data()
{
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("found");

    QTest::newRow("plain") << "hello"
                           << QByteArray("12-08-25:03:04p:Msg from ANN\t\r\nHeLLo\r\n---\r\n")
                           << true;
    QTest::newRow("at the very end") << "end" << QByteArray("the END") << true;
    QTest::newRow("at the very start") << "the" << QByteArray("The end") << true;
    QTest::newRow("longer than the file") << "hello there" << QByteArray("hello") << false;
    QTest::newRow("empty file") << "x" << QByteArray() << false;
    QTest::newRow("pattern characters") << ".*" << QByteArray("abc") << false;
    // The file holds the euro sign as a single byte, so the byte search has to compare through the
    // code page, not against the search's UTF-8 form.
    QTest::newRow("euro sign") << "\u20ac5"
                               << QByteArray("cost \x80"
                                             "5")
                               << true;
    QTest::newRow("Windows-1252 case") << "CAF\u00c9" << QByteArray("caf\xe9") << true;
    QTest::newRow("upper-half case") << "\u0178" << QByteArray("\xff") << true;
    // A character the code page cannot carry is never in a Windows-1252 file, even where the
    // file has the "?" it would be written as.
    QTest::newRow("character outside the code page") << "\u2192" << QByteArray("a ? b") << false;
    // A lone LF in the file counts as the line break the search holds, on both paths.
    QTest::newRow("line break in the search") << "a\r\nb" << QByteArray("a\nb") << true;
    QTest::newRow("line break against a lone CR") << "a\r\nb" << QByteArray("a\rb") << true;
    QTest::newRow("undefined byte") << "\u0081" << QByteArray("x\x81y") << true;
}

void TestTextMatcher::fileSearchFindsWhatShowingMarks()
{
    QFETCH(QString, needle);
    QFETCH(QByteArray, file);
    QFETCH(bool, found);
    // One matcher serves both paths, so any difference comes from isInFile and not from how the
    // search was prepared.
    const TextMatcher matcher(needle);
    QCOMPARE(matcher.isInFile(file), found);
    QCOMPARE(matcher.isIn(LogText::fromBytes(file)), found);
}

void TestTextMatcher::everyByteFoldsAsTheShownTextDoes()
{
    // Every one-character search against every one-byte file.
    for (int n = 0; n < 256; ++n) {
        // Each search is one byte decoded, so the searches cover every character a file can hold.
        const QString needle = Codec::decode(QByteArray(1, char(n)));
        // Lone line-end searches are left out; line breaks are checked by the table rows.
        if (needle == QLatin1String("\r") || needle == QLatin1String("\n"))
            continue;
        const TextMatcher matcher(needle);
        for (int b = 0; b < 256; ++b) {
            const QByteArray file(1, char(b));
            const bool shown = matcher.isIn(LogText::fromBytes(file));
            // Stops at the first pair that disagrees, naming both bytes and the result on the
            // shown text.
            if (matcher.isInFile(file) != shown)
                QFAIL(qPrintable(QStringLiteral("search byte %1, file byte %2: %3 on the shown "
                                                "text")
                                     .arg(n)
                                     .arg(b)
                                     .arg(shown)));
        }
    }
}

void TestTextMatcher::mixedTextsAgree()
{
    // Random files over a small alphabet with case pairs, and searches cut from them or
    // from another file.
    QRandomGenerator random(20081206);
    // A few letters with their case partners, line-end bytes and a blank, so random files mix case
    // folding with line breaks.
    const QByteArray alphabet("aAbB\xe9\xc9\x9a\x8a\r\n ");
    auto make = [&](int size) {
        QByteArray bytes;
        for (int i = 0; i < size; ++i)
            bytes.append(alphabet.at(random.bounded(int(alphabet.size()))));
        return bytes;
    };
    // The fixed seed makes every run test the same 2000 rounds.
    for (int round = 0; round < 2000; ++round) {
        const QByteArray file = make(random.bounded(40));
        // Half the rounds cut the search from the file itself, so hits are common; the rest cut it
        // from an unrelated file.
        const QByteArray source = random.bounded(2) ? file : make(40);
        // The start may equal the size, where mid gives an empty cut; the length is 1 to 4 bytes,
        // shorter at the end.
        const int start = random.bounded(int(source.size()) + 1);
        const int length = 1 + random.bounded(4);
        const QString needle = Codec::decode(source.mid(start, length));
        // An empty cut happens when the start is at the end or the file is empty; the empty search
        // is covered by the table.
        if (needle.isEmpty())
            continue;
        const TextMatcher matcher(needle);
        const bool shown = matcher.isIn(LogText::fromBytes(file));
        // The file in hex and the search are printed so a failing round can be repeated.
        QVERIFY2(matcher.isInFile(file) == shown,
                 qPrintable(QString::fromLatin1(file.toHex()) + QLatin1Char('/') + needle));
    }
}

QTEST_APPLESS_MAIN(TestTextMatcher)
#include "test_textmatcher.moc"
