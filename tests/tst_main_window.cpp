#include "plot/graph_placement.h"
#include "plot/graph_window.h"
#include "support/clean_pictures.h"
#include "support/window_fixture.h"

#include "app/commands.h"
#include "platform/layout_scale.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QClipboard>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QMessageBox>
#include <QPixmapCache>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <cmath>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startUp();
    void restIsQuiet();
    void layout_data();
    void layout();
    void focusOrder();
    void values_data();
    void values();
    void changeOfAngleAndFunctionLeavesNothingBehind();
    void arrowKeys();
    void enterAngle_data();
    void enterAngle();
    void piLookAlikesAreRefused_data();
    void piLookAlikesAreRefused();
    void stepsBeyondTheRangeAreRefused();
    void letterKeyRedrawsGuideLines();
    void scrollBar();
    void resetButton();
    void functionButtons_data();
    void functionButtons();
    void quitNoKeepsEverything();
    void quitBoxAsksYesOrNoUnderAWarning();
    void quitYesEnds();
    void closingTheWindowEnds();
    void radianLabelFollowsTheAngle();
    void hugePasteKeepsWhatTheBoxHolds();
    void graphWindowOpensBesideAndFollows_data();
    void graphWindowOpensBesideAndFollows();
    void graphWindowLeavesTheControlsClear_data();
    void graphWindowLeavesTheControlsClear();
    void drawingAreaKeysTurnTheAngle_data();
    void drawingAreaKeysTurnTheAngle();
    void drawingAreaKeysSwitchTheGuideLines_data();
    void drawingAreaKeysSwitchTheGuideLines();
    void drawingAreaShowsItHasTheKeyboard();
    void clickOnTheAreaTakesTheKeyboard();
    void choiceGroupsTakeEveryArrow_data();
    void choiceGroupsTakeEveryArrow();
    void tabReachesTheChosenButton();
    void fullScreenGoesBackToMaximised();
    void firstFocusIsShownAtStart();
    void defaultAndMinimumSize();
    void grownPicture_data();
    void grownPicture();
    void hugeWindowKeepsTheContentsAtTheLargestScreensSize_data();
    void hugeWindowKeepsTheContentsAtTheLargestScreensSize();
    void guideLinesErasedWhenGrown();
    void smallerLetsGoOfLargerPictures();
    void sizeKeys();
    void fullScreenKeys();
    void placementRoundTrip();
    void placementThatNoLongerFits();
    void quitBoxGrows();
    void quitBoxFollowsTheWindow();
    void commandButtonsShowTheirCommands();
};

namespace {

// The relative luminance of a colour, as contrast ratios are reckoned.
double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb))
           + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The frames and buttons the graph window must leave uncovered, on the screen.
QList<QRect> controlsOnScreen(const WindowFixture &f)
{
    QList<QRect> places;
    for (const char *name : {"angleFrame", "valueFrame", "functionFrame", "guideModeGroup",
                             "graphButton", "playButton", "quitButton"}) {
        const QWidget *control = f.child(name);
        places.push_back(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()));
    }
    return places;
}

// Where GraphPlacement puts the graph window beside the fixture's main window, with frames
// as wide as the main window's.
QRect graphPlacement(const WindowFixture &f)
{
    QRect controls;
    for (const QRect &place : controlsOnScreen(f))
        controls |= place;
    const QSize margins = f.window.frameGeometry().size() - f.window.size();
    return GraphPlacement::place(
        f.window.screen()->availableGeometry(), f.window.frameGeometry(), controls,
        QSize(GraphWindow::kDefaultWidth, GraphWindow::kDefaultHeight) + margins,
        QSize(GraphWindow::kMinimumWidth, GraphWindow::kMinimumHeight) + margins);
}

} // namespace

void TestMainWindow::startUp()
{
    WindowFixture f;
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Amberlin"));
    QCOMPARE(f.angleBox()->text(), QStringLiteral("0"));
    QCOMPARE(f.label("functionNameLabel")->text(), QStringLiteral("sin(正弦)"));
    for (const char *name : {"sineValue", "cosineValue", "tangentValue"})
        QVERIFY(f.label(name)->text().isEmpty());
    QCOMPARE(f.window.lesson()->angle(), qint16(0));
    QCOMPARE(f.window.lesson()->function(), Function::Sine);
    QCOMPARE(f.window.lesson()->guideMode(), GuideMode::None);
    QVERIFY(!f.window.lesson()->valuesShown());
    // The origin is at the centre of the area and the sine picture at 0 degrees is on it, with
    // nothing left of the drawing made before the window showed.
    QCOMPARE(f.graph()->scaleLeft(), -5775.0f / 2);
    QCOMPARE(f.graph()->scaleTop(), -6615.0f / 2);
    QCOMPARE(f.graph()->pixel(2300, 0), qRgb(255, 0, 0));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    QCOMPARE(QApplication::focusWidget(), f.child("quitButton"));
}

// Paint events reaching a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void TestMainWindow::restIsQuiet()
{
    WindowFixture f;
    QTest::qWait(50);
    // At rest nothing repaints and no timer runs: no work is done until the user acts.
    PaintCounter counter;
    f.graph()->installEventFilter(&counter);
    f.window.installEventFilter(&counter);
    QTest::qWait(300);
    QCOMPARE(counter.paints, 0);
    QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(&f.window).isEmpty());
    QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(f.graph()).isEmpty());
    // A change repaints once, then all is quiet again.
    QTest::keyClick(f.angleBox(), Qt::Key_Up);
    QTest::qWait(50);
    QVERIFY(counter.paints > 0);
    counter.paints = 0;
    QTest::qWait(300);
    QCOMPARE(counter.paints, 0);
}

void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<QString>("caption");
    // Places in pixels, 15 twips to a pixel; fonts in pixels at 96 dots per inch.
    QTest::newRow("drawingArea") << "drawingArea" << 1.0 << QSize(590, 485) << QRect(16, 32, 385, 441) << 12 << QString();
    QTest::newRow("angleFrame") << "angleFrame" << 1.0 << QSize(590, 485) << QRect(416, 136, 153, 121) << 12 << "角度";
    QTest::newRow("guideModeGroup") << "guideModeGroup" << 1.0 << QSize(590, 485) << QRect(416, 368, 77, 105) << 12 << "ｶｰｿﾙ形状";
    QTest::newRow("guideHorizontalButton") << "guideHorizontalButton" << 1.0 << QSize(590, 485) << QRect(12, 40, 53, 17) << 12 << "水平線";
    QTest::newRow("guideCrossButton") << "guideCrossButton" << 1.0 << QSize(590, 485) << QRect(12, 80, 53, 17) << 12 << "十字線";
    QTest::newRow("sineButton") << "sineButton" << 1.0 << QSize(590, 485) << QRect(20, 16, 109, 21) << 16 << "Sin";
    QTest::newRow("tangentValue") << "tangentValue" << 1.0 << QSize(590, 485) << QRect(72, 56, 69, 13) << 13 << QString();
    QTest::newRow("angleBox") << "angleBox" << 1.0 << QSize(590, 485) << QRect(52, 28, 45, 25) << 16 << "0";
    QTest::newRow("angleScrollBar") << "angleScrollBar" << 1.0 << QSize(590, 485) << QRect(124, 16, 17, 97) << 12 << QString();
    QTest::newRow("resetButton") << "resetButton" << 1.0 << QSize(590, 485) << QRect(24, 84, 57, 25) << 12 << "0に戻す";
    QTest::newRow("showHideButton") << "showHideButton" << 1.0 << QSize(590, 485) << QRect(64, 76, 81, 17) << 12 << "表示/非表示";
    QTest::newRow("quitButton") << "quitButton" << 1.0 << QSize(590, 485) << QRect(508, 432, 61, 33) << 13 << "終了";
    QTest::newRow("graphButton") << "graphButton" << 1.0 << QSize(590, 485) << QRect(508, 373, 61, 25) << 13 << "グラフ";
    QTest::newRow("playButton") << "playButton" << 1.0 << QSize(590, 485) << QRect(508, 401, 61, 25) << 13 << "回転";
    // Grown, every number of a place is the one above times the scale, to the nearest pixel
    // (halves up); the frames' children keep their places within their frames.
    QTest::newRow("drawingArea at 1.5") << "drawingArea" << 1.5 << QSize(885, 728) << QRect(24, 48, 578, 662) << 18 << QString();
    QTest::newRow("angleFrame at 1.5") << "angleFrame" << 1.5 << QSize(885, 728) << QRect(624, 204, 230, 182) << 18 << "角度";
    QTest::newRow("guideModeGroup at 1.5") << "guideModeGroup" << 1.5 << QSize(885, 728) << QRect(624, 552, 116, 158) << 18 << "ｶｰｿﾙ形状";
    QTest::newRow("guideHorizontalButton at 1.5") << "guideHorizontalButton" << 1.5 << QSize(885, 728) << QRect(18, 60, 80, 26) << 18 << "水平線";
    QTest::newRow("guideCrossButton at 1.5") << "guideCrossButton" << 1.5 << QSize(885, 728) << QRect(18, 120, 80, 26) << 18 << "十字線";
    QTest::newRow("sineButton at 1.5") << "sineButton" << 1.5 << QSize(885, 728) << QRect(30, 24, 164, 32) << 24 << "Sin";
    QTest::newRow("tangentValue at 1.5") << "tangentValue" << 1.5 << QSize(885, 728) << QRect(108, 84, 104, 20) << 20 << QString();
    QTest::newRow("angleBox at 1.5") << "angleBox" << 1.5 << QSize(885, 728) << QRect(78, 42, 68, 38) << 24 << "0";
    QTest::newRow("angleScrollBar at 1.5") << "angleScrollBar" << 1.5 << QSize(885, 728) << QRect(186, 24, 26, 146) << 18 << QString();
    QTest::newRow("resetButton at 1.5") << "resetButton" << 1.5 << QSize(885, 728) << QRect(36, 126, 86, 38) << 18 << "0に戻す";
    QTest::newRow("showHideButton at 1.5") << "showHideButton" << 1.5 << QSize(885, 728) << QRect(96, 114, 122, 26) << 18 << "表示/非表示";
    QTest::newRow("quitButton at 1.5") << "quitButton" << 1.5 << QSize(885, 728) << QRect(762, 648, 92, 50) << 20 << "終了";
    QTest::newRow("drawingArea at 2") << "drawingArea" << 2.0 << QSize(1180, 970) << QRect(32, 64, 770, 882) << 24 << QString();
    QTest::newRow("angleFrame at 2") << "angleFrame" << 2.0 << QSize(1180, 970) << QRect(832, 272, 306, 242) << 24 << "角度";
    QTest::newRow("guideModeGroup at 2") << "guideModeGroup" << 2.0 << QSize(1180, 970) << QRect(832, 736, 154, 210) << 24 << "ｶｰｿﾙ形状";
    QTest::newRow("guideHorizontalButton at 2") << "guideHorizontalButton" << 2.0 << QSize(1180, 970) << QRect(24, 80, 106, 34) << 24 << "水平線";
    QTest::newRow("guideCrossButton at 2") << "guideCrossButton" << 2.0 << QSize(1180, 970) << QRect(24, 160, 106, 34) << 24 << "十字線";
    QTest::newRow("sineButton at 2") << "sineButton" << 2.0 << QSize(1180, 970) << QRect(40, 32, 218, 42) << 32 << "Sin";
    QTest::newRow("tangentValue at 2") << "tangentValue" << 2.0 << QSize(1180, 970) << QRect(144, 112, 138, 26) << 26 << QString();
    QTest::newRow("angleBox at 2") << "angleBox" << 2.0 << QSize(1180, 970) << QRect(104, 56, 90, 50) << 32 << "0";
    QTest::newRow("angleScrollBar at 2") << "angleScrollBar" << 2.0 << QSize(1180, 970) << QRect(248, 32, 34, 194) << 24 << QString();
    QTest::newRow("resetButton at 2") << "resetButton" << 2.0 << QSize(1180, 970) << QRect(48, 168, 114, 50) << 24 << "0に戻す";
    QTest::newRow("showHideButton at 2") << "showHideButton" << 2.0 << QSize(1180, 970) << QRect(128, 152, 162, 34) << 24 << "表示/非表示";
    QTest::newRow("quitButton at 2") << "quitButton" << 2.0 << QSize(1180, 970) << QRect(1016, 864, 122, 66) << 26 << "終了";
    QTest::newRow("graphButton at 2") << "graphButton" << 2.0 << QSize(1180, 970) << QRect(1016, 746, 122, 50) << 26 << "グラフ";
    QTest::newRow("playButton at 2") << "playButton" << 2.0 << QSize(1180, 970) << QRect(1016, 802, 122, 50) << 26 << "回転";
    QTest::newRow("worksheetButton") << "worksheetButton" << 1.0 << QSize(590, 485) << QRect(304, 6, 76, 20) << 12 << "プリント作成";
    QTest::newRow("worksheetButton at 2") << "worksheetButton" << 2.0 << QSize(1180, 970) << QRect(608, 12, 152, 40) << 24 << "プリント作成";
    QTest::newRow("drawingArea centred at 2") << "drawingArea" << 2.0 << QSize(1400, 970) << QRect(142, 64, 770, 882) << 24 << QString();
    QTest::newRow("angleFrame centred at 2") << "angleFrame" << 2.0 << QSize(1400, 970) << QRect(942, 272, 306, 242) << 24 << "角度";
    QTest::newRow("sineButton centred at 2") << "sineButton" << 2.0 << QSize(1400, 970) << QRect(40, 32, 218, 42) << 32 << "Sin";
    QTest::newRow("quitButton centred at 2") << "quitButton" << 2.0 << QSize(1400, 970) << QRect(1126, 864, 122, 66) << 26 << "終了";

}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(double, scale);
    QFETCH(QSize, window);
    QFETCH(QRect, geometry);
    QFETCH(int, fontPixels);
    QFETCH(QString, caption);
    WindowFixture f;
    QCOMPARE(f.window.size(), QSize(590, 485));
    if (window != f.window.size()) {
        f.window.resize(window);
        QTRY_COMPARE(f.window.size(), window);
    }
    QCOMPARE(f.window.layoutScale(), scale);
    QWidget *control = f.child(qPrintable(name));
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pixelSize(), fontPixels);
    if (auto *button = qobject_cast<QPushButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *frame = qobject_cast<QGroupBox *>(control))
        QCOMPARE(frame->title(), caption);
    else if (auto *box = qobject_cast<QLineEdit *>(control))
        QCOMPARE(box->text(), caption);
    // The Japanese captions have a face that can show them.
    QVERIFY(QFontMetrics(control->font()).inFontUcs4(U'角'));
}

void TestMainWindow::focusOrder()
{
    WindowFixture f;
    const char *order[] = {"quitButton", "angleBox", "drawingArea", "sineButton", "cosineButton",
                           "tangentButton", "resetButton", "guideNoneButton", "guideCrossButton",
                           "guideVerticalButton", "guideHorizontalButton", "angleScrollBar", "showHideButton",
                           "graphButton", "playButton", "labelsButton", "arrangeButton",
                           "practiceButton", "figureAidsButton", "worksheetButton",
                           "quitButton"};
    QWidget *current = f.child(order[0]);
    for (size_t i = 1; i < std::size(order); ++i) {
        QWidget *next = current->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), QLatin1String(order[i]));
        current = next;
    }
}

void TestMainWindow::values_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("sine");
    QTest::addColumn<QString>("cosine");
    QTest::addColumn<QString>("tangent");
    QTest::newRow("30") << 30 << "0.5000" << "0.8660" << "0.5774";
    QTest::newRow("60") << 60 << "0.8660" << "0.5000" << "1.7321";
    QTest::newRow("90") << 90 << "1.0000" << "0.0000" << "××";
    QTest::newRow("-90") << -90 << "-1.0000" << "0.0000" << "××";
    QTest::newRow("270") << 270 << "-1.0000" << "0.0000" << "××";
    QTest::newRow("180") << 180 << "0.0000" << "-1.0000" << "0.0000";
    QTest::newRow("360") << 360 << "0.0000" << "1.0000" << "0.0000";
    QTest::newRow("-45") << -45 << "-0.7071" << "0.7071" << "-1.0000";
}

void TestMainWindow::values()
{
    QFETCH(int, angle);
    QFETCH(QString, sine);
    QFETCH(QString, cosine);
    QFETCH(QString, tangent);
    WindowFixture f;
    f.lesson().setAngle(qint16(angle));
    for (const char *name : {"sineValue", "cosineValue", "tangentValue"})
        QVERIFY(f.label(name)->text().isEmpty());
    f.unlock();
    QVERIFY(f.window.lesson()->valuesShown());
    QCOMPARE(f.label("sineValue")->text(), sine);
    QCOMPARE(f.label("cosineValue")->text(), cosine);
    QCOMPARE(f.label("tangentValue")->text(), tangent);
}

void TestMainWindow::changeOfAngleAndFunctionLeavesNothingBehind()
{
    WindowFixture f;
    for (int angle : {30, 145, -200, 721}) {
        f.lesson().setAngle(qint16(angle));
        QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    }
    f.click("cosineButton");
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    f.lesson().setAngle(10);
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    // Back to the sine: its last angle is stale, and its erase draws white over white.
    f.click("sineButton");
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestMainWindow::arrowKeys()
{
    WindowFixture f;
    QTest::keyClick(f.angleBox(), Qt::Key_Up);
    QCOMPARE(f.angleBox()->text(), QStringLiteral(" 1"));
    QCOMPARE(f.window.lesson()->angle(), qint16(1));
    QTest::keyClick(f.angleBox(), Qt::Key_Down);
    QTest::keyClick(f.angleBox(), Qt::Key_Down);
    QCOMPARE(f.angleBox()->text(), QStringLiteral("-1"));
    QCOMPARE(f.window.lesson()->angle(), qint16(-1));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    QCOMPARE(f.beeper->beeps, 0);
}

void TestMainWindow::enterAngle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("shown"); // the box's text after Enter
    QTest::newRow("whole") << "30" << 30 << "30";
    QTest::newRow("half to even") << "45.5" << 46 << "45.5";
    QTest::newRow("no digits") << "abc" << 0 << "abc";
    QTest::newRow("full-width") << "１２０" << 120 << "１２０";
    // Radians are taken as whole degrees, which the box then shows beside its degree sign.
    QTest::newRow("as the radian label shows it") << "= π/6 rad" << 30 << " 30";
    QTest::newRow("mathematical italic pi") << "2\U0001D70B/3" << 120 << " 120";
    QTest::newRow("radians with their unit, rounded") << "1rad" << 57 << " 57";
    QTest::newRow("ラジアン, negative") << "-2.5ラジアン" << -143 << "-143";
    QTest::newRow("radians at the angle already taken") << "7π/180" << 7 << " 7";
}

void TestMainWindow::piLookAlikesAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("capital pi") << "2Π/3";
    QTest::newRow("pi symbol") << "2ϖ/3";
}

void TestMainWindow::piLookAlikesAreRefused()
{
    // Refused with a beep as a malformed radian is, not read by the leading 2.
    QFETCH(QString, typed);
    WindowFixture f;
    f.lesson().setAngle(7);
    f.enterAngle(typed);
    QCOMPARE(f.beeper->beeps, 1);
    QCOMPARE(f.window.lesson()->angle(), qint16(7));
    QCOMPARE(f.angleBox()->text(), typed);
}

void TestMainWindow::enterAngle()
{
    QFETCH(QString, typed);
    QFETCH(int, angle);
    QFETCH(QString, shown);
    WindowFixture f;
    f.lesson().setAngle(7);
    f.enterAngle(typed);
    QCOMPARE(f.window.lesson()->angle(), qint16(angle));
    // The box keeps degrees as typed.
    QCOMPARE(f.angleBox()->text(), shown);
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    QCOMPARE(f.beeper->beeps, 0);
}

void TestMainWindow::stepsBeyondTheRangeAreRefused()
{
    WindowFixture f;
    f.unlock();
    f.enterAngle(QStringLiteral("40"));
    const QImage before = f.graph()->image();
    const QString sine = f.label("sineValue")->text();

    f.enterAngle(QStringLiteral("32768"));
    QCOMPARE(f.beeper->beeps, 1);
    QCOMPARE(f.window.lesson()->angle(), qint16(40));
    QCOMPARE(f.graph()->image(), before);
    QCOMPARE(f.label("sineValue")->text(), sine);
    QCOMPARE(f.angleBox()->text(), QStringLiteral("32768"));

    f.enterAngle(QStringLiteral("1e999"));
    QCOMPARE(f.beeper->beeps, 2);
    QCOMPARE(f.window.lesson()->angle(), qint16(40));

    f.enterAngle(QStringLiteral("32767"));
    QTest::keyClick(f.angleBox(), Qt::Key_Up);
    QCOMPARE(f.beeper->beeps, 3);
    QCOMPARE(f.window.lesson()->angle(), qint16(32767));
    QCOMPARE(f.angleBox()->text(), QStringLiteral("32767"));

    f.enterAngle(QStringLiteral("-32768"));
    QTest::keyClick(f.angleBox(), Qt::Key_Down);
    QCOMPARE(f.beeper->beeps, 4);
    QCOMPARE(f.window.lesson()->angle(), qint16(-32768));
    // The lowest angle draws and reads without wrapping: -8 degrees after whole turns.
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("-0.1392"));
    QCOMPARE(f.label("tangentValue")->text(), QStringLiteral("-0.1405"));
    f.click("tangentButton");
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestMainWindow::letterKeyRedrawsGuideLines()
{
    WindowFixture f;
    f.click("guideCrossButton");
    const QPoint at = f.graphPoint(600, -900);
    QTest::mouseMove(f.graph(), at);
    QVERIFY(f.window.guideLines().cursorShown());
    // Over a frame the lines go.
    QTest::mouseMove(f.child("functionFrame"), QPoint(2, 2));
    QVERIFY(!f.window.guideLines().cursorShown());
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));

    QTest::keyClick(f.angleBox(), Qt::Key_Q);
    QCOMPARE(f.window.lesson()->angle(), qint16(0));
    QVERIFY(f.window.guideLines().cursorShown());
    // Back at their stored place: green on the row and the column through it.
    const QImage &image = f.graph()->image();
    const QPoint device = f.graph()->devicePixel(600, -900);
    int row = 0;
    int column = 0;
    for (int x = 0; x < image.width(); ++x)
        row += image.pixel(x, device.y()) == qRgb(0, 240, 15);
    for (int y = 0; y < image.height(); ++y)
        column += image.pixel(device.x(), y) == qRgb(0, 240, 15);
    QVERIFY(row > image.width() / 4);
    QVERIFY(column > image.height() / 4);
}

void TestMainWindow::scrollBar()
{
    WindowFixture f;
    auto *scroll = f.child<QScrollBar>("angleScrollBar");
    QCOMPARE(scroll->minimum(), -720);
    QCOMPARE(scroll->maximum(), 720);
    QCOMPARE(scroll->pageStep(), 5);
    QCOMPARE(scroll->singleStep(), 1);

    QTest::keyClick(scroll, Qt::Key_Home);
    QCOMPARE(f.window.lesson()->angle(), qint16(720));
    QCOMPARE(f.angleBox()->text(), QStringLiteral(" 720"));
    QTest::keyClick(scroll, Qt::Key_End);
    QCOMPARE(f.window.lesson()->angle(), qint16(-720));
    QCOMPARE(f.angleBox()->text(), QStringLiteral("-720"));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));

    // Typing leaves the thumb where it was; the next change sets the angle from it.
    f.enterAngle(QStringLiteral("30"));
    QCOMPARE(f.window.lesson()->angle(), qint16(30));
    QCOMPARE(scroll->value(), 720);
    QTest::keyClick(scroll, Qt::Key_Up);
    QCOMPARE(scroll->value(), 719);
    QCOMPARE(f.window.lesson()->angle(), qint16(-719));
    QTest::keyClick(scroll, Qt::Key_PageUp);
    QCOMPARE(f.window.lesson()->angle(), qint16(-714));
}

void TestMainWindow::resetButton()
{
    WindowFixture f;
    f.unlock();
    auto *scroll = f.child<QScrollBar>("angleScrollBar");
    QTest::keyClick(scroll, Qt::Key_Up);
    QTest::keyClick(scroll, Qt::Key_Up);
    QCOMPARE(f.window.lesson()->angle(), qint16(2));
    f.click("resetButton");
    QCOMPARE(f.window.lesson()->angle(), qint16(0));
    QCOMPARE(f.angleBox()->text(), QStringLiteral("0"));
    QCOMPARE(scroll->value(), -2);
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("0.0000"));
    QCOMPARE(f.label("cosineValue")->text(), QStringLiteral("1.0000"));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestMainWindow::functionButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("caption");
    QTest::newRow("cosine") << "cosineButton" << int(Function::Cosine) << "cos(余弦)";
    QTest::newRow("tangent") << "tangentButton" << int(Function::Tangent) << "tan(正接)";
    QTest::newRow("sine again") << "sineButton" << int(Function::Sine) << "sin(正弦)";
}

void TestMainWindow::functionButtons()
{
    QFETCH(QString, button);
    QFETCH(int, flag);
    QFETCH(QString, caption);
    WindowFixture f;
    f.enterAngle(QStringLiteral("50"));
    // Guide lines on the area go with the clear.
    f.click("guideCrossButton");
    QTest::mouseMove(f.graph(), f.graphPoint(-800, 700));
    f.click(qPrintable(button));
    QCOMPARE(f.window.lesson()->function(), Function(flag));
    QCOMPARE(f.label("functionNameLabel")->text(), caption);
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestMainWindow::quitNoKeepsEverything()
{
    WindowFixture f;
    f.enterAngle(QStringLiteral("25"));
    const QImage before = f.graph()->image();
    QSignalSpy ended(&f.window, &MainWindow::ended);
    f.box->answer = false;
    f.click("quitButton");
    QCOMPARE(f.box->calls, 1);
    QCOMPARE(f.box->question, QStringLiteral("終了してよろしいですか？"));
    QCOMPARE(f.box->title, QStringLiteral("終了の確認"));
    QCOMPARE(ended.count(), 0);
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.window.lesson()->angle(), qint16(25));
    QCOMPARE(f.graph()->image(), before);
}

void TestMainWindow::quitBoxAsksYesOrNoUnderAWarning()
{
    // The box the program really shows: a warning sign, はい as the default and いいえ for
    // Escape.
    QWidget parent;
    const auto box = MessageBox::yesNoBox(&parent, QStringLiteral("question"),
                                          QStringLiteral("title"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->windowTitle(), QStringLiteral("title"));
    QCOMPARE(box->text(), QStringLiteral("question"));
    QCOMPARE(box->buttons().size(), 2);
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("はい(&Y)"));
    QCOMPARE(box->buttonRole(box->defaultButton()), QMessageBox::YesRole);
    QCOMPARE(box->escapeButton()->text(), QStringLiteral("いいえ(&N)"));
    QCOMPARE(box->buttonRole(box->escapeButton()), QMessageBox::NoRole);
}

void TestMainWindow::quitYesEnds()
{
    WindowFixture f;
    f.click("showHideButton");
    QVERIFY(f.window.passwordDialog()->isVisible());
    QSignalSpy ended(&f.window, &MainWindow::ended);
    f.box->answer = true;
    f.click("quitButton");
    QCOMPARE(ended.count(), 1);
    QVERIFY(!f.window.isVisible());
    QVERIFY(!f.window.passwordDialog()->isVisible());
}

void TestMainWindow::closingTheWindowEnds()
{
    WindowFixture f;
    f.click("showHideButton");
    QSignalSpy ended(&f.window, &MainWindow::ended);
    QVERIFY(f.window.close());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!f.window.passwordDialog()->isVisible());
    QCOMPARE(f.box->calls, 0);
}

void TestMainWindow::radianLabelFollowsTheAngle()
{
    WindowFixture f;
    QLabel *radians = f.label("radianLabel");
    QCOMPARE(radians->text(), QStringLiteral("= 0 rad"));
    QCOMPARE(radians->geometry(), QRect(20, 56, 100, 20));
    QVERIFY(radians->alignment() & Qt::AlignRight);
    // Typed in degrees or in radians, by the keys, and back to 0.
    f.enterAngle(QStringLiteral("26"));
    QCOMPARE(radians->text(), QStringLiteral("= 13π/90 rad"));
    f.enterAngle(QStringLiteral("π/6"));
    QCOMPARE(f.lesson().angle(), qint16(30));
    QCOMPARE(f.angleBox()->text(), QStringLiteral(" 30"));
    QCOMPARE(radians->text(), QStringLiteral("= π/6 rad"));
    // A radian rounded: the box and the line under it both name the 57° taken.
    f.enterAngle(QStringLiteral("1 rad"));
    QCOMPARE(f.angleBox()->text(), QStringLiteral(" 57"));
    QCOMPARE(radians->text(), QStringLiteral("= 19π/60 rad"));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    f.enterAngle(QStringLiteral("-44"));
    QTest::keyClick(f.angleBox(), Qt::Key_Down);
    QCOMPARE(radians->text(), QStringLiteral("= −π/4 rad"));
    f.click("resetButton");
    QCOMPARE(radians->text(), QStringLiteral("= 0 rad"));
    // A screen reader reads what the label shows.
    QCOMPARE(QAccessible::queryAccessibleInterface(radians)->text(QAccessible::Name),
             QStringLiteral("= 0 rad"));
}

void TestMainWindow::hugePasteKeepsWhatTheBoxHolds()
{
    WindowFixture f;
    // A megabyte of digits pasted: the box keeps 64 of them, a number far out of range.
    QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('9')));
    QTest::keyClick(f.angleBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.angleBox(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.angleBox()->text(), QString(64, QLatin1Char('9')));
    QTest::keyClick(f.angleBox(), Qt::Key_Return);
    QCOMPARE(f.beeper->beeps, 1);
    QCOMPARE(f.lesson().angle(), qint16(0));
    // What is kept reads as it is: a leading 30 and blanks.
    QApplication::clipboard()->setText(QStringLiteral("30") + QString(1 << 20, QLatin1Char(' ')));
    QTest::keyClick(f.angleBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.angleBox(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.angleBox()->text().size(), 64);
    QTest::keyClick(f.angleBox(), Qt::Key_Return);
    QCOMPARE(f.lesson().angle(), qint16(30));
    QCOMPARE(f.beeper->beeps, 1);
}

void TestMainWindow::graphWindowOpensBesideAndFollows_data()
{
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("the button") << false;
    QTest::newRow("Ctrl+G from the angle box") << true;
}

void TestMainWindow::graphWindowOpensBesideAndFollows()
{
    QFETCH(bool, byShortcut);
    WindowFixture f;
    const auto open = [&] {
        // The keys reach the main window while it is the active one, as when the user types.
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        if (byShortcut)
            QTest::keyClick(f.angleBox(), Qt::Key_G, Qt::ControlModifier);
        else
            f.click("graphButton");
    };
    open();
    GraphWindow *graph = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    QCOMPARE(graph->windowTitle(), QStringLiteral("三角関数のグラフ"));
    // Beside the main window, as far as the screen has room; here, on a screen 800 wide, over
    // the drawing area, left of the controls.
    QCOMPARE(graph->frameGeometry(), graphPlacement(f));

    // It follows the lesson, whoever changes it.
    f.enterAngle(QStringLiteral("30"));
    QCOMPARE(graph->accessibleDescription(),
             QStringLiteral("正弦のグラフ、角度 30度、6分のパイ ラジアン、0度から 30度までをたどる"));
    f.click("tangentButton");
    QCOMPARE(graph->accessibleDescription(),
             QStringLiteral("正接のグラフ、角度 30度、6分のパイ ラジアン、0度から 30度までをたどる"));

    // Its figure has the drawing area's keys: Space turns and stops, Home goes back to 0.
    graph->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(graph));
    QCOMPARE(QApplication::focusWidget(), graph);
    QTest::keyClick(graph, Qt::Key_Space);
    QVERIFY(f.window.turning());
    QTest::keyClick(graph, Qt::Key_Space);
    QVERIFY(!f.window.turning());
    QVERIFY(f.lesson().angle() >= 30);
    QTest::keyClick(graph, Qt::Key_Home);
    QCOMPARE(f.lesson().angle(), qint16(0));
    QCOMPARE(f.angleBox()->text(), QStringLiteral("0"));

    // Closed by its own control it only goes away; opened again, it is the same window.
    graph->close();
    QVERIFY(!graph->isVisible());
    QVERIFY(f.window.isVisible());
    open();
    QCOMPARE(f.window.graphWindow(), graph);
    QVERIFY(graph->isVisible());

    // The program ends with the main window, the graph window with it.
    QVERIFY(f.window.close());
    QVERIFY(!graph->isVisible());
}

void TestMainWindow::graphWindowLeavesTheControlsClear_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("graphFrame");
    // The screen is 800 x 800, the frames 2 pixels all round. Centred, the window leaves 161
    // pixels at its left and 29 at its right, 128 rows above and 167 below: the graph goes
    // over the drawing area, left of the controls at 169 + 2 + 416 = 587, 587 - 8 wide.
    QTest::newRow("centred") << QRect(171, 138, 590, 485) << QRect(0, 136, 579, 489);
    // 800 - 497 = 303 rows below.
    QTest::newRow("top left") << QRect(2, 2, 590, 485) << QRect(0, 497, 800, 303);
    QTest::newRow("top right") << QRect(208, 2, 590, 485) << QRect(0, 497, 800, 303);
    // Grown by half: the controls start at 2 + 624 = 626.
    QTest::newRow("grown by half") << QRect(2, 2, 885, 728) << QRect(0, 0, 618, 489);
}

void TestMainWindow::graphWindowLeavesTheControlsClear()
{
    QFETCH(QRect, main);
    QFETCH(QRect, graphFrame);
    WindowFixture f;
    f.window.setGeometry(main);
    QTRY_COMPARE(f.window.geometry(), main);
    f.window.showGraph();
    GraphWindow *graph = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    QTRY_COMPARE(graph->frameGeometry(), graphFrame);
    QCOMPARE(graphFrame, graphPlacement(f));
    // On the screen, and over none of the frames and buttons.
    QVERIFY(f.window.screen()->availableGeometry().contains(graph->frameGeometry()));
    for (const QRect &control : controlsOnScreen(f))
        QVERIFY(!graph->frameGeometry().intersects(control));
    graph->close();
}

void TestMainWindow::drawingAreaKeysTurnTheAngle_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("beeps");
    QTest::newRow("right") << 10 << int(Qt::Key_Right) << 11 << 0;
    QTest::newRow("up") << 10 << int(Qt::Key_Up) << 11 << 0;
    QTest::newRow("left") << 10 << int(Qt::Key_Left) << 9 << 0;
    QTest::newRow("down") << 0 << int(Qt::Key_Down) << -1 << 0;
    QTest::newRow("page up") << 30 << int(Qt::Key_PageUp) << 45 << 0;
    QTest::newRow("page down") << 10 << int(Qt::Key_PageDown) << -5 << 0;
    QTest::newRow("home") << -200 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("right at the top") << 32767 << int(Qt::Key_Right) << 32767 << 1;
    QTest::newRow("down at the bottom") << -32768 << int(Qt::Key_Down) << -32768 << 1;
    QTest::newRow("page up near the top") << 32760 << int(Qt::Key_PageUp) << 32760 << 1;
    QTest::newRow("page down near the bottom") << -32760 << int(Qt::Key_PageDown) << -32760 << 1;
    QTest::newRow("a letter") << 10 << int(Qt::Key_A) << 10 << 0;
}

void TestMainWindow::drawingAreaKeysTurnTheAngle()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(int, beeps);
    WindowFixture f;
    f.lesson().setAngle(from);
    f.graph()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.graph(), Qt::Key(key));
    QCOMPARE(f.lesson().angle(), qint16(to));
    QCOMPARE(f.beeper->beeps, beeps);
    // Everything follows: the angle box, the picture.
    QCOMPARE(f.angleBox()->text().trimmed(), QString::number(to));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestMainWindow::drawingAreaKeysSwitchTheGuideLines_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("mode");
    QTest::newRow("shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 1 << int(GuideMode::Cross);
    QTest::newRow("menu") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 1 << int(GuideMode::Cross);
    QTest::newRow("menu twice") << int(Qt::Key_Menu) << int(Qt::NoModifier) << 2 << int(GuideMode::Vertical);
    QTest::newRow("shift+F10 four times") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 4 << int(GuideMode::None);
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << int(Qt::NoModifier) << 1 << int(GuideMode::None);
    QTest::newRow("ctrl+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier) << 1 << int(GuideMode::None);
}

void TestMainWindow::drawingAreaKeysSwitchTheGuideLines()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, presses);
    QFETCH(int, mode);
    WindowFixture f;
    f.graph()->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(f.graph(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.lesson().guideMode(), GuideMode(mode));
    QCOMPARE(f.lesson().angle(), qint16(0));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestMainWindow::clickOnTheAreaTakesTheKeyboard()
{
    // After typing an angle, a click on the picture (away from the arm) gives the area the
    // keyboard, so that Ctrl+C copies the picture and the area's keys answer; the angle and
    // the guide lines stay as they were.
    WindowFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.lesson().setGuideMode(GuideMode::Cross);
    f.angleBox()->setFocus(Qt::MouseFocusReason);
    f.enterAngle(QStringLiteral("30"));
    QVERIFY(f.angleBox()->hasFocus());
    const QPoint away = f.graphPoint(-1500, 1500);
    QTest::mouseMove(f.graph(), away);
    const QImage before = f.graph()->image();
    QTest::mouseClick(f.graph(), Qt::LeftButton, {}, away);
    QVERIFY(f.graph()->hasFocus());
    QCOMPARE(int(f.lesson().angle()), 30);
    QCOMPARE(f.graph()->image(), before);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(f.graph(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    QTest::keyClick(f.graph(), Qt::Key_Right);
    QCOMPARE(int(f.lesson().angle()), 31);
}

void TestMainWindow::choiceGroupsTakeEveryArrow_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    // Each group from the top: Sin, Cos, Tan; 通常, 水平線, 垂直線, 十字線. No wrapping round.
    QTest::newRow("sine right") << "sineButton" << int(Qt::Key_Right) << "cosineButton";
    QTest::newRow("sine down") << "sineButton" << int(Qt::Key_Down) << "cosineButton";
    QTest::newRow("cosine left") << "cosineButton" << int(Qt::Key_Left) << "sineButton";
    QTest::newRow("cosine up") << "cosineButton" << int(Qt::Key_Up) << "sineButton";
    QTest::newRow("tangent right") << "tangentButton" << int(Qt::Key_Right) << "tangentButton";
    QTest::newRow("none right") << "guideNoneButton" << int(Qt::Key_Right)
                                << "guideHorizontalButton";
    QTest::newRow("vertical left") << "guideVerticalButton" << int(Qt::Key_Left)
                                   << "guideHorizontalButton";
    QTest::newRow("cross down") << "guideCrossButton" << int(Qt::Key_Down) << "guideCrossButton";
}

void TestMainWindow::choiceGroupsTakeEveryArrow()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    WindowFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    auto *start = f.child<QPushButton>(from.toLatin1().constData());
    start->click();
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key(key));
    auto *chosen = f.child<QPushButton>(to.toLatin1().constData());
    QVERIFY(chosen->isChecked());
    QVERIFY(chosen->hasFocus());
    if (from.startsWith(QLatin1String("guide")))
        QCOMPARE(f.window.guideModeButton(f.lesson().guideMode()), chosen);
    else
        QCOMPARE(f.child<QPushButton>(to.toLatin1().constData())->isChecked(), true);
}

void TestMainWindow::tabReachesTheChosenButton()
{
    // The guide mode changed from the drawing area's menu key: Tab from 0に戻す reaches the
    // mode in force, not 通常, and Shift+Tab from the scroll bar comes back to it.
    WindowFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.graph()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.graph(), Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(f.graph(), Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(f.lesson().guideMode(), GuideMode::Vertical);
    f.child("resetButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.child("resetButton"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.child("guideVerticalButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.child("angleScrollBar"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.child("guideVerticalButton"));
    // The same for the functions.
    f.lesson().setFunction(Function::Tangent);
    f.child("quitButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.child("quitButton"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.child("tangentButton"));
}

void TestMainWindow::fullScreenGoesBackToMaximised()
{
    WindowFixture f;
    f.window.showMaximized();
    QTRY_VERIFY(f.window.isMaximized());
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTest::keyClick(&f.window, Qt::Key_F11);
    QTRY_VERIFY(f.window.isFullScreen());
    QTest::keyClick(&f.window, Qt::Key_Escape);
    QTRY_VERIFY(!f.window.isFullScreen());
    QVERIFY(f.window.isMaximized());
    // And a normal window comes back normal.
    f.window.showNormal();
    QTRY_VERIFY(!f.window.isMaximized());
    QTest::keyClick(&f.window, Qt::Key_F11);
    QTRY_VERIFY(f.window.isFullScreen());
    QTest::keyClick(&f.window, Qt::Key_Escape);
    QTRY_VERIFY(!f.window.isFullScreen());
    QVERIFY(!f.window.isMaximized());
}

void TestMainWindow::drawingAreaShowsItHasTheKeyboard()
{
    WindowFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    const QRect area = f.graph()->geometry();
    // A point of the frame's place on each side, two pixels outside the white area.
    const QPoint sides[] = {
        {area.left() - 2, area.center().y()}, {area.right() + 2, area.center().y()},
        {area.center().x(), area.top() - 2}, {area.center().x(), area.bottom() + 2},
    };
    const auto colourAt = [&](QPoint p) { return f.window.grab().toImage().pixel(p); };
    const QRgb margin = colourAt(sides[0]);
    QCOMPARE(margin, qRgb(192, 192, 192));

    f.graph()->setFocus(Qt::TabFocusReason);
    QVERIFY(f.graph()->hasFocus());
    for (const QPoint p : sides) {
        const QRgb frame = colourAt(p);
        QVERIFY2(contrast(frame, margin) >= 3.0,
                 qPrintable(QStringLiteral("at (%1, %2): %3 against %4")
                                .arg(p.x()).arg(p.y()).arg(frame, 0, 16).arg(margin, 0, 16)));
        // Nothing lies on the area's own edge: the gap between is the margin's grey.
        const QPoint gap = p + (p.x() < area.left() ? QPoint(1, 0)
                                : p.x() > area.right() ? QPoint(-1, 0)
                                : p.y() < area.top() ? QPoint(0, 1) : QPoint(0, -1));
        QCOMPARE(colourAt(gap), margin);
    }
    // The picture is only what the constructions drew.
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));

    f.angleBox()->setFocus(Qt::TabFocusReason);
    for (const QPoint p : sides)
        QCOMPARE(colourAt(p), margin);
}

void TestMainWindow::firstFocusIsShownAtStart()
{
    WindowFixture f;
    auto *quit = f.child<QPushButton>("quitButton");
    QVERIFY(quit->hasFocus());
    // The style draws a focus indicator only for a focus the keyboard can see.
    QStyleOptionButton option;
    option.initFrom(quit);
    QVERIFY(option.state & QStyle::State_HasFocus);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
}

void TestMainWindow::defaultAndMinimumSize()
{
    WindowFixture f;
    // It opens at its first size, can grow and be maximised, and never gets smaller.
    QCOMPARE(f.window.size(), QSize(590, 485));
    QCOMPARE(f.window.minimumSize(), QSize(590, 485));
    QCOMPARE(f.window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(f.window.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!(f.window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(f.window.layoutScale(), 1.0);
    f.window.resize(400, 300);
    QTRY_COMPARE(f.window.size(), QSize(590, 485));
}

void TestMainWindow::grownPicture_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("area");
    QTest::newRow("1.5") << QSize(885, 728) << QSize(578, 662);
    QTest::newRow("2") << QSize(1180, 970) << QSize(770, 882);
    QTest::newRow("2, wider") << QSize(1400, 970) << QSize(770, 882);
}

void TestMainWindow::grownPicture()
{
    QFETCH(QSize, window);
    QFETCH(QSize, area);
    WindowFixture f;
    f.enterAngle(QStringLiteral("30"));
    f.window.resize(window);
    QTRY_COMPARE(f.graph()->size(), area);
    // The canvas stays at the device's resolution; the twips are those of the first size.
    QCOMPARE(f.graph()->image().size(), area * f.graph()->devicePixelRatioF());
    QCOMPARE(f.graph()->scaleWidth(), 5775.0f);
    QCOMPARE(f.graph()->scaleHeight(), 6615.0f);
    // The picture at 30 degrees is drawn afresh at the new size, the arm's end 2420 twips out:
    // (2096, -1210).
    QCOMPARE(f.graph()->pixel(2096 * 0.95f, -1210 * 0.95f), qRgb(255, 0, 0));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    // And back to the first size.
    f.window.resize(590, 485);
    QTRY_COMPARE(f.graph()->size(), QSize(385, 441));
    QCOMPARE(f.window.layoutScale(), 1.0);
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestMainWindow::hugeWindowKeepsTheContentsAtTheLargestScreensSize_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("offset");
    // The largest screen, 1920 x 1200, needs the scale 1200 / 485 = 2.474: the contents are
    // 590 x 2.474 = 1459.8, so 1460, by 1200 pixels, centred: (3840 - 1459.8) / 2 = 1190.1 and
    // (2400 - 1200) / 2 = 600.
    QTest::newRow("twice the largest screen") << QSize(3840, 2400) << QPoint(1190, 600);
    // (20000 - 1459.8) / 2 = 9270.1 and (20000 - 1200) / 2 = 9400.
    QTest::newRow("20000 square") << QSize(20000, 20000) << QPoint(9270, 9400);
}

void TestMainWindow::hugeWindowKeepsTheContentsAtTheLargestScreensSize()
{
    QFETCH(QSize, window);
    QFETCH(QPoint, offset);
    QList<QSize> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.push_back(screen->geometry().size());
    QCOMPARE(screens, QList<QSize>({QSize(800, 800), QSize(1920, 1200)}));
    WindowFixture f;
    f.enterAngle(QStringLiteral("30"));
    // The window takes the size at once; no event is let through after it, so that the
    // backing store of a window this size is never painted.
    f.window.resize(window);
    QCOMPARE(f.window.size(), window);
    QCOMPARE(f.window.layoutScale(), 1200.0 / 485);
    // The area at (16, 32, 385, 441) x 2.474 = (39.6, 79.2, 952.6, 1091.1), moved by the
    // grey margin; the quit button at (508, 432, 61, 33) x 2.474 = (1256.9, 1068.9, 150.9, 81.6).
    QCOMPARE(f.graph()->geometry(), QRect(offset + QPoint(40, 79), QSize(953, 1091)));
    QCOMPARE(f.child("quitButton")->geometry(),
             QRect(offset + QPoint(1257, 1069), QSize(151, 82)));
    // The canvas is the area's at the device's resolution, drawn afresh at that size.
    QCOMPARE(f.graph()->image().size(), QSize(953, 1091) * f.graph()->devicePixelRatioF());
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestMainWindow::smallerLetsGoOfLargerPictures()
{
    // The style keeps pictures of the controls at each size in Qt's pixmap cache; a window
    // that grew and came back empties it, so none of the larger sizes stays.
    WindowFixture f;
    const QString kept = QStringLiteral("amberlin-test-kept");
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    QVERIFY(QPixmapCache::insert(kept, picture));
    f.window.resize(885, 728);
    QTRY_COMPARE(f.window.layoutScale(), 1.5);
    f.window.repaint();
    QPixmap found;
    QVERIFY(QPixmapCache::find(kept, &found));
    f.window.resize(590, 485);
    QTRY_COMPARE(f.window.layoutScale(), 1.0);
    QVERIFY(!QPixmapCache::find(kept, &found));
    // The window at its first size is drawn as before.
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestMainWindow::guideLinesErasedWhenGrown()
{
    WindowFixture f;
    f.window.resize(885, 728);
    QTRY_COMPARE(f.window.layoutScale(), 1.5);
    f.lesson().setGuideMode(GuideMode::Cross);
    // Lines through many places and away again: nothing of them stays.
    for (const QPoint at : {QPoint(100, 300), QPoint(101, 299), QPoint(400, 77), QPoint(289, 331)}) {
        QTest::mouseMove(f.graph(), at);
        QVERIFY(f.graph()->image() != cleanPicture(f.window));
    }
    QTest::mouseMove(&f.window, QPoint(f.window.width() - 2, f.window.height() - 2));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestMainWindow::sizeKeys()
{
    WindowFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // The offscreen screen is 800 x 800 and its windows have a frame of 2 pixels all round.
    const QRect available = f.window.screen()->availableGeometry();
    QCOMPARE(available, QRect(0, 0, 800, 800));
    QCOMPARE(f.window.frameGeometry().size() - f.window.size(), QSize(4, 4));
    QTest::keyClick(&f.window, Qt::Key_Equal, Qt::ControlModifier);
    QTRY_COMPARE(f.window.size(), QSize(738, 606));
    QCOMPARE(f.window.layoutScale(), 1.25);
    // The next quarter would pass the screen's width: the window grows to the largest size
    // that fits, 796 pixels inside the frame, 796 / 590 x 485 = 654.3 high. It moves left to
    // stay on the screen.
    QTest::keyClick(&f.window, Qt::Key_Plus, Qt::ControlModifier);
    QTRY_COMPARE(f.window.size(), QSize(796, 654));
    QCOMPARE(f.window.layoutScale(), 654.0 / 485);
    QTRY_COMPARE(f.window.frameGeometry(), QRect(0, 136, 800, 658));
    // No further.
    QTest::keyClick(&f.window, Qt::Key_Plus, Qt::ControlModifier);
    QTest::qWait(50);
    QCOMPARE(f.window.size(), QSize(796, 654));
    // Down by quarters to the first size, and no smaller.
    QTest::keyClick(&f.window, Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(f.window.size(), QSize(738, 606));
    QTest::keyClick(&f.window, Qt::Key_Minus, Qt::ControlModifier);
    QTRY_COMPARE(f.window.size(), QSize(590, 485));
    QTest::keyClick(&f.window, Qt::Key_Minus, Qt::ControlModifier);
    QTest::qWait(50);
    QCOMPARE(f.window.size(), QSize(590, 485));
    // Ctrl+0 from any size.
    f.window.resize(700, 560);
    QTRY_COMPARE(f.window.size(), QSize(700, 560));
    QTest::keyClick(&f.window, Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(f.window.size(), QSize(590, 485));
    QCOMPARE(f.window.layoutScale(), 1.0);
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestMainWindow::fullScreenKeys()
{
    WindowFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Escape outside full screen is the angle box's, which does nothing with it.
    QTest::keyClick(f.angleBox(), Qt::Key_Escape);
    QVERIFY(!f.window.isFullScreen());
    QTest::keyClick(&f.window, Qt::Key_F11);
    QTRY_VERIFY(f.window.isFullScreen());
    QTRY_COMPARE(f.window.size(), QSize(800, 800));
    QCOMPARE(f.window.layoutScale(), 800.0 / 590);
    // The width decides: (800 - 485 x 800 / 590) / 2 = 71.2 pixels of grey above and below;
    // the area at (16, 32, 385, 441) x 800 / 590 = (21.7, 43.4, 522.0, 598.0).
    QCOMPARE(f.graph()->geometry(), QRect(22, 71 + 43, 522, 598));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
    QTest::keyClick(f.angleBox(), Qt::Key_Escape);
    QTRY_VERIFY(!f.window.isFullScreen());
    QTRY_COMPARE(f.window.size(), QSize(590, 485));
    // F11 goes there and back too.
    QTest::keyClick(&f.window, Qt::Key_F11);
    QTRY_VERIFY(f.window.isFullScreen());
    QTest::keyClick(&f.window, Qt::Key_F11);
    QTRY_VERIFY(!f.window.isFullScreen());
    QTRY_COMPARE(f.window.size(), QSize(590, 485));
}

namespace {

// The window's place is kept apart from the settings, in the user's state folder.
QString placementFile()
{
    return QDir(qEnvironmentVariable("XDG_STATE_HOME"))
        .filePath(QStringLiteral("Amberlin/window.ini"));
}

} // namespace

void TestMainWindow::placementRoundTrip()
{
    QVERIFY(qEnvironmentVariableIsSet("XDG_STATE_HOME"));
    QFile::remove(placementFile());
    const QRect grown(30, 20, 738, 560);
    {
        WindowFixture f;
        f.window.setGeometry(grown);
        QTRY_COMPARE(f.window.geometry(), grown);
        // Closing the window keeps its place.
        QVERIFY(f.window.close());
    }
    QVERIFY(QFile::exists(placementFile()));
    MainWindow window;
    window.restorePlacement();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.geometry(), grown);
    QCOMPARE(window.layoutScale(), 560.0 / 485);
    QCOMPARE(window.drawingArea()->image(), cleanPicture(window));
}

void TestMainWindow::placementThatNoLongerFits()
{
    QFile::remove(placementFile());
    {
        QSettings settings(placementFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("window/geometry"), QRect(100, 50, 1180, 970));
        settings.setValue(QStringLiteral("window/screen"),
                          QGuiApplication::primaryScreen()->name());
    }
    // The screen is smaller than the window was: it opens at its first size and place.
    MainWindow window;
    window.restorePlacement();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(169, 136));
    QCOMPARE(window.size(), QSize(590, 485));
    QCOMPARE(window.layoutScale(), 1.0);
}

void TestMainWindow::quitBoxGrows()
{
    QWidget parent;
    const auto small = MessageBox::yesNoBox(&parent, QStringLiteral("question"),
                                            QStringLiteral("title"));
    const auto grown = MessageBox::yesNoBox(&parent, QStringLiteral("question"),
                                            QStringLiteral("title"), 2.0);
    QCOMPARE(grown->icon(), QMessageBox::Warning);
    QCOMPARE(grown->buttons().size(), 2);
    if (small->font().pixelSize() > 0)
        QCOMPARE(grown->font().pixelSize(), 2 * small->font().pixelSize());
    else
        QCOMPARE(grown->font().pointSizeF(), 2 * small->font().pointSizeF());
    // The warning sign, twice the size it has at the first size.
    const auto sign = [](const QMessageBox &box) {
        const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        return label ? label->pixmap().deviceIndependentSize().toSize() : QSize();
    };
    QVERIFY(!sign(*small).isEmpty());
    QCOMPARE(sign(*grown), sign(*small) * 2);
    QCOMPARE(grown->layout()->contentsMargins(), small->layout()->contentsMargins() * 2);
    // The buttons keep at least twice their first size.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(grown->buttons().at(i)->minimumSize(), small->buttons().at(i)->sizeHint() * 2);
    const QSize smallHint = small->sizeHint();
    const QSize grownHint = grown->sizeHint();
    QVERIFY2(grownHint.width() > smallHint.width() * 3 / 2
                 && grownHint.height() > smallHint.height() * 3 / 2,
             qPrintable(QStringLiteral("%1x%2 against %3x%4")
                            .arg(grownHint.width()).arg(grownHint.height())
                            .arg(smallHint.width()).arg(smallHint.height())));
}

void TestMainWindow::quitBoxFollowsTheWindow()
{
    WindowFixture f;
    QCOMPARE(f.box->layoutScale(), 1.0);
    f.window.resize(1180, 970);
    QTRY_COMPARE(f.window.layoutScale(), 2.0);
    QCOMPARE(f.box->layoutScale(), 2.0);
    f.window.resize(590, 485);
    QTRY_COMPARE(f.box->layoutScale(), 1.0);
}

void TestMainWindow::commandButtonsShowTheirCommands()
{
    // Each command with a button: the button is found by the name in the command's row and
    // shows what its action shows, under the name the row gives it, checkable with it.
    WindowFixture f;
    int buttons = 0;
    for (int i = 0; i <= int(Commands::Id::Quit); ++i) {
        const auto id = Commands::Id(i);
        const char *name = Commands::buttonName(id);
        if (!name)
            continue;
        ++buttons;
        const QAction *action = f.window.commands()->action(id);
        const auto *button = f.child<QAbstractButton>(name);
        QCOMPARE(button->text(), action->text());
        QCOMPARE(button->accessibleName(), Commands::accessibleName(id));
        QCOMPARE(button->isCheckable(), action->isCheckable());
    }
    QCOMPARE(buttons, 9);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
