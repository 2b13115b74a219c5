// The graph window running the lesson: its row of the main window's own actions, the reading
// of θ and the value, the points taken and dragged, Shift in both windows, F11, and 「並べる」.

#include "support/window_fixture.h"
#include "app/commands.h"
#include "plot/graph_header.h"
#include "plot/graph_placement.h"
#include "plot/graph_window.h"
#include "plot/wave_panel.h"
#include "platform/twips.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A move with the left button held, or none, and the modifiers given, as the window system
// sends it.
void dragMove(QWidget *widget, QPointF at, Qt::KeyboardModifiers modifiers,
              Qt::MouseButtons held = Qt::LeftButton)
{
    // Passing Qt::NoButton as the changed button and `held` as the button state makes this a plain
    // move rather than a press or release. Calling it with `held` set to Qt::NoButton gives a
    // hover with no button down, which is how the open-hand cursor is checked before any press.
    // The global position is mapped from the widget's own point, so both coordinates agree.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at),
                     Qt::NoButton, held, modifiers);
    QApplication::sendEvent(widget, &move);
}

// Opens the graph window through the main window and waits until it is exposed. On failure it
// returns nullptr, so each caller's QVERIFY(graph) stops the test before the pointer is used.
GraphWindow *openGraph(WindowFixture &f)
{
    f.window.showGraph();
    GraphWindow *graph = f.window.graphWindow();
    if (!QTest::qWaitForWindowExposed(graph))
        return nullptr;
    return graph;
}

// A point of the figure in the window's own pixels, as a fine pointer gives it.
QPointF inWindow(const GraphWindow *graph, QPointF inFigure)
{
    // Layouts from layoutOf are built over a rectangle at (0, 0), so their points are relative to
    // the figure. Adding the figure's top-left moves them into the window, below the header, as
    // figureStandsBelowTheHeader checks.
    return inFigure + QPointF(graph->figureRect().topLeft());
}

// A press or release of the left button there.
void pointerButton(QWidget *widget, QEvent::Type type, QPointF at)
{
    // The button state after the event holds the left button only for a press; a release leaves no
    // button held.
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Builds a layout over a rectangle of the figure's size from the lesson's current function and
// angle. Its toPlot and toCircle then give figure points that inWindow can shift into the window.
GraphGeometry::Layout layoutOf(const GraphWindow *graph, const Lesson &lesson)
{
    return GraphGeometry::layout(QRectF(QPointF(0, 0), QSizeF(graph->figureRect().size())),
                                 lesson.function(), lesson.angle());
}

// Row buttons are found by object name, "graph_" followed by the action's name, for example
// "graph_playAction".
QToolButton *rowButton(const GraphWindow *graph, const char *action)
{
    return graph->findChild<QToolButton *>(QStringLiteral("graph_") + QLatin1String(action));
}

} // namespace

// Some slots drive a GraphWindow opened from a full WindowFixture, so both windows can be checked.
// Others build a GraphWindow directly on a local Lesson and change the lesson's setters.
class TestGraphLesson : public QObject
{
    Q_OBJECT

private slots:
    void rowHoldsTheMainWindowsActions();
    void playTurnsInBothWindows();
    void reading_data();
    void reading();
    void readingOfAMovedWave();
    void figureStandsBelowTheHeader();
    void curveDraggedAlongTheAxis_data();
    void curveDraggedAlongTheAxis();
    void circlePointTurnedLikeTheArm();
    void shiftSnapsTheMainWindowsArm();
    void trueScaleDrawsARadianAsTheRadius();
    void f11FullScreen();
    void arrangeSideBySide();
};

void TestGraphLesson::rowHoldsTheMainWindowsActions()
{
    WindowFixture f;
    GraphWindow *graph = openGraph(f);
    QVERIFY(graph);
    // In the row's order from the left.
    QList<QToolButton *> buttons = graph->header()->findChildren<QToolButton *>();
    // findChildren returns children in object order, not by position, so sorting by x gives the
    // row as seen from left to right.
    std::sort(buttons.begin(), buttons.end(), [](const QToolButton *a, const QToolButton *b) {
        return a->x() < b->x();
    });
    QStringList texts;
    for (const QToolButton *button : buttons)
        texts << button->text();
    QCOMPARE(texts, (QStringList{QStringLiteral("Sin"), QStringLiteral("Cos"),
                                 QStringLiteral("Tan"), QStringLiteral("ラベル"),
                                 QStringLiteral("回転"), QStringLiteral("並べる"),
                                 QStringLiteral("プリント作成"), QStringLiteral("実寸")}));
    // The last button, 実寸, toggles and so must be checkable; trueScaleDrawsARadianAsTheRadius
    // exercises it.
    QVERIFY(buttons.last()->isCheckable());
    QCOMPARE(buttons.at(0)->accessibleName(), QStringLiteral("Sin、正弦、サインの作図"));
    // Chosen in the graph window, the function is chosen in both.
    QTest::mouseClick(buttons.at(2), Qt::LeftButton);
    // Index 2 is Tan in the order checked above.
    QCOMPARE(f.lesson().function(), Function::Tangent);
    QVERIFY(f.child<QPushButton>("tangentButton")->isChecked());
    QVERIFY(buttons.at(2)->isChecked());
    QVERIFY(!buttons.at(0)->isChecked());
    // Chosen in the main window, it shows in the graph window's row.
    f.click("cosineButton");
    QVERIFY(buttons.at(1)->isChecked());
    QVERIFY(!buttons.at(2)->isChecked());
    // The labels are one choice in both windows.
    QVERIFY(buttons.at(3)->isCheckable());
    QTest::mouseClick(buttons.at(3), Qt::LeftButton);
    QVERIFY(f.lesson().labelsShown());
    QVERIFY(f.child<QPushButton>("labelsButton")->isChecked());
    f.click("labelsButton");
    QVERIFY(!f.lesson().labelsShown());
    QVERIFY(!buttons.at(3)->isChecked());
}

void TestGraphLesson::playTurnsInBothWindows()
{
    WindowFixture f;
    GraphWindow *graph = openGraph(f);
    QVERIFY(graph);
    // The play button is found by its action's object name, since its text changes between 回転 and
    // 停止.
    QToolButton *play = rowButton(graph, "playAction");
    QVERIFY(play);
    QTest::mouseClick(play, Qt::LeftButton);
    // While turning, both windows' buttons read 停止. Stopping from the main window sets the graph
    // window's text back to 回転.
    QVERIFY(f.window.turning());
    QCOMPARE(play->text(), QStringLiteral("停止"));
    QCOMPARE(f.child<QPushButton>("playButton")->text(), QStringLiteral("停止"));
    f.click("playButton");
    QVERIFY(!f.window.turning());
    QCOMPARE(play->text(), QStringLiteral("回転"));
}

void TestGraphLesson::reading_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("angleText");
    QTest::addColumn<QString>("valueText");

    // With values hidden the value label is empty, while the angle reading is always shown.
    QTest::newRow("sine 30, values hidden")
        << Function::Sine << 30 << false << QStringLiteral("θ = 30° = π/6 rad") << QString();
    QTest::newRow("sine 30, values shown")
        << Function::Sine << 30 << true << QStringLiteral("θ = 30° = π/6 rad")
        << QStringLiteral("sinθ = 0.5000");
    // The degree part uses an ASCII hyphen, "-120°", but the radian part uses the minus sign
    // U+2212, "−2π/3". The expected strings must keep both characters exactly.
    QTest::newRow("cosine -120, shown")
        << Function::Cosine << -120 << true << QStringLiteral("θ = -120° = −2π/3 rad")
        << QStringLiteral("cosθ = -0.5000");
    // At 90° the tangent has no value, so the label shows 定義されない in place of a number.
    QTest::newRow("tangent 90, shown: undefined")
        << Function::Tangent << 90 << true << QStringLiteral("θ = 90° = π/2 rad")
        << QStringLiteral("tanθ = 定義されない");
    QTest::newRow("tangent 0, hidden")
        << Function::Tangent << 0 << false << QStringLiteral("θ = 0° = 0 rad") << QString();
}

void TestGraphLesson::reading()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    QFETCH(bool, shown);
    QFETCH(QString, angleText);
    QFETCH(QString, valueText);
    Lesson lesson;
    // The window is never shown; its header labels follow lesson changes made after construction,
    // as each setter below updates them.
    GraphWindow graph(&lesson);
    lesson.setFunction(function);
    lesson.setAngle(angle);
    lesson.setValuesShown(shown);
    QCOMPARE(graph.header()->angleLabel()->text(), angleText);
    QCOMPARE(graph.header()->valueLabel()->text(), valueText);
    // Hiding the values takes the number away at once.
    lesson.setValuesShown(false);
    QCOMPARE(graph.header()->valueLabel()->text(), QString());
}

void TestGraphLesson::readingOfAMovedWave()
{
    Lesson lesson;
    GraphWindow graph(&lesson);
    WavePanel *panel = graph.wavePanel();
    // Each entry must be accepted, since enter returns false otherwise. With A = 2, B = 2, C =
    // −π/3 and D = 1 the curve is y = 2 sin(2θ − π/3) + 1.
    QVERIFY(panel->enter(Wave::Parameter::A, QStringLiteral("2")));
    QVERIFY(panel->enter(Wave::Parameter::B, QStringLiteral("2")));
    QVERIFY(panel->enter(Wave::Parameter::C, QStringLiteral("-π/3")));
    QVERIFY(panel->enter(Wave::Parameter::D, QStringLiteral("1")));
    lesson.setAngle(30);
    // A wave being entered does not show the value by itself; the label stays empty until values
    // are shown.
    QCOMPARE(graph.header()->valueLabel()->text(), QString());
    lesson.setValuesShown(true);
    // y = 2 sin(2θ − π/3) + 1 at 30°: the point stands at y = 1, and the reading says so.
    QCOMPARE(graph.header()->valueLabel()->text(), QStringLiteral("y = 1.0000"));
    QVERIFY(graph.accessibleDescription().endsWith(QStringLiteral("、ワイ 1")));
    // At 60°, 2·60° − 60° = 60°, and 2·(√3/2) + 1 = 1 + √3 ≈ 2.7321.
    lesson.setAngle(60);
    QCOMPARE(graph.header()->valueLabel()->text(), QStringLiteral("y = 2.7321"));
    QVERIFY(lesson.setExactValuesShown(true));
    QCOMPARE(graph.header()->valueLabel()->text(), QStringLiteral("y = 1+√3"));
    QVERIFY(graph.accessibleDescription().endsWith(QStringLiteral("、ワイ 1 プラス ルート3")));
    // The tangent's asymptote of the moved wave: 2 tan(2θ − π/3) + 1 at 75°.
    lesson.setFunction(Function::Tangent);
    // At 75°, 2·75° − 60° = 90°, where the tangent is undefined.
    lesson.setAngle(75);
    QCOMPARE(graph.header()->valueLabel()->text(), QStringLiteral("y = 定義されない"));
    QVERIFY(graph.accessibleDescription().endsWith(QStringLiteral("、ワイ 定義されない")));
    // The plain curve again: y is the function's value, named as the readout names it, in the
    // exact form chosen above, which outlasts the changes of angle.
    panel->reset();
    lesson.setFunction(Function::Sine);
    lesson.setAngle(60);
    QCOMPARE(graph.header()->valueLabel()->text(), QStringLiteral("sinθ = √3/2"));
    QVERIFY(lesson.setExactValuesShown(false));
    QCOMPARE(graph.header()->valueLabel()->text(), QStringLiteral("sinθ = 0.8660"));
    // The spoken description keeps the exact form, 2分のルート3, even after the label has gone back to
    // decimals.
    QVERIFY(graph.accessibleDescription().endsWith(QStringLiteral("、サイン 2分のルート3")));
}

void TestGraphLesson::figureStandsBelowTheHeader()
{
    Lesson lesson;
    GraphWindow graph(&lesson);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    // The header sits at the window's top-left and spans its full width; the figure takes the
    // height between it and the wave panel.
    const QRect header = graph.header()->geometry();
    QCOMPARE(header.topLeft(), QPoint(0, 0));
    QCOMPARE(header.width(), graph.width());
    // Down to the wave's panel under it.
    QCOMPARE(graph.figureRect(),
             QRect(0, header.height(), graph.width(),
                   graph.height() - header.height() - graph.wavePanel()->sizeHint().height()));
    // Readable from the back of a room: larger than the window's own type, and larger still
    // on a larger window.
    const int small = graph.header()->angleLabel()->font().pixelSize();
    // The message prints the actual pixel size when the check fails.
    QVERIFY2(small >= GraphHeader::kMinimumTextPixels, qPrintable(QString::number(small)));
    // Resizing is asynchronous on some window systems, hence QTRY_COMPARE before the font size is
    // read.
    graph.resize(1800, 970);
    QTRY_COMPARE(graph.size(), QSize(1800, 970));
    // The header's font grows with the window; at 1800 × 970 it is expected to be 60 pixels.
    QCOMPARE(graph.header()->angleLabel()->font().pixelSize(), 60);
    QCOMPARE(graph.figureRect().top(), graph.header()->height());
}

void TestGraphLesson::curveDraggedAlongTheAxis_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<double>("theta");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("angle");
    // `theta` is the pointer's final θ in degrees and `angle` the expected lesson angle. With
    // Shift, the expected values agree with rounding to the nearest 15°: 52 lies 7 from 45 and 8
    // from 60, and 200 lies 5 from 195.
    QTest::newRow("sine to 90") << Function::Sine << 90.0 << false << 90;
    QTest::newRow("cosine to -135") << Function::Cosine << -135.0 << false << -135;
    QTest::newRow("sine to 52 with Shift: 45") << Function::Sine << 52.0 << true << 45;
    QTest::newRow("tangent to 200 with Shift: 195") << Function::Tangent << 200.0 << true << 195;
}

void TestGraphLesson::curveDraggedAlongTheAxis()
{
    QFETCH(Function, function);
    QFETCH(double, theta);
    QFETCH(bool, shift);
    QFETCH(int, angle);
    WindowFixture f;
    f.lesson().setFunction(function);
    GraphWindow *graph = openGraph(f);
    QVERIFY(graph);
    const GraphGeometry::Layout l = layoutOf(graph, f.lesson());
    // The press lands on the curve's point at θ = 0, at the function's value there: 0 for sine and
    // tangent, 1 for cosine.
    const QPointF press = inWindow(graph, l.toPlot(0, GraphGeometry::value(function, 0)));
    // A hover with no button over the point must show the open hand before anything is taken.
    dragMove(graph, press, Qt::NoModifier, Qt::NoButton);
    QCOMPARE(graph->cursor().shape(), Qt::OpenHandCursor);
    pointerButton(graph, QEvent::MouseButtonPress, press);
    QVERIFY(graph->pointTaken());
    // The pointer goes along and somewhat off the θ axis: only its θ counts.
    dragMove(graph, inWindow(graph, l.toPlot(theta / 2, 0.3)),
             shift ? Qt::ShiftModifier : Qt::NoModifier);
    dragMove(graph, inWindow(graph, l.toPlot(theta, -0.4)),
             shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(int(f.lesson().angle()), angle);
    // The main window's angle box follows a drag made in the graph window.
    QCOMPARE(f.angleBox()->text().trimmed(), QString::number(angle));
    QCOMPARE(graph->cursor().shape(), Qt::ClosedHandCursor);
    pointerButton(graph, QEvent::MouseButtonRelease, inWindow(graph, l.toPlot(theta, -0.4)));
    QVERIFY(!graph->pointTaken());
}

void TestGraphLesson::circlePointTurnedLikeTheArm()
{
    WindowFixture f;
    f.lesson().setAngle(30);
    GraphWindow *graph = openGraph(f);
    QVERIFY(graph);
    const GraphGeometry::Layout l = layoutOf(graph, f.lesson());
    // Converts a direction in degrees and a distance in radii into circle coordinates, then into
    // window pixels.
    const auto at = [&](double degrees, double units) {
        const double a = degrees * std::numbers::pi / 180;
        return inWindow(graph, l.toCircle(units * std::cos(a), units * std::sin(a)));
    };
    // Away from the arm nothing is taken.
    pointerButton(graph, QEvent::MouseButtonPress, at(200, 1));
    QVERIFY(!graph->pointTaken());
    pointerButton(graph, QEvent::MouseButtonRelease, at(200, 1));
    pointerButton(graph, QEvent::MouseButtonPress, at(30, 1));
    QVERIFY(graph->pointTaken());
    // Round past a whole turn, as the arm counts on.
    for (const int direction : {90, 180, 270, 340})
        dragMove(graph, at(direction, 1.2), Qt::NoModifier);
    QCOMPARE(int(f.lesson().angle()), 340);
    // From 340° to 20° the shorter way is +40° across zero, so the angle counts on to 380 rather
    // than falling back to 20.
    dragMove(graph, at(20, 1.2), Qt::NoModifier);
    QCOMPARE(int(f.lesson().angle()), 380);
    // With Shift, 37° rounds to 30°, and with the whole turn kept that is 360 + 30 = 390.
    dragMove(graph, at(37, 1.2), Qt::ShiftModifier);
    QCOMPARE(int(f.lesson().angle()), 390);
    pointerButton(graph, QEvent::MouseButtonRelease, at(37, 1.2));
    QVERIFY(!graph->pointTaken());
}

void TestGraphLesson::shiftSnapsTheMainWindowsArm()
{
    WindowFixture f;
    // Distances are in twips, as graphPoint takes them. The y component is negated first; with
    // that, a direction of 20° reads back as angle 20 below.
    const auto toward = [&](double degrees, double twips) {
        const double a = degrees * std::numbers::pi / 180;
        return f.graphPoint(float(twips * std::cos(a)), float(-twips * std::sin(a)));
    };
    // A hover then a press 2000 twips out along 0° takes the arm; later moves go to 2800 twips,
    // where only the direction counts.
    QTest::mouseMove(f.graph(), toward(0, 2000));
    QTest::mousePress(f.graph(), Qt::LeftButton, {}, toward(0, 2000));
    QVERIFY(f.window.armTaken());
    dragMove(f.graph(), toward(20, 2800), Qt::NoModifier);
    QCOMPARE(int(f.lesson().angle()), 20);
    // With Shift, 38° goes to 45 and 37° to 30; the two sides of 37.5° round to different
    // multiples of 15.
    dragMove(f.graph(), toward(38, 2800), Qt::ShiftModifier);
    QCOMPARE(int(f.lesson().angle()), 45);
    dragMove(f.graph(), toward(37, 2800), Qt::ShiftModifier);
    QCOMPARE(int(f.lesson().angle()), 30);
    // Shift let go: the whole degree under the pointer again.
    dragMove(f.graph(), toward(37, 2800), Qt::NoModifier);
    QCOMPARE(int(f.lesson().angle()), 37);
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, toward(37, 2800));
}

void TestGraphLesson::trueScaleDrawsARadianAsTheRadius()
{
    Lesson lesson;
    lesson.setAngle(60);
    GraphWindow graph(&lesson);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    QToolButton *button = rowButton(&graph, "trueScaleAction");
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("実寸"));
    QVERIFY(!graph.trueScale());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(graph.trueScale());
    // The red point on the curve stands where the true scale's layout puts sin 60°.
    const QRect figure = graph.figureRect();
    // The same layout the checks expect in true scale, with the trueScale flag set; θ then runs
    // from 0 to 360.
    const GraphGeometry::Layout l = GraphGeometry::layout(
        QRectF(QPointF(0, 0), QSizeF(figure.size())), Function::Sine, 60, {}, true);
    QCOMPARE(l.range.first, 0);
    QCOMPARE(l.range.last, 360);
    // The grab covers only the figure. Pixel positions are divided by the device pixel ratio to
    // return to logical pixels, with +0.5 taking each pixel's centre.
    const QImage image = graph.grab(figure).toImage();
    const double ratio = image.devicePixelRatio();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The scan starts at plotLeft, in device pixels, so red pixels left of the plot area are
        // not counted.
        for (int x = int(l.plotLeft * ratio); x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) {
                sx += (x + 0.5) / ratio;
                sy += (y + 0.5) / ratio;
                ++n;
            }
        }
    }
    QVERIFY(n > 0);
    const QPointF expected = l.toPlot(60, std::sin(std::numbers::pi / 3));
    // The centroid of the strongly red pixels must lie within one logical pixel of sin 60° on the
    // true-scale plot.
    QVERIFY2(std::abs(sx / n - expected.x()) < 1 && std::abs(sy / n - expected.y()) < 1,
             qPrintable(QStringLiteral("(%1, %2) against (%3, %4)")
                            .arg(sx / n).arg(sy / n).arg(expected.x()).arg(expected.y())));
    // The curve's point dragged in true scale follows the pointer's θ on that axis.
    const QPointF press = inWindow(&graph, l.toPlot(60, 0));
    pointerButton(&graph, QEvent::MouseButtonPress, press);
    dragMove(&graph, inWindow(&graph, l.toPlot(180, 0)), Qt::NoModifier);
    QCOMPARE(int(lesson.angle()), 180);
    pointerButton(&graph, QEvent::MouseButtonRelease, inWindow(&graph, l.toPlot(180, 0)));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!graph.trueScale());
}

void TestGraphLesson::f11FullScreen()
{
    WindowFixture f;
    GraphWindow *graph = openGraph(f);
    QVERIFY(graph);
    // The graph window must be the active window before F11 is sent, so the key reaches it.
    graph->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(graph));
    QTest::keyClick(graph, Qt::Key_F11);
    QTRY_VERIFY(graph->isFullScreen());
    // Only the graph window goes full screen; the main window stays as it was.
    QVERIFY(!f.window.isFullScreen());
    QTest::keyClick(graph, Qt::Key_F11);
    QTRY_VERIFY(!graph->isFullScreen());
}

void TestGraphLesson::arrangeSideBySide()
{
    WindowFixture f;
    // The command appears both as an action with a shortcut and as a main-window button, and both
    // carry the text 並べる.
    QAction *arrange = f.window.commands()->action(Commands::Id::Arrange);
    QCOMPARE(arrange->text(), QStringLiteral("並べる"));
    QCOMPARE(arrange->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    QCOMPARE(f.child<QPushButton>("arrangeButton")->text(), QStringLiteral("並べる"));
    // The graph window opens with the arrangement when it was closed.
    QTest::keyClick(&f.window, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    GraphWindow *graph = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    const QRect available = f.window.screen()->availableGeometry();
    // The margins are the frame minus the client size, meaning the decoration summed over both
    // sides in each direction.
    const QSize margins = f.window.frameGeometry().size() - f.window.size();
    // The expected frames come from GraphPlacement::sideBySide with the graph window's minimum
    // frame size, its minimum plus margins.
    const GraphPlacement::SideBySide expected = GraphPlacement::sideBySide(
        available, margins, graph->minimumSize() + margins);
    // Window moves are applied asynchronously, so QTRY waits for the frames to settle.
    QTRY_COMPARE(f.window.frameGeometry(), expected.mainFrame);
    QTRY_COMPARE(graph->frameGeometry(), expected.graphFrame);
    QCOMPARE(f.window.layoutScale(), expected.mainScale);
    // Both on the screen from top to bottom; the graph window never over the main window's
    // controls.
    QVERIFY(available.contains(expected.mainFrame));
    QVERIFY(available.contains(expected.graphFrame));
    QCOMPARE(expected.mainFrame.height(), available.height());
    QCOMPARE(expected.graphFrame.height(), available.height());
    // Each named control's rectangle, in global coordinates, must not intersect the graph window's
    // frame.
    for (const char *name : {"angleFrame", "valueFrame", "functionFrame", "guideModeGroup",
                             "graphButton", "playButton", "quitButton"}) {
        const QWidget *control = f.child(name);
        QVERIFY2(!graph->frameGeometry().intersects(
                     QRect(control->mapToGlobal(QPoint(0, 0)), control->size())),
                 name);
    }
    // Pressed again, with both open, it changes nothing.
    f.child<QPushButton>("arrangeButton")->click();
    QTRY_COMPARE(graph->frameGeometry(), expected.graphFrame);
}

// QTEST_MAIN creates the QApplication that the widgets in every slot need.
QTEST_MAIN(TestGraphLesson)
#include "tst_graph_lesson.moc"
