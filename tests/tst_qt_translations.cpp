#include "support/stream_text.h"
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

QStringList menuTexts(QLineEdit &box)
{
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
    void missingTranslationsAreToldOnce();
    void qtsOwnTextsInJapanese();
};

// Runs first, while no translation is installed: Qt's texts stay as they are.
void TestQtTranslations::missingTranslationsAreToldOnce()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    QVERIFY(!QtTranslations::install(qApp, empty.path(), errors));
    const QString told = streamText(errors);
    std::fclose(errors);
    QCOMPARE(told, QStringLiteral("amberlin: %1/qt_ja.qm: cannot be loaded; Qt's own buttons and "
                                  "menus stay in English\n").arg(empty.path()));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
}

void TestQtTranslations::qtsOwnTextsInJapanese()
{
    std::FILE *errors = std::tmpfile();
    QVERIFY(errors);
    QVERIFY(QtTranslations::install(qApp, QtTranslations::folder(), errors));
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
    QCOMPARE(menuTexts(box), (QStringList{"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)",
                                          "貼り付け(&P)", "削除", "すべてを選択"}));
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"
