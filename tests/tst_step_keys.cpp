/*
 * Checks StepKeys::degrees, the list of drawing-area keys and the angle step each key gives. It
 * also checks that both the drawing area in the main window and the separate graph window turn the
 * lesson's angle by exactly that step. Each row goes through three paths: straight to
 * StepKeys::degrees as a synthetic event, then as a key click on the focused drawing area, then as
 * a key click on the graph window opened from the graph button. Rows that expect 0 are keys and
 * modifiers that must leave the angle alone, and no row may beep.
 */
#include "support/window_fixture.h"

#include "hand/step_keys.h"
#include "plot/graph_window.h"

#include <QKeyEvent>
#include <QTest>

// The drawing area's step keys, listed once: the list itself, and the drawing area and the
// graph window's figure turning the angle by it and by nothing else.
class TestStepKeys : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
};

void TestStepKeys::steps_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("degrees");
    const Qt::KeyboardModifiers none;
    QTest::newRow("left") << int(Qt::Key_Left) << none << -1;
    QTest::newRow("down") << int(Qt::Key_Down) << none << -1;
    QTest::newRow("right") << int(Qt::Key_Right) << none << +1;
    QTest::newRow("up") << int(Qt::Key_Up) << none << +1;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << none << +15;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << none << -15;
    // The keypad modifier alone still steps, while shift, ctrl and alt each give 0.
    QTest::newRow("keypad up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                               << +1;
    QTest::newRow("shift right") << int(Qt::Key_Right)
                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
    QTest::newRow("ctrl left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier)
                               << 0;
    QTest::newRow("alt page up") << int(Qt::Key_PageUp) << Qt::KeyboardModifiers(Qt::AltModifier)
                                 << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << none << 0;
}

void TestStepKeys::steps()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, degrees);
    // The event is built without a widget, so this step checks the list alone.
    const QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCOMPARE(StepKeys::degrees(&event), degrees);

    WindowFixture f;
    // Starting from 100, a page-down row expects 85 and a page-up row expects 115.
    f.lesson().setAngle(100);
    // Focus is given to the drawing area so that the click reaches it.
    f.graph()->setFocus();
    QTest::keyClick(f.graph(), Qt::Key(key), modifiers);
    QCOMPARE(f.lesson().angle(), 100 + degrees);

    // The angle is reset because the click on the drawing area has already moved it.
    f.lesson().setAngle(100);
    f.click("graphButton");
    GraphWindow *graphWindow = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graphWindow));
    QTest::keyClick(graphWindow, Qt::Key(key), modifiers);
    QCOMPARE(f.lesson().angle(), 100 + degrees);
    // A zero row must pass silently rather than be refused with a beep.
    QCOMPARE(f.beeper->beeps, 0);
    graphWindow->close();
}

QTEST_MAIN(TestStepKeys)
#include "tst_step_keys.moc"
