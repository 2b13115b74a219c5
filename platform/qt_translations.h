#pragma once

#include <QString>

#include <cstdio>

class QCoreApplication;

// Qt's own texts in Japanese: the buttons of its dialogs, a text box's context menu, the file
// dialog. They come from Qt's translations (Debian's qt6-translations-l10n), which the program
// depends on.
class QtTranslations
{
public:
    // Qt's translations folder (/usr/share/qt6/translations on Debian).
    static QString folder();

    // Installs Qt's Japanese translations from folder on the application. When they cannot be
    // loaded, Qt's texts stay in English and one line on the error stream says so.
    static bool install(QCoreApplication *application, const QString &folder = QtTranslations::folder(),
                        std::FILE *errors = stderr);
};
