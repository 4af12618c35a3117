// Compiled into each test program that runs in other languages (vt_in_languages): before the
// first test function, VT_TEST_LANGUAGE=de loads the German catalogue and Qt's, as
// Translations::install does for a program on a German desktop. A language without a
// catalogue ends the run: a test that meant to run translated must not pass in English.
#include "tests/support/testlanguage.h"
#include "common/translations.h"

#include <QCoreApplication>
#include <QLocale>

namespace
{
void installTestLanguage()
{
    const QString language = TestLanguage::current();
    if (language == QLatin1String("en"))
        return;
    if (Translations::install(QLocale(language)) != language)
        qFatal("VT_TEST_LANGUAGE=%s: no catalogue of that language", qPrintable(language));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installTestLanguage)
