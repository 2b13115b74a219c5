#include "qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool installFile(QCoreApplication *application, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(application);
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QString QtTranslations::folder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool QtTranslations::install(QCoreApplication *application, Language language,
                             const QString &folder, std::FILE *errors)
{
    // The program's English is built into it, so it is always there; a failure here is a
    // broken build, and the texts stay Japanese.
    if (language == Language::English)
        installFile(application, QStringLiteral("amberlin_en"), QStringLiteral(":/i18n"));

    // qt_xx is the catalogue that brings in qtbase_xx and the other modules' files beside it.
    // Qt's texts are English already; qt_en still gives its plural forms.
    const QString name = QStringLiteral("qt_") + Languages::code(language);
    if (installFile(application, name, folder))
        return true;
    // Without qt_en Qt still speaks English: only its plurals may be off.
    if (errors && language == Language::Japanese) {
        const QString line =
            QCoreApplication::translate("QtTranslations",
                                        "amberlin: %1 を読み込めません。Qt のボタンやメニューは"
                                        "英語のままです\n")
                .arg(QDir::toNativeSeparators(QDir(folder).filePath(name + QStringLiteral(".qm"))));
        std::fputs(line.toLocal8Bit().constData(), errors);
        std::fflush(errors);
    }
    return false;
}
