#pragma once
// The language of the screen. Every program loads, before it shows or prints anything, its
// catalogue (embedded in the program as :/i18n/vtmessenger_LANG.qm, one catalogue for all
// three programs) and Qt's own (qtbase_LANG.qm from Qt's translations folder, for the
// standard buttons and the command-line help), for the desktop's language as QLocale::system()
// reads it (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG). There is no setting: a desk in Lyon
// reads French because its desktop is French.
//
// Only what a person reads on screen is translated. What goes on the wire or into a file
// (datagrams and their markers, the activity log, hist.dat, buttons.txt, the settings files,
// the configuration transfer) stays in the one language the other copies read: see
// docs/TRANSLATIONS.md.
#include <QLocale>
#include <QString>

class Translations final
{
public:
    Translations() = delete;

    // Installs the catalogues for `locale` into the running application object (which must
    // exist) and returns the language of the program's catalogue that was loaded, empty when
    // none was (English, the source language, or a language not shipped). Installing again
    // replaces what an earlier call installed.
    static QString install(const QLocale &locale = QLocale::system());

    // The languages shipped besides English ("de", "fr" ...), from the embedded catalogues.
    static QStringList shipped();
};
