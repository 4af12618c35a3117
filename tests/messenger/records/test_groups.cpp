// The groups: the default file and the 16-character keys exactly as the Windows copies
// write them, what the loader makes of files (members resolved through the directory),
// what a save writes, and the editor's operations.
#include "messenger/net/directory.h"
#include "messenger/records/groups.h"
#include "messenger/settings/options.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Builds a list entry in the form the groups report it: the name, 30 blanks, then the slot digit;
// pad("CLINICAL", 0) ends in "0", and nameOf and slotOf take such an entry apart again.
QString pad(const QString &name, int slot)
{
    return name + QString(30, QLatin1Char(' ')) + QString::number(slot);
}

// The exact bytes a load writes when no groups file exists: the first two slots named, eight empty
// name lines, CRLF endings and a closing blank line.
const QByteArray kDefaultFile = "[Group01name  ]=CLINICAL\r\n"
                                "[Group02name  ]=BUSINESS\r\n"
                                "[Group03name  ]=\r\n"
                                "[Group04name  ]=\r\n"
                                "[Group05name  ]=\r\n"
                                "[Group06name  ]=\r\n"
                                "[Group07name  ]=\r\n"
                                "[Group08name  ]=\r\n"
                                "[Group09name  ]=\r\n"
                                "[Group10name  ]=\r\n"
                                "\r\n";

// Ten name lines (slot i named names[i] or empty), then the member lines given.
QByteArray groupFile(const QStringList &names, const QByteArray &members = {})
{
    // Unlike kDefaultFile, this output ends without a blank line; the member lines follow the ten
    // name lines directly.
    QByteArray out;
    for (int i = 0; i < 10; ++i) {
        // Keys count from 1 with two digits: slot 0 gets "01" and slot 9 gets "10".
        out += QStringLiteral("[Group%1name  ]=").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1();
        // names.value(i) gives an empty string past the end of the list, so unnamed slots get an
        // empty name line.
        out += names.value(i).toLatin1() + "\r\n";
    }
    return out + members;
}
} // namespace

class TestGroups : public QObject
{
    Q_OBJECT

private:
    // Shared by every Directory that init builds; it lives as long as the test object.
    Options options;
    // Rebuilt by init before every test, so known users added by one test do not reach the next.
    QScopedPointer<Directory> directory;
    QScopedPointer<QTemporaryDir> folder;

    QString path() const { return folder->filePath(QStringLiteral("groups.txt")); }

private Q_SLOTS:
    // QTest calls init before each test function; known users take the form "[identity]=name", and
    // the groups files refer to members by the identity part.
    void init()
    {
        folder.reset(new QTemporaryDir);
        QVERIFY(folder->isValid());
        directory.reset(new Directory(options));
        directory->setKnownUsers({QStringLiteral("[PC1\\BOB]=BOB"),
                                  QStringLiteral("[PC2\\ANN]=ANN"),
                                  QStringLiteral("[PC3\\JOANN]=JOANN")});
    }

    void keysAreSixteenCharacters_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("member");
        QTest::newRow("first") << 0 << "[Group01name  ]="
                               << "[Group01member]=";
        QTest::newRow("ninth") << 8 << "[Group09name  ]="
                               << "[Group09member]=";
        QTest::newRow("tenth") << 9 << "[Group10name  ]="
                               << "[Group10member]=";
    }

    void keysAreSixteenCharacters()
    {
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, member);
        QCOMPARE(Groups::nameKey(slot), name);
        QCOMPARE(Groups::memberKey(slot), member);
        // The keys are compared with fixed literals, so these checks make sure the literals
        // themselves are 16 characters wide, for example two blanks after "name" to match the
        // width of "member".
        QCOMPARE(name.size(), 16);
        QCOMPARE(member.size(), 16);
    }

    void missingFileGivesTheDefaultFileAndTwoEmptyGroups()
    {
        Groups groups(folder->path(), *directory);
        // One emission is expected, from the load itself.
        QSignalSpy mainList(&groups, &Groups::mainListChanged);
        // The load succeeds without a file and writes the default file, which is checked byte for
        // byte below.
        QVERIFY(groups.loadGroups());
        QCOMPARE(TestFiles::bytes(path()), kDefaultFile);
        QCOMPARE(Groups::defaultFileBytes(), kDefaultFile);

        const QStringList expected{pad("CLINICAL", 0), pad("BUSINESS", 1)};
        QCOMPARE(groups.groupNames(), expected);
        QCOMPARE(groups.mainList(), expected);
        QCOMPARE(mainList.count(), 1);
        QCOMPARE(Groups::nameOf(groups.groupNames().at(1)), QStringLiteral("BUSINESS"));
        // The entry for BUSINESS carries slot 1, so slotOf returns 1 and nameOf drops the padding.
        QCOMPARE(Groups::slotOf(groups.groupNames().at(1)), 1);
        for (int i = 0; i < Groups::SlotCount; ++i) {
            // Only slots 0 and 1 are marked used, because the other eight name lines are empty.
            QCOMPARE(groups.usedSlots()[i], i < 2);
            QVERIFY(groups.members(i).isEmpty());
        }
        // The first group is selected; every known user is available.
        QCOMPARE(groups.selectedGroup(), 0);
        QCOMPARE(groups.currentSlot(), 0);
        // With no members in the selected group, the available users are the directory names in
        // the order setKnownUsers received them.
        QCOMPARE(groups.availableUsers(), QStringList({"BOB", "ANN", "JOANN"}));
    }

    void load_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("members");

        // Members are looked up in the directory by identity without regard to case, so
        // "[pc1\\bob]" comes back as BOB, and file order is kept.
        QTest::newRow("members resolved through the directory, any case")
            << groupFile({"CLINICAL"},
                         "[Group01member]=[PC2\\ANN]\r\n[Group01member]=[pc1\\bob]\r\n")
            << QStringList{pad("CLINICAL", 0)} << 0 << QStringList{"ANN", "BOB"};
        // An identity the directory lacks, "[---]" and an empty value each give the entry "not
        // found", one per line.
        QTest::newRow("unknown member and an empty key are not found")
            << groupFile(
                   {"A"},
                   "[Group01member]=[PC9\\GONE]\r\n[Group01member]=[---]\r\n[Group01member]=\r\n")
            << QStringList{pad("A", 0)} << 0 << QStringList{"not found", "not found", "not found"};
        // The key "[Group10member]" belongs to slot 9; a load keeps names as written, and only a
        // save upper-cases them.
        QTest::newRow("slot 10 is digit 9, names keep their case")
            << groupFile({"", "", "", "", "", "", "", "", "", "Front desk"},
                         "[Group10member]=[PC3\\JOANN]\r\n")
            << QStringList{pad("Front desk", 9)} << 9 << QStringList{"JOANN"};
        QTest::newRow("a comma cuts a name")
            << groupFile({"SMITH, JONES"}) << QStringList{pad("SMITH", 0)} << 0 << QStringList();
        // The quote opens no quoted field that would run into the next line, so slot 1's name C
        // and its member are still read.
        QTest::newRow("a quote typed into a name swallows no later line")
            << groupFile({"A,\"B", "C"}, "[Group02member]=[PC1\\BOB]\r\n")
            << QStringList{pad("A", 0), pad("C", 1)} << 1 << QStringList{"BOB"};
        // Lines are taken in file order, so THIRD is listed before FIRST; the lower-case key and
        // the 15-character key are skipped, which leaves FIRST as slot 0's first valid name, and
        // the cut-off last line is ignored.
        QTest::newRow("file order, LF ends, junk skipped")
            << QByteArray(
                   "junk\n[Group03name  ]=THIRD\n[group01name  ]=LOWER KEY\n[Group01name ]=SHORT\n"
                   "[Group03member]=[PC1\\BOB]\n[Group01name  ]=FIRST\n[Group1")
            << QStringList{pad("THIRD", 2), pad("FIRST", 0)} << 2 << QStringList{"BOB"};
        QTest::newRow("a second name line for a slot is skipped")
            << QByteArray("[Group01name  ]=ONE\r\n[Group01name  ]=AGAIN\r\n")
            << QStringList{pad("ONE", 0)} << 0 << QStringList();
        // An existing empty file gives no groups and, unlike a missing file, is not replaced by
        // the default file.
        QTest::newRow("empty file") << QByteArray() << QStringList() << 0 << QStringList();
    }

    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, list);
        QFETCH(int, slot);
        QFETCH(QStringList, members);
        TestFiles::put(path(), file);
        Groups groups(folder->path(), *directory);
        // The load must clear members set before it, even for a slot the file never mentions.
        groups.setMembers(5, QStringList{"STALE"});
        QVERIFY(groups.loadGroups());
        QCOMPARE(groups.groupNames(), list);
        QCOMPARE(groups.mainList(), list);
        QCOMPARE(groups.members(slot), members);
        QVERIFY(groups.members(5).isEmpty());
        // The slot of every listed entry must be marked used.
        for (const QString &entry : list)
            QVERIFY(groups.usedSlots()[Groups::slotOf(entry)]);
        // Loading never rewrites an existing file: the bytes stay the same for every row.
        QCOMPARE(TestFiles::bytes(path()), file);
    }

    void saveWritesUpperCaseNamesAndIdentities()
    {
        TestFiles::put(path(),
                       groupFile({"CLINICAL", "BUSINESS"},
                                 "[Group01member]=[PC1\\BOB]\r\n[Group01member]=[PC9\\GONE]\r\n"));
        Groups groups(folder->path(), *directory);
        QVERIFY(groups.loadGroups());
        // The new group takes the first free slot, 2; its name is upper-cased when the file is
        // written.
        QVERIFY(groups.newGroup(QStringLiteral("Front Desk")));
        // "Ann" is matched to ANN's identity without regard to case, "all" is written as "[ALL]",
        // and the GONE member loaded as "not found" is written as "[---]".
        groups.setMembers(2, QStringList{"Ann", "all"});
        QVERIFY(groups.saveGroups());
        QCOMPARE(TestFiles::bytes(path()),
                 groupFile({"CLINICAL", "BUSINESS", "FRONT DESK"}, "[Group01member]=[PC1\\BOB]\r\n"
                                                                   "[Group01member]=[---]\r\n"
                                                                   "[Group03member]=[PC2\\ANN]\r\n"
                                                                   "[Group03member]=[ALL]\r\n"));

        // Read back: the lost member stays "not found", the rest are directory names.
        QVERIFY(groups.loadGroups());
        QCOMPARE(groups.groupNames().at(2), pad("FRONT DESK", 2));
        // "[---]" and "[ALL]" are not directory identities, so both read back as "not found".
        QCOMPARE(groups.members(0), QStringList({"BOB", "not found"}));
        QCOMPARE(groups.members(2), QStringList({"ANN", "not found"}));
    }

    void membersOfAnUnusedSlotAreNotSaved()
    {
        // Slot 1 has a member but no name line.
        TestFiles::put(path(), groupFile({"A"}, "[Group02member]=[PC1\\BOB]\r\n"));
        Groups groups(folder->path(), *directory);
        QVERIFY(groups.loadGroups());
        QCOMPARE(groups.members(1), QStringList({"BOB"}));
        QVERIFY(groups.saveGroups());
        // The save drops slot 1's members because the slot is unused.
        QCOMPARE(TestFiles::bytes(path()), groupFile({"A"}));
    }

    void memberIdentitiesForSending()
    {
        Groups groups(folder->path(), *directory);
        groups.setMembers(4, QStringList{"Joann", "not found", "ALL"});
        // "Joann" resolves without regard to case; "not found" becomes "[---]" and "ALL" becomes
        // "[ALL]".
        QCOMPARE(groups.memberIdentities(4), QStringList({"[PC3\\JOANN]", "[---]", "[ALL]"}));
        // Slot 10 is past the last slot and yields an empty list.
        QVERIFY(groups.memberIdentities(10).isEmpty());
    }

    void newGroupUpToTen()
    {
        Groups groups(folder->path(), *directory);
        QVERIFY(groups.loadGroups());
        // An empty name is refused, and the list keeps its two default groups.
        QVERIFY(!groups.newGroup(QString()));
        QCOMPARE(groups.groupNames().size(), 2);
        for (int i = 2; i < 10; ++i) {
            // Free slots are handed out lowest first, 2 through 9.
            QCOMPARE(groups.freeSlot(), i);
            QVERIFY(groups.newGroup(QStringLiteral("g%1").arg(i)));
        }
        QCOMPARE(groups.groupNames().last(), pad("g9", 9));
        // With all ten slots used, freeSlot returns -1 and newGroup fails without changing the
        // list.
        QCOMPARE(groups.freeSlot(), -1);
        const QStringList before = groups.groupNames();
        QVERIFY(!groups.newGroup(QStringLiteral("eleventh")));
        QCOMPARE(groups.groupNames(), before);

        // A deleted group's slot is the next one taken.
        groups.selectGroup(3);
        // The argument is the main window's user list, which matters only when the last group
        // goes; row 3 here holds slot 3.
        QVERIFY(groups.deleteGroup({}));
        QCOMPARE(groups.freeSlot(), 3);
        QVERIFY(groups.newGroup(QStringLiteral("again")));
        // The new group goes to the end of the list even though its slot, 3, is lower than the
        // slots of the groups before it.
        QCOMPARE(groups.groupNames().last(), pad("again", 3));
    }

    void changeNameKeepsThePositionAndSlot()
    {
        TestFiles::put(path(), groupFile({"A", "B", "C"}));
        Groups groups(folder->path(), *directory);
        QVERIFY(groups.loadGroups());
        groups.selectGroup(1);
        QVERIFY(!groups.changeName(QString()));
        QVERIFY(groups.changeName(QStringLiteral("Billing")));
        // The new name is upper-cased and keeps row 1 and slot 1.
        QCOMPARE(groups.groupNames(), QStringList({pad("A", 0), pad("BILLING", 1), pad("C", 2)}));
        // The main window's list changes only through a load.
        QCOMPARE(groups.mainList().at(1), pad("B", 1));
        groups.selectGroup(-1);
        // With no row selected, there is nothing to rename.
        QVERIFY(!groups.changeName(QStringLiteral("X")));
    }

    void deleteSelectsTheRowBefore()
    {
        TestFiles::put(path(), groupFile({"A", "B", "C"}, "[Group02member]=[PC1\\BOB]\r\n"));
        Groups groups(folder->path(), *directory);
        QVERIFY(groups.loadGroups());

        groups.selectGroup(1);
        // Deleting row 1 frees slot 1 and its member BOB, and selects the row before it.
        QVERIFY(groups.deleteGroup({}));
        QCOMPARE(groups.groupNames(), QStringList({pad("A", 0), pad("C", 2)}));
        QVERIFY(!groups.usedSlots()[1]);
        QVERIFY(groups.members(1).isEmpty());
        QCOMPARE(groups.selectedGroup(), 0);
        QCOMPARE(groups.currentSlot(), 0);

        // Deleting the first group leaves none selected, and nothing more to delete.
        QVERIFY(groups.deleteGroup({}));
        QCOMPARE(groups.selectedGroup(), -1);
        QVERIFY(!groups.deleteGroup({}));

        // The last group gone: the main window's user list is offered.
        groups.selectGroup(0);
        // The list passed in becomes the available users as given, with its case unchanged; with
        // no group left, addMember has nothing to add to.
        QVERIFY(groups.deleteGroup({"Bob", "Ann"}));
        QVERIFY(groups.groupNames().isEmpty());
        QCOMPARE(groups.availableUsers(), QStringList({"Bob", "Ann"}));
        QVERIFY(!groups.addMember(0));
    }

    void movingMembers()
    {
        TestFiles::put(
            path(),
            groupFile({"A", "B"}, "[Group01member]=[pc2\\ann]\r\n[Group01member]=[PC9\\GONE]\r\n"));
        // "low case" appears as "LOW CASE" among the available users, so available names are
        // upper-cased.
        directory->setKnownUsers(directory->knownUsers() +
                                 QStringList{QStringLiteral("[PC4\\LOW]=low case")});
        Groups groups(folder->path(), *directory);
        // ann, a member written in lower case, is left out of the available users; the lost member
        // has no directory entry to leave out.
        QVERIFY(groups.loadGroups());
        // Members are left out of the available users, whatever their case.
        QCOMPARE(groups.availableUsers(), QStringList({"BOB", "JOANN", "LOW CASE"}));

        // The argument is a row of the available list: row 1 is JOANN, who is appended to the
        // current group's members.
        QVERIFY(groups.addMember(1));
        QCOMPARE(groups.members(0), QStringList({"ANN", "not found", "JOANN"}));
        QCOMPARE(groups.availableUsers(), QStringList({"BOB", "LOW CASE"}));
        // Row 5 is past the two remaining available users.
        QVERIFY(!groups.addMember(5));

        // Removing row 1 drops "not found" from the members without offering it as an available
        // user.
        QVERIFY(groups.removeMember(1)); // "not found" is not offered again
        QCOMPARE(groups.availableUsers(), QStringList({"BOB", "LOW CASE"}));
        QVERIFY(groups.removeMember(0));
        QCOMPARE(groups.members(0), QStringList({"JOANN"}));
        // A removed member goes back to the end of the available list.
        QCOMPARE(groups.availableUsers(), QStringList({"BOB", "LOW CASE", "ANN"}));
        // Row 3 is past the single remaining member.
        QVERIFY(!groups.removeMember(3));

        // Another group shows its own members and available users.
        groups.selectGroup(1);
        QCOMPARE(groups.currentSlot(), 1);
        // Group B has no members, so every directory name is available, in directory order.
        QCOMPARE(groups.availableUsers(), QStringList({"BOB", "ANN", "JOANN", "LOW CASE"}));
    }

    void unreadableFileKeepsTheGroups()
    {
        Groups groups(folder->path(), *directory);
        QVERIFY(groups.loadGroups());
        QVERIFY(QFile::remove(path()));
        // A directory in the file's place makes opening the file fail.
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("groups.txt")));
        // The failed load leaves the two groups from the first load in place.
        QVERIFY(!groups.loadGroups());
        QCOMPARE(groups.groupNames().size(), 2);
        // The save fails too, and the directory stays as it was.
        QVERIFY(!groups.saveGroups());
        QVERIFY(QFileInfo(path()).isDir());
    }
};

QTEST_APPLESS_MAIN(TestGroups)
#include "test_groups.moc"
