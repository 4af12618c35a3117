// The quick-send button set: the default file exactly as the Windows copies write it, what
// the reader makes of files (fields, not lines; quoted and bare flags), what a save
// writes, and the looks of the buttons.
#include "messenger/settings/buttonset.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Slot = ButtonSet::Slot;
using Look = ButtonSet::Look;
using Status = ButtonSet::LoadResult::Status;

// Registering both types with the meta-type system lets QTest::addColumn and QFETCH carry Look and
// Slot values through the data tables of looks and read.
Q_DECLARE_METATYPE(ButtonSet::Look)
Q_DECLARE_METATYPE(ButtonSet::Slot)

namespace
{

// The file a Windows copy creates when it has none.
const QByteArray kDefaultFile =
    "\"Patient arrived?\",\"Has my next patient arrived?\",\"1\"\r\n"
    "\"Charting\",\"Need assistance for charting\",\"1\"\r\n"
    "\"Hygiene check\",\"Hygiene check required\",\"1\"\r\n"
    "\"Hygiene appt\",\"11113\",\"1\"\r\n"
    "\"Hygiene w/ recall\",\"01202, 11112, 11107, 12101\",\"1\"\r\n"
    "\"Running late\",\"Advise patient I am 10 mins late\",\"1\"\r\n"
    "\"Room ready\",\"Help required to get room ready\",\"1\"\r\n"
    "\"\",\"\",\"0\"\r\n"
    "\"\",\"\",\"0\"\r\n"
    "\"\",\"\",\"0\"\r\n"
    "\"\",\"\",\"0\"\r\n"
    "\"EMERGENCY\",\"CALL 9-1-1\",\"1\"\r\n"
    "\"Take Message\",\"Please take a message\",\"1\"\r\n"
    "\"Ask to hold\",\"Ask to hold line\",\"1\"\r\n"
    "\"On a call\",\"I'm on a call\",\"1\"\r\n"
    "\"See me\",\"Come see me\",\"1\"\r\n"
    "\"Lunch?\",\"Are you buying?\",\"1\"\r\n"
    "\"Yes\",\"Yes\",\"1\"\r\n"
    "\"Thanks\",\"Thank you\",\"1\"\r\n"
    "\"Patient late?\",\"Do you know how late patient will be?\",\"1\"\r\n"
    "\"Short list?\",\"Is there anyone on short notice list?\",\"1\"\r\n"
    "\"Out shortly\",\"Will be out shortly\",\"1\"\r\n"
    "\"\",\"\",\"0\"\r\n"
    "\"\",\"\",\"0\"\r\n"
    "\r\n";

// The same set as a save writes it: bare flags, no empty line at the end.
QByteArray savedForm(QByteArray file)
{
    // Each quoted flag that ends a line becomes a bare one; for example "\"\",\"\",\"0\"\r\n"
    // turns into "\"\",\"\",0\r\n".
    file.replace("\"1\"\r\n", "1\r\n");
    file.replace("\"0\"\r\n", "0\r\n");
    // The default file ends with a lone CR LF after its last record, so after the replacements it
    // ends "0\r\n\r\n"; dropping two bytes leaves the last record with its own CR LF and no empty
    // line.
    file.chop(2);
    return file;
}

// 24 records of which the first few are given; the rest are empty bare-flag records.
QByteArray fileWith(const QByteArray &head, int recordsInHead)
{
    // The head must hold exactly recordsInHead records, so that the padding brings the file to
    // SlotCount records and no more.
    QByteArray file = head;
    for (int i = recordsInHead; i < ButtonSet::SlotCount; ++i)
        file += "\"\",\"\",0\r\n";
    return file;
}

// Slots are numbered from 1 to SlotCount, so the list holds SlotCount entries in slot order and
// two sets compare field by field.
QList<Slot> allSlots(const ButtonSet &set)
{
    QList<Slot> out;
    for (int i = 1; i <= ButtonSet::SlotCount; ++i)
        out.append(set.slot(i));
    return out;
}
} // namespace

class TestButtonSet : public QObject
{
    Q_OBJECT

private:
    // Each test gets a fresh folder through init; resetting the pointer destroys the previous
    // QTemporaryDir, which by default removes its folder.
    QScopedPointer<QTemporaryDir> folder;

private Q_SLOTS:
    // QtTest calls init before every test function, including once for each data row.
    void init()
    {
        folder.reset(new QTemporaryDir);
        QVERIFY(folder->isValid());
    }

    void missingFileIsCreatedFromTheDefaultsByteForByte()
    {
        ButtonSet set(folder->path());
        // With no file in the folder, the first load writes the defaults and reports
        // CreatedDefaults rather than Loaded.
        QCOMPARE(set.loadButtons().status, Status::CreatedDefaults);
        QCOMPARE(TestFiles::bytes(set.path()), kDefaultFile);
        // The bytes on disk and the static default bytes are both checked against the same table,
        // so neither can drift from the other.
        QCOMPARE(ButtonSet::defaultFileBytes(), kDefaultFile);

        QCOMPARE(set.slot(1), (Slot{"Patient arrived?", "Has my next patient arrived?", true}));
        QCOMPARE(set.slot(5), (Slot{"Hygiene w/ recall", "01202, 11112, 11107, 12101", true}));
        // A record of two empty quoted texts and flag 0 reads as a default-constructed Slot.
        QCOMPARE(set.slot(8), Slot());
        QCOMPARE(set.slot(12), (Slot{"EMERGENCY", "CALL 9-1-1", true}));
        QCOMPARE(set.slot(22), (Slot{"Out shortly", "Will be out shortly", true}));
        QCOMPARE(set.slot(24), Slot());
        // The tooltip of a slot is its message text, here the number-only message of slot 4.
        QCOMPARE(set.tooltip(4), QStringLiteral("11113"));

        // A second load reads the file it made and creates nothing.
        QCOMPARE(set.loadButtons().status, Status::Loaded);
        QCOMPARE(TestFiles::bytes(set.path()), kDefaultFile);
    }

    void defaultLooksOfTheMainWindowAndTheMessageWindows()
    {
        ButtonSet set(folder->path());
        set.loadButtons();
        // In the default set slots 1 to 7 and 13 to 22 have a caption and flag 1, so they show
        // SendNow and are enabled; slots 8 to 11, 23 and 24 have no caption and show Empty,
        // disabled.
        const ButtonSet::Style green{Look::SendNow, true};
        const ButtonSet::Style grey{Look::Empty, false};
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(set.style(i), green);
        for (int i = 8; i <= 11; ++i)
            QCOMPARE(set.style(i), grey);
        QCOMPARE(set.style(12), (ButtonSet::Style{Look::Emergency, true}));
        // The colours of the Emergency look are pinned as plain numbers, so a change to either
        // shows up here.
        QCOMPARE(ButtonSet::background(Look::Emergency), 0xFF0000u);
        QCOMPARE(ButtonSet::foreground(Look::Emergency), 0xFFFF00u);
        for (int i = 13; i <= 22; ++i)
            QCOMPARE(set.style(i), green);
        QCOMPARE(set.style(23), grey);
        QCOMPARE(set.style(24), grey);
    }

    // Each row gives one slot's contents and three expected looks: the button, the dialog after a
    // load, and the dialog while the caption and flag are being edited.
    void looks_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<Look>("button");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Look>("dialogAfterLoad");
        QTest::addColumn<Look>("dialogWhileEditing");

        QTest::newRow("send at once")
            << 3 << "Room"
            << "x" << true << Look::SendNow << true << Look::SendNow << Look::SendNow;
        QTest::newRow("fill only")
            << 3 << "Room"
            << "x" << false << Look::FillOnly << true << Look::FillOnly << Look::FillOnly;
        // The caption only needs to contain the word in any case, even inside a longer word, and
        // that wins over a false flag.
        QTest::newRow("emergency in any case inside a word")
            << 1 << "Non-Emergencys"
            << "x" << false << Look::Emergency << true << Look::Emergency << Look::Emergency;
        QTest::newRow("emergency on slot 12 stays red when the flag is clicked off")
            << 12 << "EMERGENCY"
            << "x" << false << Look::Emergency << true << Look::Emergency << Look::Emergency;
        // Slot 13 is a response slot, so its button and its dialog look after load stay SendNow;
        // only editingLook, which never sees the slot number, gives Emergency.
        QTest::newRow("emergency on a response slot is only red while edited")
            << 13 << "emergency"
            << "x" << true << Look::SendNow << true << Look::SendNow << Look::Emergency;
        // An empty caption makes the button Empty and disabled even with a message, while the
        // dialog look still follows the flag.
        QTest::newRow("empty caption with a text is grey and disabled")
            << 2 << ""
            << "a text" << true << Look::Empty << false << Look::SendNow << Look::SendNow;
        QTest::newRow("empty response slot")
            << 24 << ""
            << "" << false << Look::Empty << false << Look::FillOnly << Look::FillOnly;
    }

    // No file is loaded; setSlot alone fills the slot, so the looks depend only on the row's
    // values.
    void looks()
    {
        QFETCH(int, slot);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(bool, flag);
        QFETCH(Look, button);
        QFETCH(bool, enabled);
        QFETCH(Look, dialogAfterLoad);
        QFETCH(Look, dialogWhileEditing);

        ButtonSet set(folder->path());
        set.setSlot(slot, Slot{caption, message, flag});
        QCOMPARE(set.style(slot), (ButtonSet::Style{button, enabled}));
        QCOMPARE(set.dialogLook(slot), dialogAfterLoad);
        QCOMPARE(ButtonSet::editingLook(caption, flag), dialogWhileEditing);
    }

    // The parser splits records by fields rather than by lines, so a line end may fall between
    // fields of one record or inside a quoted text.
    void read_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Slot>("slot1");
        QTest::addColumn<Slot>("slot2");

        const Slot ab{"A", "B", true};
        const Slot cd{"C", "D", false};
        QTest::newRow("bare flags")
            << fileWith("\"A\",\"B\",1\r\n\"C\",\"D\",0\r\n", 2) << ab << cd;
        QTest::newRow("quoted flags")
            << fileWith("\"A\",\"B\",\"1\"\r\n\"C\",\"D\",\"0\"\r\n", 2) << ab << cd;
        QTest::newRow("LF line ends") << fileWith("\"A\",\"B\",1\n\"C\",\"D\",0\n", 2) << ab << cd;
        QTest::newRow("a record running over a line end")
            << fileWith("\"A\",\"B\"\r\n1,\"C\"\r\n\"D\",0\r\n", 2) << ab << cd;
        QTest::newRow("blanks before fields")
            << fileWith("  \"A\",   \"B\", 1\r\n\"C\",\"D\",  0\r\n", 2) << ab << cd;
        QTest::newRow("unquoted fields") << fileWith("A,B,1\r\nC,D,0\r\n", 2) << ab << cd;
        QTest::newRow("commas and a line break inside quotes")
            << fileWith("\"Codes, all\",\"01202, 11112\r\nnext\",1\r\n\"C\",\"D\",0\r\n", 2)
            << Slot{"Codes, all", "01202, 11112\r\nnext", true} << cd;
        // The flag is taken from its leading number: "2 yes" counts as set, and "yes", with no
        // number, counts as clear.
        QTest::newRow("flag by its leading number")
            << fileWith("\"A\",\"B\",\"2 yes\"\r\n\"C\",\"D\",\"yes\"\r\n", 2) << ab << cd;
        QTest::newRow("8-bit text")
            << fileWith("\"Caf\xe9\",\"Cr\xe8me\",1\r\n\"C\",\"D\",0\r\n", 2)
            << Slot{QStringLiteral("Caf\u00e9"), QStringLiteral("Cr\u00e8me"), true} << cd;
        // A 25th record is appended after the padding; reading stops at SlotCount records and
        // still reports Loaded.
        QTest::newRow("records past the 24th are ignored")
            << fileWith("\"A\",\"B\",1\r\n\"C\",\"D\",0\r\n", 2) + "\"X\",\"Y\",1\r\n"
            << ab << cd;
    }

    // Loading leaves the file untouched, so the bytes afterwards equal the bytes written, whatever
    // form they had.
    void read()
    {
        QFETCH(QByteArray, file);
        QFETCH(Slot, slot1);
        QFETCH(Slot, slot2);
        ButtonSet set(folder->path());
        TestFiles::put(set.path(), file);
        QCOMPARE(set.loadButtons().status, Status::Loaded);
        QCOMPARE(set.slot(1), slot1);
        QCOMPARE(set.slot(2), slot2);
        QCOMPARE(set.slot(3), Slot());
        QCOMPARE(set.slot(24), Slot());
        QCOMPARE(TestFiles::bytes(set.path()), file);
    }

    // A save writes bare flags and no trailing empty line, yet that file loads to the same 24
    // slots as the default file.
    void savedAndDefaultFilesLoadToTheSameSet()
    {
        ButtonSet created(folder->path());
        created.loadButtons();
        QVERIFY(created.saveButtons());
        QCOMPARE(TestFiles::bytes(created.path()), savedForm(kDefaultFile));

        ButtonSet reread(folder->path());
        QCOMPARE(reread.loadButtons().status, Status::Loaded);
        QCOMPARE(allSlots(reread), allSlots(created));
        QCOMPARE(reread.slot(5).message, QStringLiteral("01202, 11112, 11107, 12101"));
    }

    // On save every double quote inside a caption or message becomes an apostrophe, both in the
    // file and in the set's own slots.
    void saveTurnsDoubleQuotesIntoApostrophes()
    {
        ButtonSet set(folder->path());
        set.loadButtons();
        set.setSlot(1, Slot{"Say \"hi\"", "He said \"now\", ok", false});
        set.setSlot(2, Slot{"\"", "\"\"", true});
        QVERIFY(set.saveButtons());

        const QByteArray bytes = TestFiles::bytes(set.path());
        QVERIFY(bytes.startsWith("\"Say 'hi'\",\"He said 'now', ok\",0\r\n\"'\",\"''\",1\r\n"));
        // The set shows the cleaned texts, as the dialog does after a save.
        QCOMPARE(set.slot(1), (Slot{"Say 'hi'", "He said 'now', ok", false}));

        // Every other record keeps its place.
        ButtonSet reread(folder->path());
        QCOMPARE(reread.loadButtons().status, Status::Loaded);
        QCOMPARE(allSlots(reread), allSlots(set));
        QCOMPARE(reread.slot(12).caption, QStringLiteral("EMERGENCY"));
    }

    // The third record stops inside a quoted text; recordsRead counts only the two complete
    // records, yet slot 3 still receives E and F with a clear flag.
    void incompleteFileLoadsWhatItHasAndIsKept()
    {
        const QByteArray file = "\"A\",\"B\",1\r\n\"C\",\"D\",0\r\n\"E\",\"F";
        ButtonSet set(folder->path());
        TestFiles::put(set.path(), file);
        const ButtonSet::LoadResult result = set.loadButtons();
        QCOMPARE(result.status, Status::Incomplete);
        QCOMPARE(result.recordsRead, 2);
        QVERIFY(!result.ok());
        QCOMPARE(set.slot(1), (Slot{"A", "B", true}));
        QCOMPARE(set.slot(3), (Slot{"E", "F", false}));
        QCOMPARE(set.slot(4), Slot());
        QCOMPARE(TestFiles::bytes(set.path()), file);

        // An empty file loads no records and is kept empty; no defaults are written over it.
        TestFiles::put(set.path(), QByteArray());
        QCOMPARE(set.loadButtons().recordsRead, 0);
        QCOMPARE(set.slot(1), Slot());
        QCOMPARE(TestFiles::bytes(set.path()), QByteArray());
    }

    // A folder named buttons.txt takes the place of the file, the name this test expects path() to
    // use, so both reading and writing fail there.
    void unreadableFileKeepsTheSetAndIsNotReplaced()
    {
        ButtonSet set(folder->path());
        set.loadButtons();
        const QList<Slot> before = allSlots(set);
        QVERIFY(QFile::remove(set.path()));
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("buttons.txt")));

        QCOMPARE(set.loadButtons().status, Status::ReadFailed);
        // A failed read keeps the slots from the earlier load instead of clearing them.
        QCOMPARE(allSlots(set), before);
        QVERIFY(!set.saveButtons());
        QVERIFY(QFileInfo(set.path()).isDir());
    }

    // When the folder does not exist the defaults cannot be written, but the set still holds them
    // and defaultsNotWritten tells the caller.
    void defaultsAreUsedWhenTheFolderCannotBeWritten()
    {
        ButtonSet set(folder->filePath(QStringLiteral("no such folder")));
        const ButtonSet::LoadResult result = set.loadButtons();
        QCOMPARE(result.status, Status::CreatedDefaults);
        QVERIFY(result.defaultsNotWritten);
        QCOMPARE(set.slot(12).caption, QStringLiteral("EMERGENCY"));
    }

    // Slot numbers below 1 or above SlotCount are ignored by setSlot, read back as an empty Slot,
    // and style as Empty and disabled.
    void slotNumbersOutsideTheSetAreIgnored()
    {
        ButtonSet set(folder->path());
        set.setSlot(0, Slot{"X", "Y", true});
        set.setSlot(25, Slot{"X", "Y", true});
        QCOMPARE(set.slot(0), Slot());
        QCOMPARE(set.slot(25), Slot());
        QCOMPARE(set.style(25), (ButtonSet::Style{Look::Empty, false}));
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestButtonSet)
#include "test_buttonset.moc"
