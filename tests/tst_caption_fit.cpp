/*
 * Builds the main window through WindowFixture and checks one named control per row: its caption,
 * its accessible name and its font's pixel size. English rows build it under an EnglishScope; the
 * other rows build it without one and expect Japanese captions. The caption is read as a button's
 * text, then a label's text, then a group box's title, tried in that order. The scope is held in
 * an optional and made before the fixture, so the window lives wholly inside it.
 */
#include "support/english_scope.h"
#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <optional>

// The main window's captions in English, the long ones drawn a size smaller, and Japanese at the
// table's size exactly as it was. That every caption is whole, in both languages and in the
// quit box, is tst_language's check.
class TestCaptionFit : public QObject
{
    Q_OBJECT

private slots:
    void captions_data();
    void captions();
};

void TestCaptionFit::captions_data()
{
    QTest::addColumn<bool>("inEnglish");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // A null QString in this column expects a control with no accessible name at all, as the two
    // hint label rows do.
    QTest::addColumn<QString>("accessibleName");
    // The size drawn at the first size: the table's (13 or 12) when the caption fits.
    QTest::addColumn<int>("pixels");
    QTest::newRow("quitButton") << true << "quitButton" << "Quit" << "Quit" << 13;
    QTest::newRow("graphButton") << true << "graphButton" << "Graph"
                                 << "Graph, open the trigonometric graphs" << 13;
    QTest::newRow("playButton") << true << "playButton" << "Turn"
                                << "Turn, start turning the angle" << 13;
    // Too long for its row at the table's 13 pixels, the English caption drops to 9; the same
    // button in Japanese keeps the table's 12.
    QTest::newRow("arrangeButton") << true << "arrangeButton" << "Side by side"
                                   << "Side by side, put the two windows side by side on the screen"
                                   << 9;
    QTest::newRow("arrangeButton in Japanese")
        << false << "arrangeButton" << "並べる" << "並べる、二つのウィンドウを画面に並べる" << 12;
    // The row above the figure, each button as wide as its Japanese caption asks.
    QTest::newRow("worksheetButton") << true << "worksheetButton" << "Worksheet"
                                     << "Worksheet, make a worksheet to print" << 12;
    QTest::newRow("worksheetButton in Japanese")
        << false << "worksheetButton" << "プリント作成" << "プリント作成、印刷するワークシートを作る" << 12;
    // Practice and Horizontal are drawn at 10, under the table's 12, while the Japanese horizontal
    // button keeps 12.
    QTest::newRow("practiceButton") << true << "practiceButton" << "Practice"
                                    << "Practice, read the angle and give the values" << 10;
    QTest::newRow("figureAidsButton") << true << "figureAidsButton" << "Figure"
                                      << "Figure, bold lines, the triangle and the signs" << 12;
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
    // Only the English rows make the scope; the fixture, declared after it, is destroyed first, so
    // the window is built and torn down while the scope still stands.
    std::optional<EnglishScope> english;
    if (inEnglish) {
        english.emplace();
        // A scope that did not install stops the row here, instead of comparing captions of the
        // other language.
        QVERIFY(english->installed());
    }
    WindowFixture f;
    QWidget *control = f.child(qPrintable(name));
    // A control that is neither a button nor a label is taken for a group box, whose caption is
    // its title; guideModeGroup is the row of that kind.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    else
        QCOMPARE(qobject_cast<QGroupBox *>(control)->title(), caption);
    QCOMPARE(control->accessibleName(), accessibleName);
    // QFont::pixelSize gives -1 for a font sized in points, so these rows also require the size to
    // have been set in pixels.
    QCOMPARE(control->font().pixelSize(), pixels);
}

QTEST_MAIN(TestCaptionFit)
#include "tst_caption_fit.moc"
