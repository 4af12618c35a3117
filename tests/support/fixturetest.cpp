/*
 * Builds each test function's fixture before it and drops it after.
 */
#include "fixturetest.h"

namespace TestSupport
{
void FixtureTestBase::init()
{
    makeFixture();
}

void FixtureTestBase::cleanup()
{
    dropFixture();
}
} // namespace TestSupport
