/*
 * Checks the angle arithmetic and geometry that the drawing rests on. It covers half-to-even
 * rounding, whether a qint16 angle is upright (an odd multiple of 90 in these rows), the unit
 * circle's and the tangent's points at whole-degree angles, the four-place value format, and sine,
 * cosine and tangent of AngleMath::radians across the whole qint16 range. Each check is a QTest
 * data-driven pair: the _data slot names the rows, and the slot of the same name fetches and
 * compares them.
 */
#include "trig/value_format.h"
#include "trig/angle_math.h"
#include "construction/tangent.h"
#include "construction/unit_circle.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void upright_data();
    void upright();
    void unitCirclePoints_data();
    void unitCirclePoints();
    void tangentPoints_data();
    void tangentPoints();
    void valueFormat_data();
    void valueFormat();
    void values_data();
    void values();
};

void TestGeometry::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // Ties go to the even neighbour: 0.5 → 0, 1.5 → 2, 2.5 → 2. Any value off the half goes to the
    // nearest integer.
    QTest::newRow("half to even down") << 0.5 << 0.0;
    QTest::newRow("half to even up") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("45.5") << 45.5 << 46.0;
    QTest::newRow("44.5") << 44.5 << 44.0;
    // Negative ties mirror positive ones: −45.5 → −46, because 46 is even.
    QTest::newRow("negative half") << -45.5 << -46.0;
    QTest::newRow("negative 2.5") << -2.5 << -2.0;
    QTest::newRow("below half") << 2.4999 << 2.0;
    QTest::newRow("above half") << 2.5001 << 3.0;
    // 32767.5 → 32768, one past qint16's largest value. The result stays a double and does not
    // wrap.
    QTest::newRow("large") << 32767.5 << 32768.0;
}

void TestGeometry::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(AngleMath::roundHalfEven(value), expected);
}

void TestGeometry::upright_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("upright");
    // Upright means 90 plus a whole number of half turns, on either side of zero.
    QTest::newRow("90") << 90 << true;
    QTest::newRow("270") << 270 << true;
    QTest::newRow("-90") << -90 << true;
    QTest::newRow("450") << 450 << true;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("89") << 89 << false;
    QTest::newRow("180") << 180 << false;
    // 32670 = 90 + 181 * 180 and -32670 = 90 - 182 * 180.
    QTest::newRow("32670") << 32670 << true;
    QTest::newRow("-32670") << -32670 << true;
    // Neither extreme of qint16 is upright: −32768 − 90 = −32858 and 32767 − 90 = 32677, and
    // neither is a multiple of 180.
    QTest::newRow("-32768") << -32768 << false;
    QTest::newRow("32767") << 32767 << false;
    // -32760 - 90 would wrap to 32686 in 16 bits, which is upright; the angle is not.
    QTest::newRow("-32760") << -32760 << false;
}

void TestGeometry::upright()
{
    QFETCH(int, angle);
    QFETCH(bool, upright);
    // The test takes the angle as a qint16, so every row stays inside −32768…32767.
    QCOMPARE(AngleMath::isUpright(qint16(angle)), upright);
}

void TestGeometry::unitCirclePoints_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPointF>("A");
    QTest::addColumn<QPointF>("P");
    // A lies at radius 2420 and P at radius 2200, with y growing downward. At 30°: P = 2200·(cos
    // 30, −sin 30) = (1905.3, −1100) → (1905, −1100), and A = (2095.7, −1210) → (2096, −1210). The
    // rows expect whole coordinates.
    QTest::newRow("0") << 0 << QPointF(2420, 0) << QPointF(2200, 0);
    QTest::newRow("30") << 30 << QPointF(2096, -1210) << QPointF(1905, -1100);
    QTest::newRow("45") << 45 << QPointF(1711, -1711) << QPointF(1556, -1556);
    QTest::newRow("90") << 90 << QPointF(0, -2420) << QPointF(0, -2200);
    QTest::newRow("135") << 135 << QPointF(-1711, -1711) << QPointF(-1556, -1556);
    QTest::newRow("180") << 180 << QPointF(-2420, 0) << QPointF(-2200, 0);
    QTest::newRow("270") << 270 << QPointF(0, 2420) << QPointF(0, 2200);
    QTest::newRow("360") << 360 << QPointF(2420, 0) << QPointF(2200, 0);
    // Whole turns land on the 0° points: 360 and 720 give the same A and P as 0.
    QTest::newRow("720") << 720 << QPointF(2420, 0) << QPointF(2200, 0);
    // −30 mirrors 30 across the x axis, so y turns positive.
    QTest::newRow("-30") << -30 << QPointF(2096, 1210) << QPointF(1905, 1100);
}

void TestGeometry::unitCirclePoints()
{
    QFETCH(int, angle);
    QFETCH(QPointF, A);
    QFETCH(QPointF, P);
    const UnitCircle::Points points = UnitCircle::geometry(qint16(angle));
    QCOMPARE(points.A, A);
    QCOMPARE(points.P, P);
}

void TestGeometry::tangentPoints_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPointF>("E");
    QTest::addColumn<float>("T");
    // E is (900, −900·tan θ) and T is −750·tan θ, each rounded. At 60°: −1558.8 → −1559 and
    // −1299.0 → −1299. At 135° and 315°, tan = −1, so E.y = 900.
    QTest::newRow("45") << 45 << QPointF(900, -900) << -750.0f;
    QTest::newRow("135") << 135 << QPointF(900, 900) << 750.0f;
    QTest::newRow("225") << 225 << QPointF(900, -900) << -750.0f;
    QTest::newRow("315") << 315 << QPointF(900, 900) << 750.0f;
    QTest::newRow("-45") << -45 << QPointF(900, 900) << 750.0f;
    QTest::newRow("60") << 60 << QPointF(900, -1559) << -1299.0f;
    // 89 and 91 are the angles nearest upright. tan 89 ≈ 57.29 gives large but finite points,
    // 51561 and 42967, with opposite signs on the two sides.
    QTest::newRow("89") << 89 << QPointF(900, -51561) << -42967.0f;
    QTest::newRow("91") << 91 << QPointF(900, 51561) << 42967.0f;
    // 405 = 360 + 45, so it matches the 45° row.
    QTest::newRow("405") << 405 << QPointF(900, -900) << -750.0f;
}

void TestGeometry::tangentPoints()
{
    QFETCH(int, angle);
    QFETCH(QPointF, E);
    QFETCH(float, T);
    const Tangent::Points points = Tangent::geometry(qint16(angle));
    QCOMPARE(points.E, E);
    QCOMPARE(points.T, T);
}

void TestGeometry::valueFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Rounding to four places carries 0.4999999 up to "0.5000".
    QTest::newRow("half") << 0.4999999 << "0.5000";
    QTest::newRow("one") << 1.0 << "1.0000";
    QTest::newRow("negative") << -0.5 << "-0.5000";
    // A tiny negative that rounds to zero loses its minus sign.
    QTest::newRow("negative zero") << -0.0000001 << "0.0000";
    // There is no limit on the integer digits, and the four decimal places are kept for large
    // values.
    QTest::newRow("large") << 3060023.307 << "3060023.3070";
    QTest::newRow("rounds up") << 0.86602535 << "0.8660";
}

void TestGeometry::valueFormat()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatValue(value), text);
}

void TestGeometry::values_data()
{
    // Expected values worked out apart from the program: the angle reduced to one turn in
    // whole numbers first, then sine, cosine and tangent to four places.
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("sine");
    QTest::addColumn<QString>("cosine");
    QTest::addColumn<QString>("tangent");
    QTest::newRow("60") << 60 << "0.8660" << "0.5000" << "1.7321";
    // tan 89 ≈ 57.28996, which prints as "57.2900".
    QTest::newRow("89") << 89 << "0.9998" << "0.0175" << "57.2900";
    QTest::newRow("91") << 91 << "0.9998" << "-0.0175" << "-57.2900";
    QTest::newRow("210") << 210 << "-0.5000" << "-0.8660" << "0.5774";
    // At 269° sine and cosine are both negative, so the tangent comes out positive, the same as at
    // 89°.
    QTest::newRow("269") << 269 << "-0.9998" << "-0.0175" << "57.2900";
    QTest::newRow("780") << 780 << "0.8660" << "0.5000" << "1.7321";
    QTest::newRow("-30") << -30 << "-0.5000" << "0.8660" << "-0.5774";
    QTest::newRow("135") << 135 << "0.7071" << "-0.7071" << "-1.0000";
    QTest::newRow("32767") << 32767 << "0.1219" << "0.9925" << "0.1228";
    // 91 turns below zero and 8 degrees more.
    QTest::newRow("-32768") << -32768 << "-0.1392" << "0.9903" << "-0.1405";
}

void TestGeometry::values()
{
    QFETCH(int, angle);
    QFETCH(QString, sine);
    QFETCH(QString, cosine);
    QFETCH(QString, tangent);
    // AngleMath::radians must agree, to four places, with the whole-number reduction the rows
    // assume, even at the ends of the qint16 range.
    const double a = AngleMath::radians(qint16(angle));
    QCOMPARE(formatValue(std::sin(a)), sine);
    QCOMPARE(formatValue(std::cos(a)), cosine);
    QCOMPARE(formatValue(std::tan(a)), tangent);
}

QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
