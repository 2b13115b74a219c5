// The turning angle on its own, without a window: it steps the lesson's angle and gives way
// to any other change of it.
#include "hand/turning.h"
#include "lesson/lesson.h"

#include <QSignalSpy>
#include <QTest>

class TestTurning : public QObject
{
    Q_OBJECT

private slots:
    void stepsUpAndStops();
    void anotherChangeOfAngleStopsIt_data();
    void anotherChangeOfAngleStopsIt();
    void aChangeOfFunctionDoesNot();
    void noStartAtTheTop();
};

// Starting emits turningChanged(true), and stopping emits turningChanged(false) exactly once;
// after the stop, 60 ms with no steps shows the timer has ended.
void TestTurning::stepsUpAndStops()
{
    Lesson lesson;
    Turning turning(&lesson);
    QSignalSpy changes(&turning, &Turning::turningChanged);
    QVERIFY(turning.start());
    QTRY_VERIFY(lesson.angle() >= 3);
    QVERIFY(turning.isTurning());
    turning.stop();
    const qint16 stopped = lesson.angle();
    QTest::qWait(60);
    QCOMPARE(lesson.angle(), stopped);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

void TestTurning::anotherChangeOfAngleStopsIt_data()
{
    QTest::addColumn<int>("set");
    QTest::newRow("back to 0") << 0;
    QTest::newRow("a typed angle") << 120;
    QTest::newRow("a step") << -1;
}

void TestTurning::anotherChangeOfAngleStopsIt()
{
    QFETCH(int, set);
    Lesson lesson;
    lesson.setAngle(50);
    Turning turning(&lesson);
    QVERIFY(turning.start());
    QTRY_VERIFY(lesson.angle() >= 52);
    // A negative value is applied as a step through turnBy; any other value is set directly.
    if (set < 0)
        lesson.turnBy(set);
    else
        lesson.setAngle(set);
    // This is checked at once, with no event loop in between, so the angle change alone must stop
    // the turning.
    QVERIFY(!turning.isTurning());
    const qint16 now = lesson.angle();
    QTest::qWait(60);
    QCOMPARE(lesson.angle(), now);
}

// Changing the function or showing values must not stop the turning, and steps must continue
// afterwards.
void TestTurning::aChangeOfFunctionDoesNot()
{
    Lesson lesson;
    Turning turning(&lesson);
    QVERIFY(turning.start());
    lesson.setFunction(Function::Tangent);
    lesson.setValuesShown(true);
    QVERIFY(turning.isTurning());
    QTRY_VERIFY(lesson.angle() >= 3);
    turning.stop();
}

// At kMaxAngle there is no room to step, so start returns false and emits no signal.
void TestTurning::noStartAtTheTop()
{
    Lesson lesson;
    lesson.setAngle(Lesson::kMaxAngle);
    Turning turning(&lesson);
    QSignalSpy changes(&turning, &Turning::turningChanged);
    QVERIFY(!turning.start());
    QVERIFY(!turning.isTurning());
    QCOMPARE(changes.size(), 0);
}

QTEST_GUILESS_MAIN(TestTurning)
#include "tst_turning.moc"
