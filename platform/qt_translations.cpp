#include "qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

QString QtTranslations::folder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtTranslations::install(QCoreApplication *application, const QString &folder, std::FILE *errors)
{
    // The program speaks Japanese whatever the desktop's language. qt_ja is the catalogue
    // that brings in qtbase_ja and the other modules' files beside it.
    auto *translator = new QTranslator(application);
    const QString name = QStringLiteral("qt_ja");
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    if (errors) {
        const QString line = QStringLiteral("amberlin: %1: cannot be loaded; Qt's own buttons and "
                                            "menus stay in English\n")
                                 .arg(QDir::toNativeSeparators(QDir(folder).filePath(name + QStringLiteral(".qm"))));
        std::fputs(line.toLocal8Bit().constData(), errors);
        std::fflush(errors);
    }
    return false;
}
