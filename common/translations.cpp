#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace
{
const QString kFolder = QStringLiteral(":/i18n");
const QString kCatalogue = QStringLiteral("vtmessenger");

// The translators installed last; they belong to the application object and go with it.
QPointer<QTranslator> &installed(int which)
{
    static QPointer<QTranslator> translators[2];
    return translators[which];
}

// Loads `name` for `locale` from `folder` into a translator of the application and installs
// it in place of the one an earlier call installed; the language loaded, or empty.
QString replace(int which, const QLocale &locale, const QString &name, const QString &folder)
{
    if (QTranslator *old = installed(which)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return {};
    }
    QCoreApplication::installTranslator(translator);
    installed(which) = translator;
    return translator->language();
}
} // namespace

QString Translations::install(const QLocale &locale)
{
    if (!QCoreApplication::instance())
        return {};
    replace(1, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return replace(0, locale, kCatalogue, kFolder);
}

QStringList Translations::shipped()
{
    QStringList languages;
    const QString prefix = kCatalogue + QLatin1Char('_');
    const QStringList files = QDir(kFolder).entryList({prefix + QStringLiteral("*.qm")});
    for (const QString &file : files)
        languages << file.mid(prefix.size()).chopped(3);
    return languages;
}
