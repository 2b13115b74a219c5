#include "support/caption_overflow.h"
#include "support/window_fixture.h"

#include "platform/message_box.h"
#include "readout/value_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTranslator>

#include <memory>

// The main window's captions in English: each one whole on its control at the first size, the
// long ones a size smaller, and Japanese exactly as it was.
class TestCaptionFit : public QObject
{
    Q_OBJECT

private slots:
    void captionsFit_data();
    void captionsFit();
    void captions_data();
    void captions();
    void quitBoxInEnglish();
};

namespace {

// The program's English, built into it, installed for the life of the object.
std::unique_ptr<QTranslator> english()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/amberlin_en.qm")))
        qFatal("cannot load the English translation");
    QApplication::installTranslator(translator.get());
    return translator;
}

} // namespace

void TestCaptionFit::captionsFit_data()
{
    QTest::addColumn<bool>("inEnglish");
    QTest::newRow("Japanese") << false;
    QTest::newRow("English") << true;
}

void TestCaptionFit::captionsFit()
{
    QFETCH(bool, inEnglish);
    const std::unique_ptr<QTranslator> translator = inEnglish ? english() : nullptr;
    WindowFixture f;
    QCOMPARE(captionOverflows(f.window), QStringList());
    // Grown to twice the size, the captions are fitted again.
    f.window.resize(1180, 970);
    QTRY_COMPARE(f.window.layoutScale(), 2.0);
    QCOMPARE(captionOverflows(f.window), QStringList());
    // The play button while the angle turns.
    f.click("playButton");
    QVERIFY(f.window.turning());
    QCOMPARE(f.child<QPushButton>("playButton")->text(),
             inEnglish ? QStringLiteral("Stop") : QStringLiteral("停止"));
    QCOMPARE(captionOverflows(f.window), QStringList());
    f.click("playButton");
    QVERIFY(!f.window.turning());

    const auto box = MessageBox::yesNoBox(
        &f.window, QCoreApplication::translate("MainWindow", "終了してよろしいですか？"),
        QCoreApplication::translate("MainWindow", "終了の確認"));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(captionOverflows(*box), QStringList());
}

void TestCaptionFit::captions_data()
{
    QTest::addColumn<bool>("inEnglish");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accessibleName");
    // The size drawn at the first size: the table's (13 or 12) when the caption fits.
    QTest::addColumn<int>("pixels");
    QTest::newRow("quitButton") << true << "quitButton" << "Quit" << "Quit" << 13;
    QTest::newRow("graphButton") << true << "graphButton" << "Graph"
                                 << "Graph, open the trigonometric graphs" << 13;
    QTest::newRow("playButton") << true << "playButton" << "Turn"
                                << "Turn, start turning the angle" << 13;
    QTest::newRow("arrangeButton") << true << "arrangeButton" << "Side by side"
                                   << "Side by side, put the two windows side by side on the screen"
                                   << 9;
    QTest::newRow("arrangeButton in Japanese")
        << false << "arrangeButton" << "並べる" << "並べる、二つのウィンドウを画面に並べる" << 12;
    QTest::newRow("resetButton") << true << "resetButton" << "Back to 0"
                                 << "Back to 0, set the angle back to 0" << 12;
    QTest::newRow("guideHorizontalButton") << true << "guideHorizontalButton" << "Horizontal"
                                           << "Horizontal, a horizontal guide line" << 10;
    QTest::newRow("guideHorizontalButton in Japanese")
        << false << "guideHorizontalButton" << "水平線" << "水平線、水平の補助線" << 12;
    QTest::newRow("guideModeGroup") << true << "guideModeGroup" << "Guide lines"
                                    << "Guide lines, the lines that follow the pointer" << 12;
    QTest::newRow("hintLabel") << true << "hintLabel" << "Right-click figure: guide lines"
                               << QString() << 12;
    QTest::newRow("hintLabel in Japanese")
        << false << "hintLabel" << "図の上で右クリック：補助線切替" << QString() << 12;
}

void TestCaptionFit::captions()
{
    QFETCH(bool, inEnglish);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, accessibleName);
    QFETCH(int, pixels);
    const std::unique_ptr<QTranslator> translator = inEnglish ? english() : nullptr;
    WindowFixture f;
    QWidget *control = f.child(qPrintable(name));
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    else
        QCOMPARE(qobject_cast<QGroupBox *>(control)->title(), caption);
    QCOMPARE(control->accessibleName(), accessibleName);
    QCOMPARE(control->font().pixelSize(), pixels);
}

void TestCaptionFit::quitBoxInEnglish()
{
    const std::unique_ptr<QTranslator> translator = english();
    WindowFixture f;
    f.click("quitButton");
    QCOMPARE(f.box->question, QStringLiteral("Quit?"));
    QCOMPARE(f.box->title, QStringLiteral("Confirm quit"));
    const auto box = MessageBox::yesNoBox(&f.window, f.box->question, f.box->title);
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Yes"));
    QCOMPARE(box->escapeButton()->text(), QStringLiteral("&No"));
}

QTEST_MAIN(TestCaptionFit)
#include "tst_caption_fit.moc"
