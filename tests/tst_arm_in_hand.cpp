// The main window with the arm in hand: dragging it with the mouse or a finger, and the
// angle turning by itself under the play button.

#include "support/clean_pictures.h"
#include "support/window_fixture.h"
#include "plot/graph_speech.h"
#include "plot/graph_window.h"
#include "trig/angle_text.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// The sine arm can be taken 2000 twips out; the tangent arm, much shorter, 600 twips out.
// Once taken, the pointer goes round 2800 twips out, where a pixel is a fifth of a degree.
constexpr double kSineGrip = 2000;
constexpr double kTangentGrip = 600;
constexpr double kRound = 2800;

const QString kPlay = QStringLiteral("回転");
const QString kStop = QStringLiteral("停止");

// The area's pixel in a direction, counter-clockwise from the x axis, at a distance in twips.
QPoint toward(const WindowFixture &f, double degrees, double twips)
{
    const double a = degrees * std::numbers::pi / 180;
    return f.graphPoint(float(twips * std::cos(a)), float(-twips * std::sin(a)));
}

// Takes the arm at `from` degrees and drags it round in steps of ten degrees or less to `to`,
// keeping hold of it.
void dragRound(const WindowFixture &f, int from, int to, double grip = kSineGrip)
{
    QTest::mouseMove(f.graph(), toward(f, from, grip));
    QTest::mousePress(f.graph(), Qt::LeftButton, {}, toward(f, from, grip));
    const int step = to > from ? 10 : -10;
    for (int at = from; at != to;) {
        at = std::abs(to - at) < 10 ? to : at + step;
        QTest::mouseMove(f.graph(), toward(f, at, kRound));
    }
}

QList<int> anglesOf(const QSignalSpy &spy)
{
    QList<int> angles;
    for (const QList<QVariant> &signal : spy)
        angles << signal.at(0).toInt();
    return angles;
}

// Every change one step on from the last, for a drag that goes one way.
bool continuous(const QList<int> &angles, int from)
{
    int last = from;
    for (const int angle : angles) {
        if (std::abs(angle - last) > 10)
            return false;
        last = angle;
    }
    return true;
}

QPushButton *playButton(const WindowFixture &f)
{
    return f.child<QPushButton>("playButton");
}

// No timer runs for the window or anything in it.
bool quiet(WindowFixture &f)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher->registeredTimers(&f.window).isEmpty())
        return false;
    for (QObject *child : f.window.findChildren<QObject *>()) {
        if (!dispatcher->registeredTimers(child).isEmpty())
            return false;
    }
    return true;
}

} // namespace

class TestArmInHand : public QObject
{
    Q_OBJECT

private slots:
    void dragTurnsTheArm_data();
    void dragTurnsTheArm();
    void guideLinesFollowTheDrag();
    void clickWithoutAMoveChangesNothing();
    void pressAwayFromTheArmChangesNothing_data();
    void pressAwayFromTheArmChangesNothing();
    void pointerShapes();
    void escapePutsTheAngleBack();
    void escapeInFullScreenPutsTheAngleBackFirst();
    void valuesFollowTheDrag();
    void graphWindowFollows();
    void dragIsHeardWhenItEnds();
    void fingerTurnsTheArm();
    void fingerAwayFromTheArmChangesNothing();
    void playTurnsAndStops();
    void spaceOnTheAreaTurnsAndStops();
    void otherChangesStopTheTurning_data();
    void otherChangesStopTheTurning();
    void typingIsNotOverwrittenByTheTurning();
    void actingInTheBoxStopsTheTurning_data();
    void actingInTheBoxStopsTheTurning();
    void passingThroughTheBoxKeepsItTurning();
    void turningStopsAtTheTop();
    void noTurningFromTheTop();
    void endingStopsTheTurning();
};

void TestArmInHand::dragTurnsTheArm_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("box");
    QTest::newRow("sin 0 to 60") << Function::Sine << 0 << 60 << 60 << " 60";
    QTest::newRow("sin 300 over a whole turn to 420") << Function::Sine << 300 << 420 << 420 << " 420";
    QTest::newRow("cos 30 back to -400") << Function::Cosine << 30 << -400 << -400 << "-400";
    QTest::newRow("tan 30 to 120") << Function::Tangent << 30 << 120 << 120 << " 120";
    QTest::newRow("tan 200 through upright to 280") << Function::Tangent << 200 << 280 << 280 << " 280";
    QTest::newRow("sin stops at the top") << Function::Sine << 32700 << 32800 << 32767 << " 32767";
    QTest::newRow("sin stops at the bottom") << Function::Sine << -32700 << -32800 << -32768 << "-32768";
}

void TestArmInHand::dragTurnsTheArm()
{
    QFETCH(Function, function);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, expected);
    QFETCH(QString, box);
    WindowFixture f;
    f.lesson().setFunction(function);
    f.lesson().setAngle(from);
    QSignalSpy spy(&f.lesson(), &Lesson::angleChanged);
    dragRound(f, from, to, function == Function::Tangent ? kTangentGrip : kSineGrip);
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, toward(f, to, kRound));
    QCOMPARE(int(f.lesson().angle()), expected);
    QCOMPARE(f.angleBox()->text(), box);
    QVERIFY(!f.window.armTaken());
    QVERIFY2(continuous(anglesOf(spy), from), qPrintable(QString::number(spy.size())));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestArmInHand::guideLinesFollowTheDrag()
{
    WindowFixture f;
    f.click("guideCrossButton");
    f.click("tangentButton");
    dragRound(f, 0, 45, kTangentGrip);
    QCOMPARE(f.lesson().angle(), qint16(45));
    // The lines stand where the pointer is, through the moved arm.
    const QPoint pointer = toward(f, 45, kRound);
    QCOMPARE(f.window.guideLines().cursorX(), float(pointer.x() * 15 + f.graph()->scaleLeft()));
    QCOMPARE(f.window.guideLines().cursorY(), qint16(pointer.y() * 15 + f.graph()->scaleTop()));
    // The vertical line, dotted, near the top of the canvas.
    const int column = f.graph()->devicePixel(f.window.guideLines().cursorX(), 0).x();
    int green = 0;
    for (int y = 0; y < 8; ++y)
        green += f.graph()->image().pixel(column, y) == qRgb(0, 240, 15);
    QVERIFY(green > 0);
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, pointer);
    // Off the area, the lines go and the picture is whole.
    QTest::mouseMove(f.child("guideModeGroup"), QPoint(2, 2));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestArmInHand::clickWithoutAMoveChangesNothing()
{
    WindowFixture f;
    f.lesson().setAngle(30);
    const QImage before = f.graph()->image();
    const QPoint onArm = toward(f, 30, kSineGrip);
    QSignalSpy spy(&f.lesson(), &Lesson::angleChanged);
    QTest::mouseClick(f.graph(), Qt::LeftButton, {}, onArm);
    // A move shorter than the drag distance is no drag either.
    QTest::mousePress(f.graph(), Qt::LeftButton, {}, onArm);
    const int nearly = QApplication::startDragDistance() / 2;
    QTest::mouseMove(f.graph(), onArm + QPoint(nearly, -nearly + 1));
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, onArm + QPoint(nearly, -nearly + 1));
    QCOMPARE(spy.size(), 0);
    QCOMPARE(f.angleBox()->text(), QStringLiteral(" 30"));
    QCOMPARE(f.graph()->image(), before);
}

void TestArmInHand::pressAwayFromTheArmChangesNothing_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("pressAt");
    QTest::addColumn<double>("twips");
    // 150 twips beside the arm's end is 10 pixels: the edge of the reach, taken; 11 are not.
    QTest::newRow("sin, another direction") << Function::Sine << 120 << kSineGrip;
    QTest::newRow("sin, near the origin") << Function::Sine << 30 << 300.0;
    QTest::newRow("sin, past the arm's end") << Function::Sine << 30 << 2600.0;
    QTest::newRow("tan, on the dotted extension") << Function::Tangent << 210 << kTangentGrip;
}

void TestArmInHand::pressAwayFromTheArmChangesNothing()
{
    // At 30 degrees; in the tangent picture the dotted extension runs out at 210.
    QFETCH(Function, function);
    QFETCH(int, pressAt);
    QFETCH(double, twips);
    WindowFixture f;
    f.lesson().setFunction(function);
    f.lesson().setAngle(30);
    const QImage before = f.graph()->image();
    QSignalSpy spy(&f.lesson(), &Lesson::angleChanged);
    QTest::mousePress(f.graph(), Qt::LeftButton, {}, toward(f, pressAt, twips));
    QVERIFY(!f.window.armTaken());
    for (const int at : {pressAt + 10, pressAt + 20, 90})
        QTest::mouseMove(f.graph(), toward(f, at, kRound));
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, toward(f, 90, kRound));
    QCOMPARE(spy.size(), 0);
    QCOMPARE(f.graph()->image(), before);
    QCOMPARE(f.graph()->cursor().shape(), Qt::CrossCursor);
}

void TestArmInHand::pointerShapes()
{
    WindowFixture f;
    QTest::mouseMove(f.graph(), toward(f, 0, kSineGrip));
    QCOMPARE(f.graph()->cursor().shape(), Qt::OpenHandCursor);
    QTest::mouseMove(f.graph(), toward(f, 90, kSineGrip));
    QCOMPARE(f.graph()->cursor().shape(), Qt::CrossCursor);
    QTest::mouseMove(f.graph(), toward(f, 0, kSineGrip));
    QTest::mousePress(f.graph(), Qt::LeftButton, {}, toward(f, 0, kSineGrip));
    QCOMPARE(f.graph()->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseMove(f.graph(), toward(f, 10, kRound));
    QCOMPARE(f.graph()->cursor().shape(), Qt::ClosedHandCursor);
    // Released away from the arm, the crosshair is back.
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, toward(f, 100, 500));
    QCOMPARE(f.graph()->cursor().shape(), Qt::CrossCursor);
    QTest::mouseMove(f.graph(), toward(f, 10, kSineGrip));
    QCOMPARE(f.graph()->cursor().shape(), Qt::OpenHandCursor);
}

void TestArmInHand::escapePutsTheAngleBack()
{
    WindowFixture f;
    f.lesson().setAngle(30);
    dragRound(f, 30, 90);
    QCOMPARE(f.lesson().angle(), qint16(90));
    QTest::keyClick(f.graph(), Qt::Key_Escape);
    QCOMPARE(f.lesson().angle(), qint16(30));
    QCOMPARE(f.angleBox()->text(), QStringLiteral(" 30"));
    QVERIFY(!f.window.armTaken());
    // The arm is let go: moving on turns nothing.
    QTest::mouseMove(f.graph(), toward(f, 120, kRound));
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, toward(f, 120, kRound));
    QCOMPARE(f.lesson().angle(), qint16(30));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestArmInHand::escapeInFullScreenPutsTheAngleBackFirst()
{
    // In full screen Escape leaves it, but not while the arm is held: then it lets the arm go
    // back, and the next Escape leaves full screen.
    WindowFixture f;
    f.window.showFullScreen();
    QTRY_VERIFY(f.window.isFullScreen());
    QTest::qWait(50);
    f.lesson().setAngle(30);
    dragRound(f, 30, 90);
    QCOMPARE(f.lesson().angle(), qint16(90));
    QTest::keyClick(f.graph(), Qt::Key_Escape);
    QCOMPARE(f.lesson().angle(), qint16(30));
    QVERIFY(f.window.isFullScreen());
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, toward(f, 90, kRound));
    QTest::keyClick(f.graph(), Qt::Key_Escape);
    QTRY_VERIFY(!f.window.isFullScreen());
    QCOMPARE(f.lesson().angle(), qint16(30));
}

void TestArmInHand::valuesFollowTheDrag()
{
    WindowFixture f;
    f.unlock();
    dragRound(f, 0, 30);
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("0.5000"));
    QCOMPARE(f.label("cosineValue")->text(), QStringLiteral("0.8660"));
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, toward(f, 30, kRound));
}

void TestArmInHand::graphWindowFollows()
{
    // The graph window follows the lesson: during a drag, and at each step of the turning.
    WindowFixture f;
    f.click("graphButton");
    GraphWindow *graph = f.window.graphWindow();
    QVERIFY(graph->isVisible());
    dragRound(f, 0, 40);
    QCOMPARE(graph->accessibleDescription(), GraphSpeech::describe(Function::Sine, 40, false));
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, toward(f, 40, kRound));
    f.click("playButton");
    QTRY_VERIFY(f.lesson().angle() >= 43);
    f.click("playButton");
    // The graph window has the keyboard here: it says the stop, and its state.
    QCOMPARE(QApplication::focusWidget(), graph);
    QCOMPARE(graph->accessibleDescription(),
             QStringLiteral("停止、") + GraphSpeech::describe(Function::Sine, f.lesson().angle(), false));
    graph->close();
}

void TestArmInHand::dragIsHeardWhenItEnds()
{
    // A screen reader hears the drawing area's description change only when the arm is let go.
    WindowFixture f;
    f.graph()->setFocus();
    dragRound(f, 0, 40);
    QCOMPARE(f.lesson().angle(), qint16(40));
    QCOMPARE(f.graph()->accessibleDescription(), QStringLiteral("正弦の作図、角度 0度、0 ラジアン"));
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, toward(f, 40, kRound));
    QCOMPARE(f.graph()->accessibleDescription(),
             QStringLiteral("正弦の作図、角度 40度、9分の2パイ ラジアン"));
}

void TestArmInHand::fingerTurnsTheArm()
{
    WindowFixture f;
    // The test owns the device it makes; it leaves the device list as it goes.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QTest::touchEvent(f.graph(), screen.get()).press(0, toward(f, 0, kSineGrip));
    for (int at = 10; at <= 60; at += 10)
        QTest::touchEvent(f.graph(), screen.get()).move(0, toward(f, at, kRound));
    QTest::touchEvent(f.graph(), screen.get()).release(0, toward(f, 60, kRound));
    QCOMPARE(f.lesson().angle(), qint16(60));
    QCOMPARE(f.angleBox()->text(), QStringLiteral(" 60"));
    QVERIFY(!f.window.armTaken());
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestArmInHand::fingerAwayFromTheArmChangesNothing()
{
    WindowFixture f;
    // The test owns the device it makes; it leaves the device list as it goes.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QTest::touchEvent(f.graph(), screen.get()).press(0, toward(f, 180, kSineGrip));
    QTest::touchEvent(f.graph(), screen.get()).move(0, toward(f, 120, kRound));
    QTest::touchEvent(f.graph(), screen.get()).release(0, toward(f, 120, kRound));
    QCOMPARE(f.lesson().angle(), qint16(0));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestArmInHand::playTurnsAndStops()
{
    WindowFixture f;
    QCOMPARE(playButton(f)->text(), kPlay);
    QSignalSpy spy(&f.lesson(), &Lesson::angleChanged);
    QCOMPARE(playButton(f)->accessibleName(), QStringLiteral("回転、角度の回転を始める"));
    f.click("playButton");
    QVERIFY(f.window.turning());
    QCOMPARE(playButton(f)->text(), kStop);
    QCOMPARE(playButton(f)->accessibleName(), QStringLiteral("停止、角度の回転を止める"));
    QTRY_VERIFY(f.lesson().angle() >= 10);
    f.click("playButton");
    QVERIFY(!f.window.turning());
    QCOMPARE(playButton(f)->text(), kPlay);
    QCOMPARE(playButton(f)->accessibleName(), QStringLiteral("回転、角度の回転を始める"));
    // Counter-clockwise, a degree a step (late steps come together), and still once stopped.
    const QList<int> angles = anglesOf(spy);
    for (qsizetype i = 0; i < angles.size(); ++i)
        QVERIFY(angles[i] > (i == 0 ? 0 : angles[i - 1]));
    const qint16 stopped = f.lesson().angle();
    QTest::qWait(100);
    QCOMPARE(f.lesson().angle(), stopped);
    QCOMPARE(f.angleBox()->text(), QLatin1Char(' ') + QString::number(stopped));
    QVERIFY(quiet(f));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestArmInHand::spaceOnTheAreaTurnsAndStops()
{
    WindowFixture f;
    f.graph()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.graph(), Qt::Key_Space);
    QVERIFY(f.window.turning());
    QCOMPARE(playButton(f)->text(), kStop);
    QTRY_VERIFY(f.lesson().angle() >= 3);
    QTest::keyClick(f.graph(), Qt::Key_Space);
    QVERIFY(!f.window.turning());
    QCOMPARE(playButton(f)->text(), kPlay);
    QVERIFY(quiet(f));
}

void TestArmInHand::otherChangesStopTheTurning_data()
{
    QTest::addColumn<QString>("change");
    for (const char *change : {"up arrow", "down arrow", "enter", "scroll bar", "reset", "drag",
                               "function"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TestArmInHand::otherChangesStopTheTurning()
{
    // Each of them takes the angle over; a change of function does not touch the angle and
    // the turning goes on.
    QFETCH(QString, change);
    WindowFixture f;
    f.lesson().setAngle(100);
    f.click("playButton");
    QTRY_VERIFY(f.lesson().angle() >= 103);
    const int before = f.lesson().angle();
    int expected = 0;
    if (change == QLatin1String("up arrow")) {
        QTest::keyClick(f.angleBox(), Qt::Key_Up);
        expected = f.lesson().angle();
        QVERIFY(expected == before + 1 || expected == before + 2);
    } else if (change == QLatin1String("down arrow")) {
        QTest::keyClick(f.angleBox(), Qt::Key_Down);
        expected = f.lesson().angle();
        QVERIFY(expected == before - 1 || expected == before);
    } else if (change == QLatin1String("enter")) {
        f.enterAngle(QStringLiteral("45"));
        expected = 45;
    } else if (change == QLatin1String("scroll bar")) {
        QTest::keyClick(f.child("angleScrollBar"), Qt::Key_PageUp);
        expected = 5;
    } else if (change == QLatin1String("reset")) {
        f.click("resetButton");
        expected = 0;
    } else if (change == QLatin1String("drag")) {
        QTest::mousePress(f.graph(), Qt::LeftButton, {}, toward(f, f.lesson().angle(), kSineGrip));
        QTest::mouseMove(f.graph(), toward(f, 200, kRound));
        QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, toward(f, 200, kRound));
        expected = 200;
    } else {
        f.click("cosineButton");
        QVERIFY(f.window.turning());
        QTRY_VERIFY(f.lesson().angle() >= before + 3);
        f.click("playButton");
        QVERIFY(quiet(f));
        QCOMPARE(f.graph()->image(), cleanPicture(f.window));
        return;
    }
    QVERIFY(!f.window.turning());
    QCOMPARE(playButton(f)->text(), kPlay);
    QCOMPARE(int(f.lesson().angle()), expected);
    QTest::qWait(60);
    QCOMPARE(int(f.lesson().angle()), expected);
    QVERIFY(quiet(f));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestArmInHand::typingIsNotOverwrittenByTheTurning()
{
    // A student clicks the angle box while it turns and types 120, slowly enough for the
    // turning to take steps in between: the first key stops it, and Enter reads 120.
    WindowFixture f;
    f.click("playButton");
    QTRY_VERIFY(f.lesson().angle() >= 3);
    QTest::mouseClick(f.angleBox(), Qt::LeftButton);
    QTest::keyClick(f.angleBox(), Qt::Key_A, Qt::ControlModifier);
    for (const char key : {'1', '2', '0'}) {
        QTest::keyClick(f.angleBox(), key);
        QTest::qWait(50);
    }
    QVERIFY(!f.window.turning());
    QCOMPARE(f.angleBox()->text(), QStringLiteral("120"));
    QTest::keyClick(f.angleBox(), Qt::Key_Return);
    QCOMPARE(int(f.lesson().angle()), 120);
    // Moving the text cursor is an act in the box too: the turning stops, and the cursor
    // stays where it was put.
    f.click("playButton");
    QVERIFY(f.window.turning());
    QTest::keyClick(f.angleBox(), Qt::Key_Left);
    QVERIFY(!f.window.turning());
}

void TestArmInHand::actingInTheBoxStopsTheTurning_data()
{
    // What the user does in the box while the angle turns, with pauses between the steps as
    // a hand leaves them, each long enough for several steps of the turning: whatever comes
    // first stops it, and the selection made stays to be typed over.
    QTest::addColumn<QString>("act");
    // What is selected once the act is done: all the box's text, the number alone (a double
    // click selects the word, not the space before it) or nothing.
    QTest::addColumn<QString>("selected");
    QTest::newRow("click, Ctrl+A") << "click ctrl+a" << "all";
    QTest::newRow("Ctrl+A alone") << "ctrl+a" << "all";
    QTest::newRow("double click") << "doubleclick" << "number";
    QTest::newRow("Shift+Home") << "shift+home" << "all";
    QTest::newRow("click, Home") << "click home" << "";
}

void TestArmInHand::actingInTheBoxStopsTheTurning()
{
    QFETCH(QString, act);
    QFETCH(QString, selected);
    WindowFixture f;
    f.lesson().setAngle(100);
    f.click("playButton");
    QTRY_VERIFY(f.lesson().angle() >= 103);
    QLineEdit *box = f.angleBox();
    qint16 stoppedAt = 0;
    for (const QString &step : act.split(QLatin1Char(' '))) {
        const QPoint inside = box->rect().center();
        if (step == QLatin1String("click"))
            QTest::mouseClick(box, Qt::LeftButton, {}, inside);
        else if (step == QLatin1String("doubleclick"))
            QTest::mouseDClick(box, Qt::LeftButton, {}, inside);
        else if (step == QLatin1String("ctrl+a"))
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        else if (step == QLatin1String("shift+home"))
            QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        else if (step == QLatin1String("home"))
            QTest::keyClick(box, Qt::Key_Home);
        else
            QFAIL(qPrintable(step));
        if (!stoppedAt)
            stoppedAt = f.lesson().angle();
        QVERIFY(!f.window.turning());
        QCOMPARE(playButton(f)->text(), kPlay);
        QTest::qWait(120);
    }
    // Nothing moved after the first act, and the box shows the angle it stopped at.
    QCOMPARE(f.lesson().angle(), stoppedAt);
    const QString shown = AngleText::format(stoppedAt);
    QCOMPARE(box->text(), shown);
    const QString number = QString::number(stoppedAt);
    QCOMPARE(box->selectedText(), selected == QLatin1String("all")      ? shown
                                  : selected == QLatin1String("number") ? number
                                                                        : QString());
    if (selected.isEmpty())
        return;
    // Typed over the selection, the new angle is taken as typed: 120, not 115120.
    for (const char key : {'1', '2', '0'}) {
        QTest::keyClick(box, key);
        QTest::qWait(50);
    }
    QCOMPARE(box->text(), QString(shown).replace(selected == QLatin1String("all") ? shown : number,
                                                 QStringLiteral("120")));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(int(f.lesson().angle()), 120);
    QCOMPARE(f.beeper->beeps, 0);
}

void TestArmInHand::passingThroughTheBoxKeepsItTurning()
{
    // Tab on the way through the box is no act in it: the angle turns on, the box all
    // selected as Tab left it, so that a key typed then replaces the whole angle.
    WindowFixture f;
    f.click("playButton");
    QTRY_VERIFY(f.lesson().angle() >= 3);
    QLineEdit *box = f.angleBox();
    box->setFocus(Qt::TabFocusReason);
    const qint16 before = f.lesson().angle();
    QTRY_VERIFY(f.lesson().angle() >= before + 3);
    QVERIFY(f.window.turning());
    QCOMPARE(box->selectedText(), box->text());
    QTest::keyClick(box, '7');
    QVERIFY(!f.window.turning());
    QCOMPARE(box->text(), QStringLiteral("7"));
    // And Tab out of it leaves it turning.
    f.click("playButton");
    QVERIFY(f.window.turning());
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(f.window.turning());
    QVERIFY(!box->hasFocus());
    f.click("playButton");
}

void TestArmInHand::turningStopsAtTheTop()
{
    WindowFixture f;
    f.lesson().setAngle(32760);
    f.click("playButton");
    QTRY_VERIFY(!f.window.turning());
    QCOMPARE(f.lesson().angle(), qint16(32767));
    QCOMPARE(playButton(f)->text(), kPlay);
    QCOMPARE(f.beeper->beeps, 0);
    QVERIFY(quiet(f));
    QCOMPARE(f.graph()->image(), cleanPicture(f.window));
}

void TestArmInHand::noTurningFromTheTop()
{
    // As the up arrow there: a beep, and nothing turns.
    WindowFixture f;
    f.lesson().setAngle(32767);
    f.click("playButton");
    QVERIFY(!f.window.turning());
    QCOMPARE(playButton(f)->text(), kPlay);
    QCOMPARE(f.beeper->beeps, 1);
    QVERIFY(quiet(f));
}

void TestArmInHand::endingStopsTheTurning()
{
    WindowFixture f;
    QSignalSpy ended(&f.window, &MainWindow::ended);
    f.click("playButton");
    QVERIFY(f.window.turning());
    f.window.close();
    QCOMPARE(ended.size(), 1);
    QVERIFY(!f.window.turning());
    QVERIFY(quiet(f));
}

QTEST_MAIN(TestArmInHand)
#include "tst_arm_in_hand.moc"
