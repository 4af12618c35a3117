#pragma once
// A test of the simulated office: every test function runs in an office of its own, with
// the scripted peer already on the LAN, and the copy at the test's own desk (`alice`, made
// by the test) gone after it. Outside a workstation of the office each function is skipped.
#include "localcopy.h"
#include "office.h"

#include <QObject>

#include <memory>

class OfficeTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<Office> office;
    OfficePeer *peer = nullptr;
    std::unique_ptr<LocalCopy> alice;

private Q_SLOTS:
    // Qt Test runs these around the derived class's test functions.
    void initTestCase();
    void init();
    void cleanup();
};
