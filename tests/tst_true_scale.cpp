/*
 * Tests the graph geometry in true scale, where one radian along the axis is as long as the
 * circle's radius. The first test checks the range chosen for an angle, the second checks layouts
 * of several sizes and functions, and the third checks that the default layout still uses the
 * plain range.
 */
#include "plot/graph_geometry.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace GraphGeometry;

class TestTrueScale : public QObject
{
    Q_OBJECT

private slots:
    void range_data();
    void range();
    void radianAsLongAsTheRadius_data();
    void radianAsLongAsTheRadius();
    void notInTrueScaleAsBefore();
};

void TestTrueScale::range_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Positive multiples of 360 fall in the turn that ends at them (360 gives 0–360), and negative
    // multiples fall in the turn that starts at them (−360 gives −360–0); 0 opens 0–360.
    QTest::newRow("0") << 0 << 0 << 360;
    QTest::newRow("1") << 1 << 0 << 360;
    QTest::newRow("a whole turn stays in its turn") << 360 << 0 << 360;
    QTest::newRow("361 in the second turn") << 361 << 360 << 720;
    QTest::newRow("720") << 720 << 360 << 720;
    QTest::newRow("-1") << -1 << -360 << 0;
    QTest::newRow("-360") << -360 << -360 << 0;
    QTest::newRow("-361") << -361 << -720 << -360;
    // 32760 is 91 × 360, so the window ends at 33120, beyond the qint16 limit; this is why first
    // and last are ints.
    QTest::newRow("top of the range") << 32767 << 32760 << 33120;
    QTest::newRow("bottom of the range") << -32768 << -33120 << -32760;
}

void TestTrueScale::range()
{
    QFETCH(int, angle);
    QFETCH(int, first);
    QFETCH(int, last);
    const ThetaRange r = trueScaleRange(qint16(angle));
    QCOMPARE(r.first, first);
    QCOMPARE(r.last, last);
    QVERIFY(r.contains(angle));
    // With true scale on, the view range must be exactly the true-scale range.
    QCOMPARE(viewRange(qint16(angle), true), r);
}

void TestTrueScale::radianAsLongAsTheRadius_data()
{
    QTest::addColumn<QRectF>("area");
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::newRow("first size, sine 30") << QRectF(0, 0, 900, 440) << Function::Sine << 30;
    QTest::newRow("wide, cosine -200") << QRectF(0, 0, 1900, 900) << Function::Cosine << -200;
    QTest::newRow("tangent, low") << QRectF(10, 20, 900, 300) << Function::Tangent << 60;
    QTest::newRow("narrow, sine 400") << QRectF(0, 0, 400, 400) << Function::Sine << 400;
}

void TestTrueScale::radianAsLongAsTheRadius()
{
    QFETCH(QRectF, area);
    QFETCH(Function, function);
    QFETCH(int, angle);
    const Layout l = layout(area, function, qint16(angle), {}, true);
    QVERIFY(l.unit > 0);
    // A radian, 180/π degrees, along the axis is one unit, the radius, long.
    QCOMPARE(qRound64(l.degreeWidth() * 180 / std::numbers::pi * 1e9),
             qRound64(l.unit * 1e9));
    // The same length is measured through toPlot, from the first angle of the range one radian
    // onward.
    const double oneRadian = l.toPlot(l.range.first + 180 / std::numbers::pi, 0).x()
                             - l.toPlot(l.range.first, 0).x();
    QVERIFY(std::abs(oneRadian - l.unit) < 1e-9);
    // The turn fits in the area, with the circle at its left.
    QVERIFY(l.plotRight <= area.right());
    // There must be room for 1.35 radii to the left of the centre, inside the area.
    QVERIFY(l.centre.x() - 1.35 * l.unit >= area.left());
    QVERIFY(l.range.contains(angle));
}

void TestTrueScale::notInTrueScaleAsBefore()
{
    // The default arguments must give the same layout as passing false for true scale.
    const Layout plain = layout(QRectF(0, 0, 900, 485), Function::Sine, 30);
    const Layout chosen = layout(QRectF(0, 0, 900, 485), Function::Sine, 30, {}, false);
    QCOMPARE(plain.plotRight, chosen.plotRight);
    QCOMPARE(plain.range, thetaRange(30));
    QCOMPARE(viewRange(30, false), thetaRange(30));
    // Two turns across the same width: a radian is shorter than the radius there.
    QVERIFY(plain.degreeWidth() * 180 / std::numbers::pi < plain.unit);
}

QTEST_GUILESS_MAIN(TestTrueScale)
#include "tst_true_scale.moc"
