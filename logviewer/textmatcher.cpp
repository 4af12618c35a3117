/*
 * Finds a needle without regard to case, in two ways: in shown text with QString::indexOf, and in
 * raw file bytes with a Horspool search over bytes mapped through a shared fold table. The
 * constructor decides which way a file is searched. It fills folded_ and shift_ only when the
 * needle has no line break and comes back unchanged from an encode and decode round trip.
 * Otherwise isInFile decodes the whole file through LogText and searches the string.
 */
#include "textmatcher.h"

#include "common/codec.h"
#include "logtext.h"

namespace
{
// For every byte, the smallest byte whose character folds to the same character: two bytes
// match without regard to case exactly when their entries are equal.
std::array<unsigned char, 256> makeFoldTable()
{
    // Each byte is decoded on its own and case-folded. The second loop then maps the byte to the
    // lowest byte with the same folded character, so 'a' maps to 'A', which is lower and folds
    // alike.
    std::array<QChar, 256> folded;
    for (int b = 0; b < 256; ++b)
        folded[b] = Codec::decode(QByteArray(1, static_cast<char>(b))).at(0).toCaseFolded();
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        int first = b;
        for (int other = 0; other < b; ++other) {
            if (folded[other] == folded[b]) {
                first = other;
                break;
            }
        }
        table[b] = static_cast<unsigned char>(first);
    }
    return table;
}

const std::array<unsigned char, 256> &foldTable()
{
    // Built once, on first use; the language makes the initialisation of a function-local static
    // thread-safe.
    static const std::array<unsigned char, 256> table = makeFoldTable();
    return table;
}
} // namespace

TextMatcher::TextMatcher(const QString &needle) : needle_(needle)
{
    if (needle_.isEmpty() || needle_.contains(QLatin1Char('\r')) ||
        needle_.contains(QLatin1Char('\n')))
        return;
    const QByteArray bytes = Codec::encode(needle_);
    // A needle holding a character the codec cannot carry does not come back unchanged, so folded_
    // stays empty and files are decoded instead.
    if (Codec::decode(bytes) != needle_)
        return;
    const auto &fold = foldTable();
    folded_.resize(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        folded_[i] = static_cast<char>(fold[static_cast<unsigned char>(bytes.at(i))]);
    // Horspool's skip table over folded bytes.
    const qsizetype m = folded_.size();
    // For example, the folded needle "ABC" (m 3) gives shift 2 for 'A', 1 for 'B', and 3 for every
    // other byte, 'C' included.
    shift_.fill(m);
    for (qsizetype i = 0; i + 1 < m; ++i)
        shift_[static_cast<unsigned char>(folded_.at(i))] = m - 1 - i;
}

QList<qsizetype> TextMatcher::positionsIn(const QString &text) const
{
    QList<qsizetype> positions;
    if (needle_.isEmpty())
        return positions;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(needle_, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        positions.append(at);
        from = at + needle_.size();
    }
    return positions;
}

bool TextMatcher::isIn(const QString &text) const
{
    return !needle_.isEmpty() && text.indexOf(needle_, 0, Qt::CaseInsensitive) >= 0;
}

bool TextMatcher::isInFile(const QByteArray &fileBytes) const
{
    if (needle_.isEmpty())
        return false;
    // An empty folded_ means the byte search cannot be used.
    if (folded_.isEmpty())
        return isIn(LogText::fromBytes(fileBytes));
    return isInBytes(fileBytes);
}

bool TextMatcher::isInBytes(const QByteArray &bytes) const
{
    const auto &fold = foldTable();
    const auto *hay = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *needle = reinterpret_cast<const unsigned char *>(folded_.constData());
    const qsizetype n = bytes.size();
    const qsizetype m = folded_.size();
    // m is at least 1 here, because isInFile calls this only with folded_ not empty.
    const unsigned char last = needle[m - 1];
    qsizetype pos = 0;
    while (pos + m <= n) {
        // Compares the window's last folded byte first and the rest right to left. The window then
        // moves by the shift of that last byte, hit or miss.
        const unsigned char end = fold[hay[pos + m - 1]];
        if (end == last) {
            qsizetype i = m - 2;
            while (i >= 0 && fold[hay[pos + i]] == needle[i])
                --i;
            if (i < 0)
                return true;
        }
        pos += shift_[end];
    }
    return false;
}
