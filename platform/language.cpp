#include "language.h"

#include <QLocale>

namespace Languages {

Language fromUiLanguages(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        // "en", "en-US", "en_GB.UTF-8": the language is the part before the first separator.
        const QString language = name.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('.'), 0, 0)
                                     .toLower();
        if (language == QLatin1String("ja"))
            return Language::Japanese;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    return Language::Japanese;
}

Language ofSystem()
{
    // Under the C locale Qt lists "C" alone (or "en-US" in some versions); C is this
    // program's own, Japanese.
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return Language::Japanese;
    return fromUiLanguages(system.uiLanguages());
}

std::optional<Language> named(const QString &code)
{
    if (code == QLatin1String("ja"))
        return Language::Japanese;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString code(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

} // namespace Languages
