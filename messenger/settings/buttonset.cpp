/*
 * Holds the 24 quick-send slots in memory and moves them to and from buttons.txt as
 * comma-separated caption, message and flag fields. loadButtons writes the built-in defaults first
 * when the file is missing, then parses the file text with FieldReader in slot order, so a new
 * file and an existing one are read the same way. saveButtons writes the slots back in that order.
 * The look functions map a slot's caption and flag to one of four looks, and background and
 * foreground turn a look into 0xRRGGBB colours. Slot numbers are 1-based everywhere outside
 * slots_.
 */
#include "buttonset.h"

#include "common/codec.h"
#include "common/fieldreader.h"
#include "common/text.h"
#include "common/textfile.h"

#include <QDir>
#include <QFileInfo>

namespace
{
// Caption, message and flag: the record of slot n (1-based) starts at field (n - 1) * 3.
constexpr int kFieldsPerRecord = 3;

// saveButtons writes this unquoted and the default file writes it quoted; both forms read back
// through Text::leadingNumber.
QString sendFlagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The file has no escape for a double quote inside a quoted field.
QString withoutQuotes(QString text)
{
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}

// The file created from the defaults: every field quoted, the flag too, and one empty
// line after the 24 records.
QString defaultFileText()
{
    QString text;
    for (const ButtonSet::Slot &slot : ButtonSet::defaults()) {
        text += FieldReader::quoted(slot.caption) + QLatin1Char(',') +
                FieldReader::quoted(slot.message) + QLatin1Char(',') +
                FieldReader::quoted(sendFlagText(slot.sendImmediately)) + kCrLf;
    }
    // The final kCrLf is the empty line after the last record. The reader stops after 72 fields,
    // so that line never becomes a slot.
    return text + kCrLf;
}
} // namespace

ButtonSet::ButtonSet(const QString &folder)
    : path_(QDir(folder).filePath(QStringLiteral("buttons.txt")))
{
}

const std::array<ButtonSet::Slot, ButtonSet::SlotCount> &ButtonSet::defaults()
{
    // Built once, on the first call. The array index is the slot number minus one, so "EMERGENCY"
    // is slot 12, a main-window slot where dialogLook and style show it red.
    static const std::array<Slot, SlotCount> set = [] {
        auto s = [](const char *caption, const char *message, bool now) {
            return Slot{QString::fromLatin1(caption), QString::fromLatin1(message), now};
        };
        return std::array<Slot, SlotCount>{
            s("Patient arrived?", "Has my next patient arrived?", true),
            s("Charting", "Need assistance for charting", true),
            s("Hygiene check", "Hygiene check required", true),
            s("Hygiene appt", "11113", true),
            s("Hygiene w/ recall", "01202, 11112, 11107, 12101", true),
            s("Running late", "Advise patient I am 10 mins late", true),
            s("Room ready", "Help required to get room ready", true),
            s("", "", false),
            s("", "", false),
            s("", "", false),
            s("", "", false),
            s("EMERGENCY", "CALL 9-1-1", true),
            s("Take Message", "Please take a message", true),
            s("Ask to hold", "Ask to hold line", true),
            s("On a call", "I'm on a call", true),
            s("See me", "Come see me", true),
            s("Lunch?", "Are you buying?", true),
            s("Yes", "Yes", true),
            s("Thanks", "Thank you", true),
            s("Patient late?", "Do you know how late patient will be?", true),
            s("Short list?", "Is there anyone on short notice list?", true),
            s("Out shortly", "Will be out shortly", true),
            s("", "", false),
            s("", "", false),
        };
    }();
    return set;
}

QByteArray ButtonSet::defaultFileBytes()
{
    return Codec::encode(defaultFileText());
}

ButtonSet::Slot ButtonSet::slot(int i) const
{
    // An out-of-range number, such as 0 or 25, gives a default Slot: empty caption and message,
    // flag false.
    if (i < 1 || i > SlotCount)
        return Slot();
    return slots_[std::size_t(i - 1)];
}

void ButtonSet::setSlot(int i, const Slot &value)
{
    if (i < 1 || i > SlotCount)
        return;
    slots_[std::size_t(i - 1)] = value;
}

ButtonSet::LoadResult ButtonSet::loadButtons()
{
    LoadResult result;
    QString text;
    // The defaults are parsed below like any file, so the slots match what was written, or what
    // would have been written when the write fails.
    if (!QFileInfo::exists(path_)) {
        result.status = LoadResult::Status::CreatedDefaults;
        text = defaultFileText();
        // A folder that cannot be written still gets the default buttons for this run.
        result.defaultsNotWritten = !TextFile::write(path_, text);
    } else if (!TextFile::read(path_, &text)) {
        // This returns before slots_ is touched, so the previous set stays in use.
        result.status = LoadResult::Status::ReadFailed;
        return result;
    }

    // Fields, not lines: a record may run over a line end, and a line end ends a field
    // like a comma does.
    FieldReader reader(text);
    QStringList fields;
    // The loop stops at 72 fields, so anything after the 24th record is ignored.
    while (fields.size() < SlotCount * kFieldsPerRecord && !reader.atEnd())
        fields.append(reader.next());
    // Example: 70 fields give 23 complete records, so the status is Incomplete and recordsRead is
    // 23. Slot 24 takes the 70th field as its caption and gets an empty message and flag from the
    // padding below.
    const int complete = int(fields.size()) / kFieldsPerRecord;
    if (complete < SlotCount) {
        result.status = LoadResult::Status::Incomplete;
        result.recordsRead = complete;
    }
    // The padding lets the loop below index all 72 fields without a bounds check.
    while (fields.size() < SlotCount * kFieldsPerRecord)
        fields.append(QString());

    for (int i = 0; i < SlotCount; ++i) {
        Slot &slot = slots_[std::size_t(i)];
        slot.caption = fields.at(i * kFieldsPerRecord);
        slot.message = fields.at(i * kFieldsPerRecord + 1);
        // Any leading number but 0 sets the flag, so "1" and "2" both mean send at once.
        slot.sendImmediately = Text::leadingNumber(fields.at(i * kFieldsPerRecord + 2)) != 0;
    }
    return result;
}

bool ButtonSet::saveButtons()
{
    QString text;
    for (Slot &slot : slots_) {
        slot.caption = withoutQuotes(slot.caption);
        slot.message = withoutQuotes(slot.message);
        text += FieldReader::quoted(slot.caption) + QLatin1Char(',') +
                FieldReader::quoted(slot.message) + QLatin1Char(',') +
                sendFlagText(slot.sendImmediately) + kCrLf;
    }
    // slots_ has already lost its quotes, even when this write fails.
    return TextFile::write(path_, text);
}

bool ButtonSet::isEmergency(const QString &caption)
{
    return caption.contains(QLatin1String("emergency"), Qt::CaseInsensitive);
}

ButtonSet::Look ButtonSet::editingLook(const QString &caption, bool sendImmediately)
{
    // The emergency test comes first and applies on any slot, so an emergency caption stays red
    // while it is edited, whatever the flag.
    if (isEmergency(caption))
        return Look::Emergency;
    return sendImmediately ? Look::SendNow : Look::FillOnly;
}

ButtonSet::Look ButtonSet::dialogLook(int i) const
{
    const Slot s = slot(i);
    // On slots 13..24 an emergency caption is coloured by its flag. An out-of-range i reads an
    // empty Slot and so gives FillOnly.
    if (i >= 1 && i <= MainSlots && isEmergency(s.caption))
        return Look::Emergency;
    return s.sendImmediately ? Look::SendNow : Look::FillOnly;
}

ButtonSet::Style ButtonSet::style(int i) const
{
    const Slot s = slot(i);
    // An empty caption wins over the flag and the emergency test. Only slots that have a caption
    // are enabled.
    if (s.caption.isEmpty())
        return Style{Look::Empty, false};
    return Style{dialogLook(i), true};
}

unsigned ButtonSet::background(Look look)
{
    switch (look) {
    case Look::SendNow:
        return 0x80FF80;
    case Look::FillOnly:
        return 0xFFFF80;
    case Look::Emergency:
        return 0xFF0000;
    case Look::Empty:
        break;
    }
    // Empty falls through the switch to this grey.
    return 0xE0E0E0;
}

unsigned ButtonSet::foreground(Look look)
{
    return look == Look::Emergency ? 0xFFFF00 : 0x000000;
}
