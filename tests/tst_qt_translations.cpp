/*
 * Checks how the program picks its language and installs Qt's own translations. The user's
 * UI-language list and command-line codes are each mapped to a Language by Languages.
 * QtTranslations::install then loads translations for that language into qApp, and reports any
 * file it can't load as one line on the given FILE. Qt runs the slots in the order they are
 * declared, and installed translators stay for the whole process. So the test that expects
 * untranslated Qt texts must run before the Japanese install, and the English install must run
 * last.
 */
#include "support/stream_text.h"
#include "platform/language.h"
#include "platform/qt_translations.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// Builds the line edit's standard context menu and collects the caption of each action, skipping
// separators. Each caption is cut at its first tab so that only the part before any shortcut text
// is kept. A caption without a tab is kept whole.
QStringList menuTexts(QLineEdit &box)
{
    // createStandardContextMenu hands a new menu to the caller, so the unique_ptr deletes it when
    // the function returns.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

} // namespace

class TestQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void languageOfTheUsersList_data();
    void languageOfTheUsersList();
    void languageNamedOnTheCommandLine();
    void missingTranslationsAreToldOnce();
    void qtsOwnTextsInJapanese();
    void englishIsBuiltIn();
};

// The first entry that is English or Japanese decides, and Japanese is the fallback. For example,
// {"fr", "fr-FR", "en", "en-US"} skips both French entries and gives English. {"de-DE", "fr"}
// matches neither language and falls back to Japanese.
void TestQtTranslations::languageOfTheUsersList_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    QTest::newRow("English desktop") << QStringList{"en-US", "en-Latn-US", "en"} << Language::English;
    QTest::newRow("British English") << QStringList{"en-GB", "en-Latn-GB"} << Language::English;
    QTest::newRow("Japanese desktop") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << Language::Japanese;
    QTest::newRow("English before Japanese") << QStringList{"en", "ja"} << Language::English;
    QTest::newRow("Japanese before English") << QStringList{"ja", "en"} << Language::Japanese;
    QTest::newRow("French, then English") << QStringList{"fr", "fr-FR", "en", "en-US"} << Language::English;
    QTest::newRow("French, then Japanese, then English")
        << QStringList{"fr-FR", "ja-JP", "en-US"} << Language::Japanese;
    QTest::newRow("neither language") << QStringList{"de-DE", "fr"} << Language::Japanese;
    QTest::newRow("the C locale") << QStringList{"C"} << Language::Japanese;
    QTest::newRow("nothing at all") << QStringList{} << Language::Japanese;
    // A POSIX-style spelling with an underscore and a codeset still counts as English.
    QTest::newRow("a locale's own spelling") << QStringList{"en_GB.UTF-8"} << Language::English;
    // "eo" starts with the letter e but is not English, so matching goes by the whole language
    // code and "ja" decides.
    QTest::newRow("a language that begins as English does") << QStringList{"eo", "ja"} << Language::Japanese;
}

void TestQtTranslations::languageOfTheUsersList()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, language);
    QCOMPARE(Languages::fromUiLanguages(uiLanguages), language);
}

void TestQtTranslations::languageNamedOnTheCommandLine()
{
    QCOMPARE(Languages::named(QStringLiteral("ja")), std::optional(Language::Japanese));
    QCOMPARE(Languages::named(QStringLiteral("en")), std::optional(Language::English));
    // Only the exact lower-case code is accepted: no capitals, names, region tags, surrounding
    // blanks or empty text.
    for (const char *word : {"EN", "english", "en-US", "", "fr", " en"})
        QCOMPARE(Languages::named(QString::fromLatin1(word)), std::nullopt);
    // code() and named() round-trip for every language listed here.
    for (const Language language : {Language::Japanese, Language::English})
        QCOMPARE(Languages::named(Languages::code(language)), std::optional(language));
}

// Runs while no Qt translation is installed: Qt's texts stay as they are.
void TestQtTranslations::missingTranslationsAreToldOnce()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    // A missing qt_ja.qm makes install return false and write exactly one line, which names the
    // file under the given folder.
    QVERIFY(!QtTranslations::install(qApp, Language::Japanese, empty.path(), errors));
    const QString told = streamText(errors);
    std::fclose(errors);
    QCOMPARE(told, QStringLiteral("amberlin: %1/qt_ja.qm を読み込めません。Qt のボタンやメニューは"
                                  "英語のままです\n").arg(empty.path()));
    // Nothing has been installed yet at this point, so Qt's standard button keeps its English
    // caption.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

void TestQtTranslations::qtsOwnTextsInJapanese()
{
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    // With Qt's own folder, the Japanese file loads, install returns true and nothing is written
    // to errors.
    QVERIFY(QtTranslations::install(qApp, Language::Japanese, QtTranslations::folder(), errors));
    QCOMPARE(streamText(errors), QString());
    std::fclose(errors);

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save
                             | QDialogButtonBox::Yes | QDialogButtonBox::No);
    const auto text = [&buttons](QDialogButtonBox::StandardButton which) {
        return buttons.button(which)->text();
    };
    // The standard buttons of Qt's dialogs: the file dialog, the message boxes.
    QCOMPARE(text(QDialogButtonBox::Ok), QStringLiteral("OK"));
    QCOMPARE(text(QDialogButtonBox::Cancel), QStringLiteral("キャンセル"));
    QCOMPARE(text(QDialogButtonBox::Save), QStringLiteral("保存"));
    QCOMPARE(text(QDialogButtonBox::Yes), QStringLiteral("はい(&Y)"));
    QCOMPARE(text(QDialogButtonBox::No), QStringLiteral("いいえ(&N)"));

    // A text box's context menu, such as the angle box's.
    QLineEdit box(QStringLiteral("30"));
    // The expected list follows the menu's order, with shortcut text already cut off by menuTexts.
    QCOMPARE(menuTexts(box), (QStringList{"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)",
                                          "貼り付け(&P)", "削除", "すべてを選択"}));
}

// Runs last: the English installed here stays for the rest of the process.
void TestQtTranslations::englishIsBuiltIn()
{
    // The program's own English comes from inside it: found even with Qt's folder empty.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    // For English, the empty folder makes install return false, yet nothing is written to errors.
    // A missing Qt file is therefore not reported for English.
    QVERIFY(!QtTranslations::install(qApp, Language::English, empty.path(), errors));
    QCOMPARE(streamText(errors), QString());
    std::fclose(errors);
    // The program's source text in this context is Japanese, so an English result shows that the
    // program's built-in English translation was found and installed.
    QCOMPARE(QCoreApplication::translate("QuitFlow", "終了してよろしいですか？"),
             QStringLiteral("Quit?"));
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
