#pragma once
// The language a test runs in. A test that vt_in_languages (tests/CMakeLists.txt) runs once
// more as NAME_de, NAME_fr ... gets VT_TEST_LANGUAGE set, and the test program then loads that
// language's catalogue (and Qt's) when its application object is made, as a program on a
// desktop in that language does (tests/support/testlanguage.cpp). Without it the test runs in
// English, the source language.
#include <QString>

namespace TestLanguage
{
// "en", or the VT_TEST_LANGUAGE the test runs in ("de", "fr" ...).
inline QString current()
{
    const QString language = qEnvironmentVariable("VT_TEST_LANGUAGE");
    return language.isEmpty() ? QStringLiteral("en") : language;
}
} // namespace TestLanguage
