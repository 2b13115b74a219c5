#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The two languages the program speaks. Japanese is the language its texts are written in;
// English is a translation loaded at start.
enum class Language { Japanese, English };

namespace Languages {

// English where the user's languages (most wanted first, as QLocale::uiLanguages() lists
// them: "en-GB", "ja-JP", "C") name English before Japanese; Japanese otherwise, the C locale
// and a list of neither language included.
Language fromUiLanguages(const QStringList &uiLanguages);

// The desktop's choice: LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as Qt reads them.
Language ofSystem();

// "ja" or "en", as --lang takes them; nothing for any other word.
std::optional<Language> named(const QString &code);
QString code(Language language);

} // namespace Languages
