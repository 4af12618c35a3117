#pragma once
// A test object whose every test function runs on a fixture of its own, made before the
// function and gone after it, so that nothing one case leaves behind (a file, a window, a
// bound port) reaches the next. A test class derives from FixtureTest<Fixture> and reads the
// fixture through `f`; one whose fixture needs arguments builds it in makeFixture().
#include <QObject>

#include <memory>

namespace TestSupport
{
class FixtureTestBase : public QObject
{
    Q_OBJECT

protected:
    virtual void makeFixture() = 0;
    virtual void dropFixture() = 0;

private Q_SLOTS:
    // Qt Test runs these around every test function of the derived class.
    void init();
    void cleanup();
};

template <class Fixture> class FixtureTest : public FixtureTestBase
{
protected:
    std::unique_ptr<Fixture> f;

    void makeFixture() override { f = std::make_unique<Fixture>(); }
    void dropFixture() override { f.reset(); }
};
} // namespace TestSupport
