/*
 * Checks how a log file's name becomes the date, time and display columns of the viewer's list,
 * and whether the name marks the current log. A name made of log, twelve digits read as
 * yyMMddhhmmss and .txt, upper-case included, gives a date such as Jun 12, 08 (Thu) and a 12-hour
 * time. The current log gets fixed texts. Any other name, an impossible date included, is listed
 * under itself with an empty time.
 */
#include "logviewer/logname.h"

#include <QTest>

class TestLogName : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void columns_data();
    void columns();
};

void TestLogName::columns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("current");

    // 080612 103015 is 12 June 2008, 10:30; the seconds are not shown.
    QTest::newRow("archive") << "log080612103015.txt"
                             << "Jun 12, 08 (Thu)"
                             << "10:30 am"
                             << "Jun 12, 08 (Thu) 10:30 am" << false;
    // Hour 15 gives 03 pm, with the leading zero kept.
    QTest::newRow("afternoon") << "log251208150459.txt"
                               << "Dec 08, 25 (Mon)"
                               << "03:04 pm"
                               << "Dec 08, 25 (Mon) 03:04 pm" << false;
    // Hour 12 stays 12 and counts as pm.
    QTest::newRow("noon") << "log250101120000.txt"
                          << "Jan 01, 25 (Wed)"
                          << "12:00 pm"
                          << "Jan 01, 25 (Wed) 12:00 pm" << false;
    // Hour 00 gives 12 am, and 29 February passes because 2024 is a leap year.
    QTest::newRow("after midnight") << "log240229000501.txt"
                                    << "Feb 29, 24 (Thu)"
                                    << "12:05 am"
                                    << "Feb 29, 24 (Thu) 12:05 am" << false;
    // The weekday shows that year 99 is read as 2099: 31 December falls on a Thursday in 2099 but
    // on a Friday in 1999.
    QTest::newRow("upper-case name") << "LOG991231235959.TXT"
                                     << "Dec 31, 99 (Thu)"
                                     << "11:59 pm"
                                     << "Dec 31, 99 (Thu) 11:59 pm" << false;
    // Text after the digits leaves the name unparsed, so the name itself fills the date and
    // display columns.
    QTest::newRow("copy of an archive") << "log080612103015 (2).txt"
                                        << "log080612103015 (2).txt"
                                        << ""
                                        << "log080612103015 (2).txt" << false;
    // Only the current log has isCurrent true and an 11-hyphen time, and its display is the date
    // column alone.
    QTest::newRow("current log") << "logtemp.txt"
                                 << "Current Log"
                                 << "-----------"
                                 << "Current Log" << true;
    QTest::newRow("current log, other case") << "LogTemp.TXT"
                                             << "Current Log"
                                             << "-----------"
                                             << "Current Log" << true;
    // Names that carry no date and time are listed under their own name.
    QTest::newRow("month 13") << "log081312103015.txt"
                              << "log081312103015.txt"
                              << ""
                              << "log081312103015.txt" << false;
    // The date must exist, not only have each field in range.
    QTest::newRow("no 29 February in 2009") << "log090229103015.txt"
                                            << "log090229103015.txt"
                                            << ""
                                            << "log090229103015.txt" << false;
    // Hours run from 00 to 23; 24 is not rolled into the next day.
    QTest::newRow("hour 24") << "log080612243015.txt"
                             << "log080612243015.txt"
                             << ""
                             << "log080612243015.txt" << false;
    QTest::newRow("letters for digits") << "logabcdef123456.txt"
                                        << "logabcdef123456.txt"
                                        << ""
                                        << "logabcdef123456.txt" << false;
    QTest::newRow("short name") << "log0806.txt"
                                << "log0806.txt"
                                << ""
                                << "log0806.txt" << false;
    QTest::newRow("other prefix") << "notes080612103015.txt"
                                  << "notes080612103015.txt"
                                  << ""
                                  << "notes080612103015.txt" << false;
    QTest::newRow("sign in the digits") << "log+80612103015.txt"
                                        << "log+80612103015.txt"
                                        << ""
                                        << "log+80612103015.txt" << false;
    // The current log must be the whole name, not just its end.
    QTest::newRow("not the current log") << "oldlogtemp.txt"
                                         << "oldlogtemp.txt"
                                         << ""
                                         << "oldlogtemp.txt" << false;
}

void TestLogName::columns()
{
    QFETCH(QString, name);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, display);
    QFETCH(bool, current);
    // One name goes through all four functions, so the columns are checked against each other as
    // well.
    QCOMPARE(LogName::dateColumn(name), date);
    QCOMPARE(LogName::timeColumn(name), time);
    QCOMPARE(LogName::displayName(name), display);
    QCOMPARE(LogName::isCurrent(name), current);
}

QTEST_APPLESS_MAIN(TestLogName)
#include "test_logname.moc"
