#include "hand/arm_reach.h"

#include <QTest>

#include <cmath>

// Points are in twips, origin at the centre, y downward; 15 twips to a logical pixel. The
// sine and cosine arms run 2420 twips out (1.1 units of 2200) and can be taken from 440 twips
// (0.2 units) on; the tangent arm ends at x = 900 (1.2 units of 750) and from 150 twips on.
class TestArmReach : public QObject
{
    Q_OBJECT

private slots:
    void reach_data();
    void reach();
};

void TestArmReach::reach_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<double>("layoutScale");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<bool>("grabs");

    const auto sine = Function::Sine;
    const auto cosine = Function::Cosine;
    const auto tangent = Function::Tangent;
    QTest::newRow("sin 0, ten pixels above") << sine << 0 << QPointF(1000, -150) << 1.0 << 10.0 << true;
    QTest::newRow("sin 0, eleven pixels below") << sine << 0 << QPointF(1000, 165) << 1.0 << 11.0 << false;
    QTest::newRow("sin 0, ten pixels past the end") << sine << 0 << QPointF(2570, 0) << 1.0 << 10.0 << true;
    QTest::newRow("sin 0, on the arm short of 0.2 units")
        << sine << 0 << QPointF(300, 0) << 1.0 << 140.0 / 15 << false;
    QTest::newRow("sin 0, behind the origin") << sine << 0 << QPointF(-500, 0) << 1.0 << 940.0 / 15 << false;
    QTest::newRow("sin 90, beside the arm") << sine << 90 << QPointF(90, -1500) << 1.0 << 6.0 << true;
    QTest::newRow("sin 450, a turn on") << sine << 450 << QPointF(-60, -2000) << 1.0 << 4.0 << true;
    // The arm runs down from (0, 440); the nearest point of it is that end.
    QTest::newRow("sin -90, the arm points down")
        << sine << -90 << QPointF(90, -1500) << 1.0 << std::hypot(90.0, 1940.0) / 15 << false;
    QTest::newRow("cos 180, beside the arm") << cosine << 180 << QPointF(-1500, -120) << 1.0 << 8.0 << true;
    // 45 degrees: the arm runs from the origin to (900, -900), along x + y = 0.
    QTest::newRow("tan 45, near the diagonal")
        << tangent << 45 << QPointF(500, -400) << 1.0 << 100 / std::sqrt(2.0) / 15 << true;
    QTest::newRow("tan 45, off the diagonal")
        << tangent << 45 << QPointF(600, -300) << 1.0 << 300 / std::sqrt(2.0) / 15 << false;
    // 135 degrees: the solid arm runs to (-900, -900), its dotted extension to (900, 900).
    QTest::newRow("tan 135, beside the solid arm")
        << tangent << 135 << QPointF(-400, -500) << 1.0 << 100 / std::sqrt(2.0) / 15 << true;
    QTest::newRow("tan 135, on the dotted extension")
        << tangent << 135 << QPointF(450, 450) << 1.0
        << std::hypot(450 + 150 / std::sqrt(2.0), 450 + 150 / std::sqrt(2.0)) / 15 << false;
    QTest::newRow("tan 0, ten pixels past the end") << tangent << 0 << QPointF(1050, 0) << 1.0 << 10.0 << true;
    QTest::newRow("tan 0, the origin") << tangent << 0 << QPointF(0, 0) << 1.0 << 10.0 << false;
    // Upright: the arm runs along the y axis to its end, 3150 twips out.
    QTest::newRow("tan 90, beside the arm up") << tangent << 90 << QPointF(100, -2000) << 1.0 << 100.0 / 15 << true;
    QTest::newRow("tan 90, past the axis end") << tangent << 90 << QPointF(0, -3300) << 1.0 << 10.0 << true;
    QTest::newRow("tan 270, the arm points down") << tangent << 270 << QPointF(0, -2000) << 1.0 << 2150.0 / 15 << false;
    QTest::newRow("tan 270, beside the arm down") << tangent << 270 << QPointF(-75, 2000) << 1.0 << 5.0 << true;
    // Grown twice, the area has 7.5 twips to a pixel: ten pixels are 75 twips.
    QTest::newRow("sin 0, ten pixels above at scale 2") << sine << 0 << QPointF(1000, -75) << 2.0 << 10.0 << true;
    QTest::newRow("sin 0, twenty pixels above at scale 2") << sine << 0 << QPointF(1000, -150) << 2.0 << 20.0 << false;
}

void TestArmReach::reach()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    QFETCH(QPointF, pointer);
    QFETCH(double, layoutScale);
    QFETCH(double, pixels);
    QFETCH(bool, grabs);
    QCOMPARE(ArmReach::distance(function, qint16(angle), pointer, layoutScale), pixels);
    QCOMPARE(ArmReach::grabs(function, qint16(angle), pointer, layoutScale), grabs);
}

QTEST_GUILESS_MAIN(TestArmReach)
#include "tst_arm_reach.moc"
