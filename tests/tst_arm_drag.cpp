#include "hand/arm_drag.h"
#include "construction/unit_circle.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// A point 1000 twips out in a direction given in degrees, counter-clockwise from the x axis,
// in the area's twips (y downward).
QPointF toward(double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return QPointF(1000 * std::cos(a), -1000 * std::sin(a));
}

} // namespace

class TestArmDrag : public QObject
{
    Q_OBJECT

private slots:
    void direction_data();
    void direction();
    void pointerOnTheDrawnArmReadsItsAngle_data();
    void pointerOnTheDrawnArmReadsItsAngle();
    void follow_data();
    void follow();
    void limited_data();
    void limited();
    void nothingTurnsBeforeTheDragDistance();
    void drag_data();
    void drag();
};

void TestArmDrag::direction_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<int>("degrees");
    QTest::newRow("right") << QPointF(100, 0) << 0;
    QTest::newRow("up") << QPointF(0, -100) << 90;
    QTest::newRow("left") << QPointF(-100, 0) << 180;
    QTest::newRow("down") << QPointF(0, 100) << 270;
    QTest::newRow("up right") << QPointF(100, -100) << 45;
    QTest::newRow("down right") << QPointF(100, 100) << 315;
    // atan(1/100) is 0.573 degrees: just below the x axis rounds to 359.
    QTest::newRow("just below the axis") << QPointF(100, 1) << 359;
    // atan(0.7/100) is 0.401 degrees: it rounds back to 0, not to 360.
    QTest::newRow("nearer below the axis") << QPointF(100, 0.7) << 0;
    QTest::newRow("just above the axis") << QPointF(100, -1) << 1;
    QTest::newRow("the origin") << QPointF(0, 0) << 0;
}

void TestArmDrag::direction()
{
    QFETCH(QPointF, pointer);
    QFETCH(int, degrees);
    QCOMPARE(ArmDrag::direction(pointer), degrees);
}

void TestArmDrag::pointerOnTheDrawnArmReadsItsAngle_data()
{
    QTest::addColumn<int>("angle");
    for (const int angle : {1, 30, 60, 89, 135, 181, 269, 300, 359})
        QTest::addRow("%d", angle) << angle;
}

void TestArmDrag::pointerOnTheDrawnArmReadsItsAngle()
{
    // The arm's end as drawn, rounded to whole twips.
    QFETCH(int, angle);
    QCOMPARE(ArmDrag::direction(UnitCircle::geometry(qint16(angle)).A), angle);
}

void TestArmDrag::follow_data()
{
    QTest::addColumn<qint64>("previous");
    QTest::addColumn<double>("pointer");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("0 to 60") << qint64(0) << 60.0 << qint64(60);
    QTest::newRow("350 on a quarter turn") << qint64(350) << 80.0 << qint64(440);
    QTest::newRow("330 on past a whole turn") << qint64(330) << 60.0 << qint64(420);
    QTest::newRow("10 back below 0") << qint64(10) << 350.0 << qint64(-10);
    QTest::newRow("-725 on to -720") << qint64(-725) << 0.0 << qint64(-720);
    QTest::newRow("1000 stays") << qint64(1000) << 280.0 << qint64(1000);
    QTest::newRow("half a turn goes counter-clockwise") << qint64(0) << 180.0 << qint64(180);
    QTest::newRow("half a turn from 90") << qint64(90) << 270.0 << qint64(270);
    QTest::newRow("just past half a turn goes clockwise") << qint64(0) << 181.0 << qint64(-179);
    QTest::newRow("beyond the top is counted") << qint64(32760) << 10.0 << qint64(32770);
    QTest::newRow("beyond the bottom is counted") << qint64(-32760) << 350.0 << qint64(-32770);
}

void TestArmDrag::follow()
{
    QFETCH(qint64, previous);
    QFETCH(double, pointer);
    QFETCH(qint64, expected);
    QCOMPARE(ArmDrag::follow(previous, toward(pointer)), expected);
}

void TestArmDrag::limited_data()
{
    QTest::addColumn<qint64>("degrees");
    QTest::addColumn<int>("expected");
    QTest::newRow("within") << qint64(440) << 440;
    QTest::newRow("the top") << qint64(32767) << 32767;
    QTest::newRow("past the top") << qint64(32770) << 32767;
    QTest::newRow("the bottom") << qint64(-32768) << -32768;
    QTest::newRow("past the bottom") << qint64(-40000) << -32768;
}

void TestArmDrag::limited()
{
    QFETCH(qint64, degrees);
    QFETCH(int, expected);
    QCOMPARE(int(ArmDrag::limited(degrees)), expected);
}

void TestArmDrag::nothingTurnsBeforeTheDragDistance()
{
    // Taken at 720 degrees, 1000 twips out along the x axis; the drag distance is 10 pixels,
    // 150 twips, counted as the Manhattan length.
    ArmDrag drag(720, QPointF(1000, 0));
    QCOMPARE(drag.moveTo(QPointF(1075, -60), 10), std::nullopt); // 5 + 4 pixels
    QVERIFY(!drag.started());
    // 5 + 5 pixels: atan(75 / 1075) is 3.99 degrees, on from the press's turn.
    QCOMPARE(drag.moveTo(QPointF(1075, -75), 10), std::optional<qint16>(724));
    QVERIFY(drag.started());
    // Once started, any move counts, however small.
    QCOMPARE(drag.moveTo(QPointF(1075, -19), 10), std::optional<qint16>(721));
    QCOMPARE(drag.pressAngle(), qint16(720));

    // Grown twice, 75 twips are ten pixels.
    ArmDrag grown(0, QPointF(1000, 0));
    QCOMPARE(grown.moveTo(QPointF(1000, -70), 10, 2.0), std::nullopt);
    // atan(75 / 1000) is 4.29 degrees.
    QCOMPARE(grown.moveTo(QPointF(1000, -75), 10, 2.0), std::optional<qint16>(4));
}

void TestArmDrag::drag_data()
{
    QTest::addColumn<int>("pressAngle");
    QTest::addColumn<QList<double>>("pointer");
    QTest::addColumn<QList<int>>("angles");
    QTest::newRow("0 to 60") << 0 << QList<double>{20, 40, 60} << QList<int>{20, 40, 60};
    QTest::newRow("300 over a whole turn to 420")
        << 300 << QList<double>{330, 0, 30, 60} << QList<int>{330, 360, 390, 420};
    QTest::newRow("back and forth across 0")
        << 10 << QList<double>{300, 350, 20} << QList<int>{-60, -10, 20};
    QTest::newRow("two turns back")
        << 0 << QList<double>{240, 120, 0, 240, 120, 0} << QList<int>{-120, -240, -360, -480, -600, -720};
    // The arm waits at a limit while the pointer goes on, and follows again when it is back.
    QTest::newRow("stops at the top")
        << 32760 << QList<double>{5, 10, 90, 180, 90, 5}
        << QList<int>{32765, 32767, 32767, 32767, 32767, 32765};
    QTest::newRow("stops at the bottom")
        << -32760 << QList<double>{355, 350, 270, 350, 352}
        << QList<int>{-32765, -32768, -32768, -32768, -32768};
    // Whole turns beyond a limit are not counted: the arm follows as soon as the pointer is
    // back past the limit's direction (7 degrees at the top, 352 at the bottom).
    QTest::newRow("back from two turns beyond the top")
        << 32760 << QList<double>{5, 90, 180, 270, 0, 90, 180, 270, 0, 90, 5, 0}
        << QList<int>{32765, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767, 32767,
                      32765, 32760};
    QTest::newRow("back from a turn beyond the bottom")
        << -32760 << QList<double>{355, 270, 180, 90, 0, 270, 355, 0}
        << QList<int>{-32765, -32768, -32768, -32768, -32768, -32768, -32765, -32760};
}

void TestArmDrag::drag()
{
    QFETCH(int, pressAngle);
    QFETCH(QList<double>, pointer);
    QFETCH(QList<int>, angles);
    // A drag distance of one pixel: every step of these is longer than that.
    ArmDrag drag(qint16(pressAngle), toward(pressAngle));
    for (qsizetype i = 0; i < pointer.size(); ++i) {
        const auto angle = drag.moveTo(toward(pointer[i]), 1);
        QVERIFY(angle.has_value());
        QCOMPARE(int(*angle), angles[i]);
    }
}

QTEST_GUILESS_MAIN(TestArmDrag)
#include "tst_arm_drag.moc"
