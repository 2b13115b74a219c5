/*
 * Tests Wave, a transform of the form a·f(bθ + c) + d, on plain numbers with no window. The tests
 * cover the verdict on each parameter, the period, amplitude and shift derived from the
 * parameters, where the tangent's asymptotes fall, the circle angle bθ + c that ties a point of
 * the graph to the unit circle, and that a default Wave is the bare function. Each row builds its
 * own Wave from literals, so no state passes between rows.
 */
#include "plot/wave.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

bool near(double a, double b)
{
    // Relative tolerance of 1e-9 of the expected value, but never below an absolute 1e-9, so
    // expected zeros such as a shift of 0 still compare sensibly; for a period of 3600 the
    // tolerance is 3.6e-6.
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

} // namespace

class TestWave : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void periodAmplitudeShift_data();
    void periodAmplitudeShift();
    void asymptotes_data();
    void asymptotes();
    void circleLink_data();
    void circleLink();
    void plainIsTheFunction();
};

void TestWave::check_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("verdict");
    // Enums travel through the data table as int columns and are cast back in check().
    const int accepted = int(Wave::Verdict::Accepted);
    const int zero = int(Wave::Verdict::Zero);
    const int out = int(Wave::Verdict::OutOfRange);
    const int a = int(Wave::Parameter::A);
    const int b = int(Wave::Parameter::B);
    const int c = int(Wave::Parameter::C);
    const int d = int(Wave::Parameter::D);
    QTest::newRow("a 2") << a << 2.0 << accepted;
    QTest::newRow("a 0") << a << 0.0 << zero;
    // Negative zero equals zero in floating point, so it must be reported as Zero too, not
    // accepted.
    QTest::newRow("a -0") << a << -0.0 << zero;
    QTest::newRow("a -10") << a << -10.0 << accepted;
    QTest::newRow("a 10.5") << a << 10.5 << out;
    QTest::newRow("b 0") << b << 0.0 << zero;
    QTest::newRow("b 0.1") << b << 0.1 << accepted;
    // The rows expect b to be checked by its magnitude: 0.1 and 10 pass, while −0.05 and −11 are
    // out.
    QTest::newRow("b -0.05") << b << -0.05 << out;
    QTest::newRow("b 10") << b << 10.0 << accepted;
    QTest::newRow("b -11") << b << -11.0 << out;
    QTest::newRow("c 0") << c << 0.0 << accepted;
    // −4π is on the bound and accepted; 13 lies just beyond 4π ≈ 12.57.
    QTest::newRow("c -4π") << c << -4 * kPi << accepted;
    QTest::newRow("c 13") << c << 13.0 << out;
    QTest::newRow("d 0") << d << 0.0 << accepted;
    QTest::newRow("d -10") << d << -10.0 << accepted;
    QTest::newRow("d 10.01") << d << 10.01 << out;
    // Non-finite values, whether infinite or NaN, are expected to be out of range rather than
    // accepted.
    QTest::newRow("d infinite") << d << std::numeric_limits<double>::infinity() << out;
    QTest::newRow("c not a number") << c << std::numeric_limits<double>::quiet_NaN() << out;
}

void TestWave::check()
{
    QFETCH(int, parameter);
    QFETCH(double, value);
    QFETCH(int, verdict);
    QCOMPARE(int(Wave::check(Wave::Parameter(parameter), value)), verdict);
}

void TestWave::periodAmplitudeShift_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("period");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("shift");
    QTest::newRow("plain sine") << int(Function::Sine) << 1.0 << 1.0 << 0.0 << 360.0 << 1.0
                                << 0.0;
    // Worked case: c = −π/3 is −60°, so the shift −c/b is 60/2 = 30°, and the period 360/2 = 180°.
    QTest::newRow("2 sin(2θ − π/3)") << int(Function::Sine) << 2.0 << 2.0 << -kPi / 3 << 180.0
                                     << 2.0 << 30.0;
    QTest::newRow("−cos(θ/2 + π/4)") << int(Function::Cosine) << -1.0 << 0.5 << kPi / 4 << 720.0
                                     << 1.0 << -90.0;
    // The tangent repeats every 180°/|b|, so 3θ gives 60°.
    QTest::newRow("tan 3θ") << int(Function::Tangent) << 1.0 << 3.0 << 0.0 << 60.0 << 1.0 << 0.0;
    // A negative b still gives a positive period of 180/2 = 90°; the shift −90°/−2 = 45°.
    QTest::newRow("tan(−2θ + π/2)") << int(Function::Tangent) << 1.0 << -2.0 << kPi / 2 << 90.0
                                    << 1.0 << 45.0;
    // A negative a gives a positive amplitude, |−0.5| = 0.5.
    QTest::newRow("sin 0.1θ") << int(Function::Sine) << -0.5 << 0.1 << 0.0 << 3600.0 << 0.5
                              << 0.0;
}

void TestWave::periodAmplitudeShift()
{
    QFETCH(int, function);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, period);
    QFETCH(double, amplitude);
    QFETCH(double, shift);
    const Wave wave{a, b, c, 0};
    QVERIFY(near(wave.periodDegrees(Function(function)), period));
    QCOMPARE(wave.amplitude(), amplitude);
    QVERIFY(near(wave.shiftDegrees(), shift));
    // One period on, the wave repeats.
    for (double theta : {-100.0, 7.0, 33.0}) {
        // Points where the function is undefined, such as tangent asymptotes, cannot be compared
        // and are skipped.
        if (!wave.isDefined(Function(function), theta))
            continue;
        QVERIFY(std::abs(wave.value(Function(function), theta)
                         - wave.value(Function(function), theta + period))
                < 1e-9);
    }
}

void TestWave::asymptotes_data()
{
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QList<double>>("thetas");
    // The tangent is undefined where bθ + c = 90° + k·180°; with c = π/4 that gives θ + 45° = 90°
    // + k·180°, so θ is 45°, 225°, −135° and −315°. Found values must come in ascending order.
    QTest::newRow("plain over two turns") << 1.0 << 0.0 << -360.0 << 360.0
                                          << QList<double>{-270, -90, 90, 270};
    QTest::newRow("b 2") << 2.0 << 0.0 << -180.0 << 180.0
                         << QList<double>{-135, -45, 45, 135};
    QTest::newRow("c π/4") << 1.0 << kPi / 4 << -360.0 << 360.0
                           << QList<double>{-315, -135, 45, 225};
    QTest::newRow("b a half, c π/4") << 0.5 << kPi / 4 << -720.0 << 720.0
                                     << QList<double>{-630, -270, 90, 450};
    QTest::newRow("b −1") << -1.0 << 0.0 << -180.0 << 180.0 << QList<double>{-90, 90};
    // −2θ + 90° hits the asymptotes at θ = 0° and ±90°, so both ends of the range are included.
    QTest::newRow("b −2, c π/2") << -2.0 << kPi / 2 << -90.0 << 90.0
                                  << QList<double>{-90, 0, 90};
}

void TestWave::asymptotes()
{
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QList<double>, thetas);
    const Wave wave{1, b, c, 0};
    const QList<double> found = wave.asymptotes(from, to);
    QCOMPARE(found.size(), thetas.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        QVERIFY2(near(found[i], thetas[i]), qPrintable(QString::number(found[i])));
        // There the tangent is undefined: its circle angle is upright.
        QVERIFY(!wave.isDefined(Function::Tangent, found[i]));
    }
}

void TestWave::circleLink_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("circle"); // degrees
    QTest::addColumn<double>("y");
    QTest::newRow("2 sin(2θ − π/3) + 1 at 75°") << int(Function::Sine) << 2.0 << 2.0 << -kPi / 3
                                                << 1.0 << 75.0 << 90.0 << 3.0;
    QTest::newRow("… at 30°") << int(Function::Sine) << 2.0 << 2.0 << -kPi / 3 << 1.0 << 30.0
                              << 0.0 << 1.0;
    QTest::newRow("−cos(θ/2) at 120°") << int(Function::Cosine) << -1.0 << 0.5 << 0.0 << 0.0
                                       << 120.0 << 60.0 << -0.5;
    QTest::newRow("tan(θ + π/4) − 1 at 0°") << int(Function::Tangent) << 1.0 << 1.0 << kPi / 4
                                            << -1.0 << 0.0 << 45.0 << 0.0;
    // A negative b turns the circle angle backwards: θ = 90° maps to −90°.
    QTest::newRow("3 sin(−θ) at 90°") << int(Function::Sine) << 3.0 << -1.0 << 0.0 << 0.0
                                      << 90.0 << -90.0 << -3.0;
}

void TestWave::circleLink()
{
    QFETCH(int, function);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, d);
    QFETCH(double, theta);
    QFETCH(double, circle);
    QFETCH(double, y);
    const Wave wave{a, b, c, d};
    QVERIFY(near(wave.circleDegrees(theta), circle));
    QVERIFY2(std::abs(wave.value(Function(function), theta) - y) < 1e-12,
             qPrintable(QString::number(wave.value(Function(function), theta), 'g', 17)));
}

void TestWave::plainIsTheFunction()
{
    const Wave plain;
    // The default Wave is expected to be plain and to keep the height of the bare function.
    QVERIFY(plain.isPlain());
    QVERIFY(plain.keepsHeight());
    for (double theta : {-359.0, -30.0, 0.0, 45.0, 91.0}) {
        QCOMPARE(plain.circleDegrees(theta), theta);
        QCOMPARE(plain.value(Function::Sine, theta), std::sin(theta * kPi / 180.0));
    }
    // A nonzero d breaks keepsHeight, while b and c alone leave it intact.
    QVERIFY(!Wave({1, 1, 0, 0.5}).keepsHeight());
    QVERIFY(Wave({1, 3, 1, 0}).keepsHeight());
}

QTEST_GUILESS_MAIN(TestWave)
#include "tst_wave.moc"
