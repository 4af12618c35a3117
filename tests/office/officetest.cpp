/*
 * Gives each test function a fresh office with its peer, skipping when off a workstation; cleanup
 * drops alice first, then the office.
 */
#include "officetest.h"

#include <QStandardPaths>
#include <QTest>

void OfficeTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void OfficeTest::init()
{
    QString why;
    if (!Office::onWorkstation(&why))
        QSKIP(qPrintable(why));
    office = std::make_unique<Office>();
    peer = office->startPeer(&why);
    QVERIFY2(peer, qPrintable(why));
}

void OfficeTest::cleanup()
{
    alice.reset();
    office.reset();
    peer = nullptr;
}
