/*
 * Exercises Lesson, the state behind the window: a signed 16-bit angle, a function, a guide-line
 * mode and switches for values, exact values and labels, plus an open question that holds the
 * angle. Setters return whether they took the value and emit their change signal only when the
 * value really changes, and QSignalSpy or connected lambdas record what is emitted and in what
 * order. The exact-value and question tests rely on that order: state that depends on the new
 * angle is already settled by the time angleChanged is heard.
 */
#include "lesson/lesson.h"

#include <QSignalSpy>
#include <QTest>

class TestLesson : public QObject
{
    Q_OBJECT

private slots:
    void startsAtZeroSineNoLinesLocked();
    void setAngle_data();
    void setAngle();
    void turnByStopsAtTheLimits_data();
    void turnByStopsAtTheLimits();
    void signalsOnlyOnChange();
    void guideModeCycle();
    void labelsSignalOnlyOnChange();
    void exactValues_data();
    void exactValues();
    void exactValuesOutlastTheAngle();
    void questionHoldsAngleAndFunction();
    void questionHidesValuesBeforeItsAngleIsHeard();
};

void TestLesson::startsAtZeroSineNoLinesLocked()
{
    const Lesson lesson;
    QCOMPARE(lesson.angle(), qint16(0));
    QCOMPARE(lesson.function(), Function::Sine);
    QCOMPARE(lesson.guideMode(), GuideMode::None);
    QVERIFY(!lesson.valuesShown());
    QVERIFY(!lesson.exactValuesShown());
    QVERIFY(!lesson.labelsShown());
}

void TestLesson::setAngle_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("after");
    QTest::newRow("within") << 30 << true << 30;
    QTest::newRow("several turns") << 780 << true << 780;
    QTest::newRow("top of the range") << 32767 << true << 32767;
    // The accepted range is exactly qint16's, -32768 to 32767, and the angle is not folded into
    // one turn, as 780 shows.
    QTest::newRow("bottom of the range") << -32768 << true << -32768;
    // An angle just outside the range is refused outright, not clamped or wrapped: the angle stays
    // 0 and no signal is emitted.
    QTest::newRow("one above") << 32768 << false << 0;
    QTest::newRow("one below") << -32769 << false << 0;
}

void TestLesson::setAngle()
{
    QFETCH(int, degrees);
    QFETCH(bool, taken);
    QFETCH(int, after);
    Lesson lesson;
    QSignalSpy changed(&lesson, &Lesson::angleChanged);
    QCOMPARE(lesson.setAngle(degrees), taken);
    QCOMPARE(int(lesson.angle()), after);
    QCOMPARE(changed.count(), taken ? 1 : 0);
}

void TestLesson::turnByStopsAtTheLimits_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("by");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("after");
    QTest::newRow("up") << 30 << 1 << true << 31;
    QTest::newRow("down") << 30 << -1 << true << 29;
    QTest::newRow("up at the top") << 32767 << 1 << false << 32767;
    QTest::newRow("down at the bottom") << -32768 << -1 << false << -32768;
    // A step that would leave the range is refused whole rather than cut short at 32767, so the
    // angle stays 32760.
    QTest::newRow("page past the top") << 32760 << 15 << false << 32760;
}

void TestLesson::turnByStopsAtTheLimits()
{
    QFETCH(int, from);
    QFETCH(int, by);
    QFETCH(bool, taken);
    QFETCH(int, after);
    Lesson lesson;
    // Checked so that a refused starting angle cannot pass as a refused turn.
    QVERIFY(lesson.setAngle(from));
    QCOMPARE(lesson.turnBy(by), taken);
    QCOMPARE(int(lesson.angle()), after);
}

void TestLesson::signalsOnlyOnChange()
{
    Lesson lesson;
    QSignalSpy angle(&lesson, &Lesson::angleChanged);
    QSignalSpy function(&lesson, &Lesson::functionChanged);
    QSignalSpy mode(&lesson, &Lesson::guideModeChanged);
    QSignalSpy shown(&lesson, &Lesson::valuesShownChanged);
    lesson.setAngle(0);
    lesson.setFunction(Function::Sine);
    lesson.setGuideMode(GuideMode::None);
    lesson.setValuesShown(false);
    QCOMPARE(angle.count() + function.count() + mode.count() + shown.count(), 0);

    lesson.setAngle(45);
    lesson.setFunction(Function::Tangent);
    lesson.setGuideMode(GuideMode::Vertical);
    lesson.setValuesShown(true);
    QCOMPARE(angle.takeFirst().at(0).value<qint16>(), qint16(45));
    QCOMPARE(function.takeFirst().at(0).value<Function>(), Function::Tangent);
    QCOMPARE(mode.takeFirst().at(0).value<GuideMode>(), GuideMode::Vertical);
    QCOMPARE(shown.takeFirst().at(0).toBool(), true);
}

void TestLesson::guideModeCycle()
{
    // A right click runs through the modes in the order of their buttons' numbers.
    QCOMPARE(next(GuideMode::None), GuideMode::Cross);
    QCOMPARE(next(GuideMode::Cross), GuideMode::Vertical);
    QCOMPARE(next(GuideMode::Vertical), GuideMode::Horizontal);
    QCOMPARE(next(GuideMode::Horizontal), GuideMode::None);
}

void TestLesson::labelsSignalOnlyOnChange()
{
    Lesson lesson;
    QSignalSpy labels(&lesson, &Lesson::labelsShownChanged);
    lesson.setLabelsShown(false);
    QCOMPARE(labels.count(), 0);
    lesson.setLabelsShown(true);
    // Repeating true is no change and adds no second signal.
    lesson.setLabelsShown(true);
    QCOMPARE(labels.count(), 1);
    QCOMPARE(labels.takeFirst().at(0).toBool(), true);
    QVERIFY(lesson.labelsShown());
}

void TestLesson::exactValues_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("valuesShown");
    QTest::addColumn<bool>("taken");
    // Exact values are taken only at multiples of 15 while the values are shown; 765 is 51 x 15,
    // two turns plus 45, so whole turns do not matter.
    QTest::newRow("shown, a multiple of 15") << 30 << true << true;
    QTest::newRow("shown, several turns on") << 765 << true << true;
    QTest::newRow("shown, no exact forms") << 31 << true << false;
    QTest::newRow("hidden") << 30 << false << false;
}

void TestLesson::exactValues()
{
    QFETCH(int, angle);
    QFETCH(bool, valuesShown);
    QFETCH(bool, taken);
    Lesson lesson;
    lesson.setAngle(angle);
    lesson.setValuesShown(valuesShown);
    // The spy starts after the setup, so it counts only what follows from here.
    QSignalSpy exact(&lesson, &Lesson::exactValuesShownChanged);
    QCOMPARE(lesson.setExactValuesShown(true), taken);
    QCOMPARE(lesson.exactValuesShown(), taken);
    QCOMPARE(exact.count(), taken ? 1 : 0);
    // Hiding the values ends them.
    lesson.setValuesShown(false);
    QVERIFY(!lesson.exactValuesShown());
    // Hiding the values emits a second signal as it ends the exact values, so an accepted row
    // counts two.
    QCOMPARE(exact.count(), taken ? 2 : 0);
}

void TestLesson::exactValuesOutlastTheAngle()
{
    Lesson lesson;
    lesson.setAngle(45);
    lesson.setValuesShown(true);
    QVERIFY(lesson.setExactValuesShown(true));
    QStringList heard;
    connect(&lesson, &Lesson::angleChanged, &lesson, [&] {
        heard << QStringLiteral("angle, exact %1").arg(lesson.exactValuesShown());
    });
    connect(&lesson, &Lesson::exactValuesShownChanged, &lesson,
            [&](bool shown) { heard << QStringLiteral("exact %1").arg(shown); });
    // Chosen once, the exact forms stay from one angle that has them to the next.
    lesson.setAngle(60);
    // 45 and 60 both have exact forms, so only angleChanged is heard and the exact values' own
    // signal is not emitted.
    QCOMPARE(heard, (QStringList{"angle, exact 1"}));
    // Where there are none the decimals show, already when the new angle is heard ...
    lesson.setAngle(61);
    // At 61 the flag is already false inside angleChanged, and its own signal comes after that.
    QCOMPARE(heard, (QStringList{"angle, exact 1", "angle, exact 0", "exact 0"}));
    // ... and the exact forms come back at the next angle that has them.
    lesson.setAngle(-210);
    // -210 is a multiple of 15, so the earlier choice brings the exact forms back with no new
    // call.
    QCOMPARE(heard.mid(3), (QStringList{"angle, exact 1", "exact 1"}));
    // Clicked again, they end, and stay ended.
    QVERIFY(lesson.setExactValuesShown(false));
    lesson.setAngle(30);
    // Switching off clears the choice itself: 30 has exact forms, yet they stay off.
    QCOMPARE(heard.mid(5), (QStringList{"exact 0", "angle, exact 0"}));
    // Chosen at an angle without them, they are refused and nothing is chosen.
    lesson.setAngle(31);
    QVERIFY(!lesson.setExactValuesShown(true));
    lesson.setAngle(45);
    // A refused request records no choice, so 45 still shows decimals.
    QVERIFY(!lesson.exactValuesShown());
}

void TestLesson::questionHoldsAngleAndFunction()
{
    Lesson lesson;
    // kMaxAngle + 1 lies outside the range, so no question opens.
    QVERIFY(!lesson.openQuestion(Lesson::kMaxAngle + 1));
    QVERIFY(!lesson.questionOpen());
    QVERIFY(lesson.openQuestion(240));
    QVERIFY(lesson.questionOpen());
    QCOMPARE(lesson.angle(), qint16(240));

    QSignalSpy angle(&lesson, &Lesson::angleChanged);
    QSignalSpy function(&lesson, &Lesson::functionChanged);
    // With a question open, each change of angle or function is refused and emits nothing.
    QVERIFY(!lesson.setAngle(30));
    QVERIFY(!lesson.turnBy(1));
    QVERIFY(!lesson.setFunction(Function::Tangent));
    // Asking for what it holds already is no change to refuse.
    QVERIFY(lesson.setFunction(Function::Sine));
    QCOMPARE(lesson.angle(), qint16(240));
    QCOMPARE(lesson.function(), Function::Sine);
    QCOMPARE(angle.count(), 0);
    QCOMPARE(function.count(), 0);
    // The next question moves the held angle; the guide lines and labels stay free.
    QVERIFY(lesson.openQuestion(135));
    QCOMPARE(lesson.angle(), qint16(135));
    lesson.setLabelsShown(true);
    QVERIFY(lesson.labelsShown());

    QSignalSpy open(&lesson, &Lesson::questionOpenChanged);
    lesson.closeQuestion();
    lesson.closeQuestion();
    // The second close is no change, so questionOpenChanged is emitted once.
    QCOMPARE(open.count(), 1);
    QVERIFY(lesson.setAngle(30));
    QVERIFY(lesson.setFunction(Function::Tangent));
}

void TestLesson::questionHidesValuesBeforeItsAngleIsHeard()
{
    Lesson lesson;
    lesson.setValuesShown(true);
    QVERIFY(lesson.setExactValuesShown(true));
    QVERIFY(lesson.valuesVisible());
    QStringList heard;
    connect(&lesson, &Lesson::valuesVisibleChanged, this, [&](bool visible) {
        heard << QStringLiteral("visible %1").arg(visible);
    });
    connect(&lesson, &Lesson::angleChanged, this, [&](qint16 angle) {
        // Whoever hears of the question's angle finds no value to show.
        QVERIFY(!lesson.valuesVisible());
        QVERIFY(!lesson.exactValuesShown());
        heard << QStringLiteral("angle %1").arg(angle);
    });
    QVERIFY(lesson.openQuestion(240));
    // valuesVisibleChanged(false) comes before angleChanged(240), so a listener to the angle never
    // finds values shown.
    QCOMPARE(heard, (QStringList{u"visible 0"_qs, u"angle 240"_qs}));
    // The lock is the teacher's, and stays as it is; the exact forms are refused.
    QVERIFY(lesson.valuesShown());
    // Exact values are refused during a question even though the values stay switched on.
    QVERIFY(!lesson.setExactValuesShown(true));
    lesson.setValuesShown(false);
    lesson.setValuesShown(true);
    // Switching the values off and on during the question never makes them visible, so no
    // valuesVisibleChanged is heard.
    QCOMPARE(heard.size(), 2);
    lesson.closeQuestion();
    // Closing the question with the values switched on makes them visible again and announces it.
    QCOMPARE(heard.last(), u"visible 1"_qs);
    QVERIFY(lesson.valuesVisible());
    // Locked, the end of the question shows nothing.
    QVERIFY(lesson.openQuestion(30));
    lesson.setValuesShown(false);
    heard.clear();
    lesson.closeQuestion();
    QCOMPARE(heard, QStringList());
    QVERIFY(!lesson.valuesVisible());
}

QTEST_GUILESS_MAIN(TestLesson)
#include "tst_lesson.moc"
