#pragma once

#include "language.h"

#include <QString>

#include <cstdio>

class QCoreApplication;

// The program's texts and Qt's own in the chosen language. The program is written in
// Japanese and carries its English translation inside itself (:/i18n/amberlin_en.qm); Qt's
// own texts (the buttons of its dialogs, a text box's context menu, the file and print
// dialogs, the command line's parser) come from Qt's translations, Debian's
// qt6-translations-l10n, which the program depends on.
class QtTranslations
{
public:
    // Qt's translations folder (/usr/share/qt6/translations on Debian).
    static QString folder();

    // Installs the translations for language on the application: Qt's from folder and, for
    // English, the program's own. When Qt's cannot be loaded, its texts stay in English and
    // one line on the error stream says so.
    static bool install(QCoreApplication *application, Language language,
                        const QString &folder = QtTranslations::folder(), std::FILE *errors = stderr);
};
