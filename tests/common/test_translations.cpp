// The catalogues the programs carry: every shipped language is embedded and loads, its texts
// replace the English ones, Qt's own catalogue comes along, and loading another language (or
// English) replaces what was loaded instead of adding to it.
#include "common/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTest>

namespace
{
QString versionHelp()
{
    return QCoreApplication::translate("CommandLine", "Displays version information and ends.");
}
} // namespace

class TestTranslations final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Translations::install(QLocale(QLocale::English)); }

    void everyLanguageIsShipped()
    {
        QStringList shipped = Translations::shipped();
        shipped.sort();
        QCOMPARE(shipped, (QStringList{"de", "es", "fr", "it", "pl"}));
    }

    void aLanguageReplacesTheEnglishTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("de") << "de_DE"
                            << "de"
                            << "Zeigt die Versionsinformation an und endet.";
        QTest::newRow("de_AT") << "de_AT"
                               << "de"
                               << "Zeigt die Versionsinformation an und endet.";
        QTest::newRow("es") << "es_ES"
                            << "es"
                            << "Muestra la información de versión y termina.";
        QTest::newRow("fr_CA") << "fr_CA"
                               << "fr"
                               << "Affiche les informations de version et termine.";
        QTest::newRow("it") << "it_IT"
                            << "it"
                            << "Mostra le informazioni sulla versione e termina.";
        QTest::newRow("pl") << "pl_PL"
                            << "pl"
                            << "Wyświetla informacje o wersji i kończy działanie.";
    }
    void aLanguageReplacesTheEnglishTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, text);
        QCOMPARE(Translations::install(QLocale(locale)), language);
        QCOMPARE(versionHelp(), text);
        // Qt's own texts (the usage line of the help) come from Qt's catalogue of that language.
        const char *const usage = "Usage: %1";
        QVERIFY2(QCommandLineParser::tr(usage) != QLatin1String(usage),
                 "Qt's catalogue of this language is not loaded");
    }

    // English, and a language the programs ship no catalogue for, show the programs' source
    // texts: nothing of a language loaded before stays behind. Qt's texts follow Qt's own
    // catalogues (Japanese has one, Swahili none).
    void anotherLanguageReplacesTheLoadedOne_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("qtTranslated");
        QTest::newRow("English") << "en_US" << false;
        QTest::newRow("C") << "C" << false;
        QTest::newRow("Swahili, no catalogue") << "sw_KE" << false;
        QTest::newRow("Japanese, Qt's only") << "ja_JP" << true;
    }
    void anotherLanguageReplacesTheLoadedOne()
    {
        QFETCH(QString, locale);
        QFETCH(bool, qtTranslated);
        QCOMPARE(Translations::install(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
        QCOMPARE(Translations::install(QLocale(locale)), QString());
        QCOMPARE(versionHelp(), QStringLiteral("Displays version information and ends."));
        const QString usage = QCommandLineParser::tr("Usage: %1");
        QVERIFY2(usage != QLatin1String("Aufruf: %1"), "Qt's German catalogue stayed behind");
        QCOMPARE(usage != QLatin1String("Usage: %1"), qtTranslated);
    }

    // French after German: the French texts, not the German ones installed before them.
    void aSecondLanguageWins()
    {
        QCOMPARE(Translations::install(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
        QCOMPARE(Translations::install(QLocale(QStringLiteral("fr_FR"))), QStringLiteral("fr"));
        QCOMPARE(versionHelp(), QStringLiteral("Affiche les informations de version et termine."));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
