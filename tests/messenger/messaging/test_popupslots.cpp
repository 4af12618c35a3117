// The message-window slots: which slot a new message gets, freeing, the free count and
// what the tray and menus are told, closing everything at once, a window letting its slot go,
// and the recall window filled from the history.
#include "messenger/messaging/popupslots.h"
#include "messenger/records/history.h"

#include <QSignalSpy>
#include <QTest>

class TestPopupSlots : public QObject
{
    Q_OBJECT

private:
    // A fixed time. Its slot records begin with "240307140509".
    QDateTime now_{QDate(2024, 3, 7), QTime(14, 5, 9)};
    Clock clock()
    {
        // The lambda reads now_ each time it is called, so moving now_ forward changes the records
        // made afterwards.
        return [this] { return now_; };
    }

    // The two lists must always agree, and `popups` keeps ten entries.
    static void checkConsistent(const PopupSlots &slots)
    {
        QCOMPARE(slots.popups().size(), 10);
        QCOMPARE(slots.wins().size(), 10);
        // popups holds "-" for each free slot. wins holds "-" for each busy slot and the slot's
        // number otherwise. So the free count from popups equals 10 minus the busy count from
        // wins: with two slots busy, popups has 8 dashes, wins has 2, and the text is "8".
        const int freeInPopups = int(slots.popups().count(QStringLiteral("-")));
        const int freeInWins = 10 - int(slots.wins().count(QStringLiteral("-")));
        QCOMPARE(freeInPopups, freeInWins);
        QCOMPARE(slots.freeCountText(), QString::number(freeInPopups));
    }

private Q_SLOTS:
    void initialState()
    {
        PopupSlots slots(clock());
        // In a new object every record is "-", every wins entry is its own number, and all ten
        // slots are free.
        QCOMPARE(slots.popups(), QStringList(10, QStringLiteral("-")));
        QCOMPARE(slots.wins(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        QCOMPARE(slots.freeCountText(), QStringLiteral("10"));
        // States run from 0 through RecallWindow inclusive, and each one holds its own index.
        for (int i = 0; i <= PopupSlots::RecallWindow; ++i)
            QCOMPARE(slots.state(i).slot, i);
    }

    void lowestFreeSlotFirstWithRecord()
    {
        PopupSlots slots(clock());
        // The lowest free slot, 0, comes first.
        QCOMPARE(slots.choose(), 0);
        // 61 seconds later is 14:06:10, so the second record differs in both minute and second.
        now_ = now_.addSecs(61);
        QCOMPARE(slots.choose(), 1);
        // New records are added at the end and the list stays at ten, so two choices leave them at
        // indexes 8 and 9.
        QCOMPARE(slots.popups().at(8), QStringLiteral("240307140509popup0"));
        QCOMPARE(slots.popups().at(9), QStringLiteral("240307140610popup1"));
        QCOMPARE(slots.wins().mid(0, 3), (QStringList{"-", "-", "2"}));
        // Two slots are taken, so eight remain.
        QCOMPARE(slots.freeCountText(), QStringLiteral("8"));
        checkConsistent(slots);
    }

    void freedMiddleSlotIsReused()
    {
        PopupSlots slots(clock());
        slots.choose();
        slots.choose();
        slots.choose();
        // Frees the middle slot of three busy ones.
        slots.free(1);
        QVERIFY(!slots.isBusy(1));
        QCOMPARE(slots.freeCountText(), QStringLiteral("8"));
        checkConsistent(slots);
        // The freed slot 1 is chosen before the never-used slot 3.
        QCOMPARE(slots.choose(), 1);
        QCOMPARE(slots.choose(), 3);
        checkConsistent(slots);
    }

    void allBusyReusesOldestWindow()
    {
        PopupSlots slots(clock());
        for (int i = 0; i < 10; ++i)
            QCOMPARE(slots.choose(), i);
        QCOMPARE(slots.freeCountText(), QStringLiteral("0"));
        // Window 3 was closed and re-filled, so it is now the newest; 0 stays the oldest.
        slots.free(3);
        // After freeing, slot 3 is the only free slot.
        QCOMPARE(slots.choose(), 3);
        // With none free, the oldest record, slot 0's, is reused, then slot 1's.
        QCOMPARE(slots.choose(), 0);
        QCOMPARE(slots.choose(), 1);
        // The ten records now belong to slots 2, 4, 5, 6, 7, 8, 9, 3, 0 and 1, so the oldest ends
        // in "2" and the newest in "1".
        QCOMPARE(slots.popups().first().right(1), QStringLiteral("2"));
        QCOMPARE(slots.popups().last().right(1), QStringLiteral("1"));
        checkConsistent(slots);
        // Freeing a reused window works as usual.
        slots.free(0);
        QCOMPARE(slots.freeCountText(), QStringLiteral("1"));
        // A reused slot that is freed is the lowest free slot again.
        QCOMPARE(slots.choose(), 0);
        checkConsistent(slots);
    }

    void closingLastWindowGivesTenAndIdle()
    {
        PopupSlots slots(clock());
        slots.choose();
        // freeCountChanged carries the count as an int; closeAllEnabledChanged carries a bool.
        QSignalSpy count(&slots, &PopupSlots::freeCountChanged);
        QSignalSpy closeAll(&slots, &PopupSlots::closeAllEnabledChanged);
        slots.free(0);
        QCOMPARE(slots.freeCountText(), QStringLiteral("10"));
        QCOMPARE(count.last().at(0).toInt(), 10);
        // With no window open, close-all is turned off.
        QCOMPARE(closeAll.last().at(0).toBool(), false);

        slots.choose();
        QCOMPARE(count.last().at(0).toInt(), 9);
        // Opening one window gives 9 free and turns close-all back on.
        QCOMPARE(closeAll.last().at(0).toBool(), true);
    }

    void doubleFreeIsIgnored()
    {
        PopupSlots slots(clock());
        slots.choose();
        slots.choose();
        slots.free(0);
        const QStringList popups = slots.popups();
        // A second free of slot 0, a free of a slot never used, and indexes outside 0..9 all leave
        // the records and count unchanged.
        slots.free(0);
        slots.free(5);  // never used
        slots.free(-1); // not a slot
        slots.free(10);
        QCOMPARE(slots.popups(), popups);
        QCOMPARE(slots.freeCountText(), QStringLiteral("9"));
        checkConsistent(slots);
        // The other busy slot stays busy.
        QVERIFY(slots.isBusy(1));
    }

    void dismissAllResetsAndEmptiesWindows_data()
    {
        QTest::addColumn<int>("open");
        QTest::newRow("nothing open") << 0;
        QTest::newRow("some open") << 3;
        // Twelve choices fill all ten slots and reuse two of them.
        QTest::newRow("all open and reused") << 12;
    }

    void dismissAllResetsAndEmptiesWindows()
    {
        QFETCH(int, open);
        PopupSlots slots(clock());
        for (int i = 0; i < open; ++i)
            slots.choose();
        // Every state, the recall window included, is filled, so the checks show exactly what
        // dismissAll clears.
        for (int i = 0; i <= PopupSlots::RecallWindow; ++i) {
            PopupState &window = slots.state(i);
            window.message = QStringLiteral("Anna> hi");
            window.response = QStringLiteral("[PC1\\ANNA]");
            window.broadcast = QStringLiteral("To All");
            window.caption = QStringLiteral("From Anna");
        }
        QSignalSpy dismissed(&slots, &PopupSlots::allDismissed);
        QSignalSpy count(&slots, &PopupSlots::freeCountChanged);
        QSignalSpy closeAll(&slots, &PopupSlots::closeAllEnabledChanged);

        slots.dismissAll();

        // allDismissed is emitted exactly once, even when nothing was open.
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(slots.popups(), QStringList(10, QStringLiteral("-")));
        QCOMPARE(slots.wins(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
        QCOMPARE(slots.freeCountText(), QStringLiteral("10"));
        QCOMPARE(count.last().at(0).toInt(), 10);
        QCOMPARE(closeAll.last().at(0).toBool(), false);
        for (int i = 0; i < 10; ++i) {
            QVERIFY(slots.state(i).message.isEmpty());
            QVERIFY(slots.state(i).response.isEmpty());
            QVERIFY(slots.state(i).broadcast.isEmpty());
            // dismissAll clears the message, response and marker of slots 0..9, but each keeps its
            // caption.
            QCOMPARE(slots.state(i).caption, QStringLiteral("From Anna"));
        }
        // The recall window is hidden but keeps its text.
        QCOMPARE(slots.state(PopupSlots::RecallWindow).message, QStringLiteral("Anna> hi"));
        // After dismissal, slot choice starts again from 0.
        QCOMPARE(slots.choose(), 0);
    }

    // Sending, forwarding or closing frees the slot and empties the conversation; only
    // closing keeps "reply to all" for the slot's next message and drops the reply target.
    void releaseFreesAndEmpties_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("replyToAllAfter");
        QTest::addColumn<QString>("responseAfter");
        QTest::newRow("answered") << int(PopupSlots::Release::Answered) << false
                                  << QStringLiteral("[PC\\BOB]");
        QTest::newRow("closed") << int(PopupSlots::Release::Closed) << true << QString();
    }
    void releaseFreesAndEmpties()
    {
        QFETCH(int, how);
        QFETCH(bool, replyToAllAfter);
        QFETCH(QString, responseAfter);
        PopupSlots slots(clock());
        QCOMPARE(slots.choose(), 0);
        QCOMPARE(slots.choose(), 1);
        PopupState &window = slots.state(1);
        window.message = QStringLiteral("BOB> hi");
        // sentToAll is the marker text that the release must clear.
        window.broadcast = PopupSlots::sentToAll;
        window.replyToAll = true;
        window.response = QStringLiteral("[PC\\BOB]");
        QSignalSpy count(&slots, &PopupSlots::freeCountChanged);

        // The data column holds the Release value as an int, converted back here.
        slots.release(1, PopupSlots::Release(how));
        QVERIFY(!slots.isBusy(1));
        QVERIFY(slots.isBusy(0));
        // Only slot 0 is left busy, so exactly one change is signalled, with 9 free.
        QCOMPARE(count.count(), 1);
        QCOMPARE(count.at(0).at(0).toInt(), 9);
        QCOMPARE(window.message, QString());
        QCOMPARE(window.broadcast, QString());
        QCOMPARE(window.replyToAll, replyToAllAfter);
        QCOMPARE(window.response, responseAfter);
        checkConsistent(slots);

        // The recall window is no slot: its message stays for the recall actions.
        PopupState &recall = slots.state(PopupSlots::RecallWindow);
        recall.message = QStringLiteral("ME> sent");
        // Releasing the recall window changes no slot record and no count.
        slots.release(PopupSlots::RecallWindow, PopupSlots::Release(how));
        QCOMPARE(recall.message, QStringLiteral("ME> sent"));
        QVERIFY(slots.isBusy(0));
        checkConsistent(slots);
    }

    void recallWindowFilledFromHistoryRow_data()
    {
        QTest::addColumn<QString>("addressee");
        QTest::addColumn<bool>("replyToAll");
        QTest::addColumn<QString>("broadcast");
        QTest::newRow("to me") << QStringLiteral("[PC\\ME]") << false << QString();
        QTest::newRow("to everybody, reply to all on")
            << QStringLiteral("[ALL]") << true << QStringLiteral("(Sent to ALL)");
    }
    void recallWindowFilledFromHistoryRow()
    {
        QFETCH(QString, addressee);
        QFETCH(bool, replyToAll);
        QFETCH(QString, broadcast);
        PopupSlots slots(clock());
        HistoryRow row;
        row[HistoryRow::Kind] = HistoryRow::From;
        row[HistoryRow::User] = QStringLiteral("Bob");
        row[HistoryRow::MessageHead] = QStringLiteral("BOB>");
        row[HistoryRow::MessageMain] = QStringLiteral("Room ready");
        row[HistoryRow::Addressee] = addressee;
        row[HistoryRow::Reply] = QStringLiteral("On my way");
        row[HistoryRow::Caption] = QStringLiteral("Bob Msg 02:05 pm");

        // The recall window is filled from the row; "reply to all" comes from the argument, not
        // from the row.
        slots.fillRecall(row, replyToAll);
        const PopupState &recall = slots.state(PopupSlots::RecallWindow);
        QCOMPARE(recall.slot, PopupSlots::RecallWindow);
        QCOMPARE(recall.senderName, QStringLiteral("Bob"));
        // The message is the head and main joined by one space.
        QCOMPARE(recall.message, QStringLiteral("BOB> Room ready"));
        // The earlier reply goes into temp, where the answer is typed.
        QCOMPARE(recall.temp, QStringLiteral("On my way"));
        QCOMPARE(recall.caption, QStringLiteral("Bob Msg 02:05 pm"));
        // Only the addressee [ALL] brings the "(Sent to ALL)" marker.
        QCOMPARE(recall.broadcast, broadcast);
        QCOMPARE(recall.replyToAll, replyToAll);
        // No slot is taken by the recall window.
        QCOMPARE(slots.freeCountText(), QStringLiteral("10"));
    }
};

QTEST_APPLESS_MAIN(TestPopupSlots)
#include "test_popupslots.moc"
