/*
 * Checks how WaveText writes a wave of the form y = a f(bθ + c) + d. formula() writes the whole
 * equation, number() and radians() write single values, and the three label functions write a
 * curve's period, amplitude and shift. Each slot pairs with a _data table, and QTest runs the slot
 * once per row. The expected strings use θ and the typographic minus sign (−), not the ASCII
 * hyphen, so the byte-exact QCOMPARE checks those characters too.
 */
#include "plot/wave_text.h"

#include <QTest>

#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

class TestWaveText : public QObject
{
    Q_OBJECT

private slots:
    void formula_data();
    void formula();
    void number_data();
    void number();
    void labels_data();
    void labels();
};

void TestWaveText::formula_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("d");
    QTest::addColumn<QString>("text");
    // Function values go into the table as int and formula() casts them back with
    // Function(function).
    const int sin = int(Function::Sine);
    const int cos = int(Function::Cosine);
    const int tan = int(Function::Tangent);
    // With a = 1, b = 1, c = 0 and d = 0, each part drops out and no parentheses are written.
    QTest::newRow("plain sine") << sin << 1.0 << 1.0 << 0.0 << 0.0 << "y = sin θ";
    QTest::newRow("plain cosine") << cos << 1.0 << 1.0 << 0.0 << 0.0 << "y = cos θ";
    QTest::newRow("plain tangent") << tan << 1.0 << 1.0 << 0.0 << 0.0 << "y = tan θ";
    // c = −π/3 is written as a multiple of π, and d = 1 is added after the parentheses.
    QTest::newRow("all four") << sin << 2.0 << 2.0 << -kPi / 3 << 1.0
                              << "y = 2 sin(2θ − π/3) + 1";
    QTest::newRow("amplitude only") << sin << 2.0 << 1.0 << 0.0 << 0.0 << "y = 2 sin θ";
    // A coefficient of −1 keeps only its sign: "−sin θ", not "−1 sin θ".
    QTest::newRow("a of minus one") << sin << -1.0 << 1.0 << 0.0 << 0.0 << "y = −sin θ";
    QTest::newRow("a negative") << cos << -3.0 << 1.0 << 0.0 << 0.0 << "y = −3 cos θ";
    // A fractional a goes in parentheses, so 0.5 gives "(1/2) sin θ" and −1.5 gives "−(3/2) sin
    // θ".
    QTest::newRow("a a half") << sin << 0.5 << 1.0 << 0.0 << 0.0 << "y = (1/2) sin θ";
    QTest::newRow("a minus three halves") << sin << -1.5 << 1.0 << 0.0 << 0.0
                                          << "y = −(3/2) sin θ";
    // 0.35 has no small fraction and stays decimal; 0.00001 is written in full rather than rounded
    // to 0.
    QTest::newRow("a decimal") << sin << 0.35 << 1.0 << 0.0 << 0.0 << "y = 0.35 sin θ";
    QTest::newRow("a tiny") << sin << 0.00001 << 1.0 << 0.0 << 0.0 << "y = 0.00001 sin θ";
    // A whole b is written straight before θ with no parentheses; a fractional b puts the function
    // in parentheses, so 1.5 gives "cos(3θ/2)".
    QTest::newRow("b whole") << sin << 1.0 << 2.0 << 0.0 << 0.0 << "y = sin 2θ";
    QTest::newRow("b a half, a minus one") << sin << -1.0 << 0.5 << 0.0 << 0.0
                                           << "y = −sin(θ/2)";
    QTest::newRow("b three halves") << cos << 1.0 << 1.5 << 0.0 << 0.0 << "y = cos(3θ/2)";
    QTest::newRow("b minus one") << sin << 1.0 << -1.0 << 0.0 << 0.0 << "y = sin(−θ)";
    QTest::newRow("b minus two, c") << sin << 1.0 << -2.0 << kPi / 4 << 0.0
                                    << "y = sin(−2θ + π/4)";
    QTest::newRow("b in tenths") << sin << 1.0 << 0.3 << 0.0 << 0.0 << "y = sin(3θ/10)";
    // Unlike 0.3, which becomes 3θ/10, 0.35 stays decimal and so needs no parentheses: "sin
    // 0.35θ".
    QTest::newRow("b decimal") << sin << 1.0 << 0.35 << 0.0 << 0.0 << "y = sin 0.35θ";
    QTest::newRow("c minus pi over 3") << sin << 1.0 << 1.0 << -kPi / 3 << 0.0
                                       << "y = sin(θ − π/3)";
    QTest::newRow("c pi over 2") << sin << 1.0 << 1.0 << kPi / 2 << 0.0 << "y = sin(θ + π/2)";
    QTest::newRow("c pi") << cos << 1.0 << 1.0 << kPi << 0.0 << "y = cos(θ + π)";
    QTest::newRow("c minus two pi over 3") << tan << 1.0 << 1.0 << -2 * kPi / 3 << 0.0
                                           << "y = tan(θ − 2π/3)";
    // A c that is not a listed multiple of π is written in plain radians.
    QTest::newRow("c in plain radians") << sin << 1.0 << 1.0 << 0.5 << 0.0
                                        << "y = sin(θ + 0.5)";
    QTest::newRow("d plus one") << sin << 1.0 << 1.0 << 0.0 << 1.0 << "y = sin θ + 1";
    QTest::newRow("d minus one") << sin << 1.0 << 1.0 << 0.0 << -1.0 << "y = sin θ − 1";
    // d follows the same fraction rule as a, with the sign as the joining operator: −2.5 gives "−
    // 5/2".
    QTest::newRow("d a half") << cos << 1.0 << 1.0 << 0.0 << 0.5 << "y = cos θ + 1/2";
    QTest::newRow("d minus five halves") << tan << 2.0 << 1.0 << 0.0 << -2.5
                                         << "y = 2 tan θ − 5/2";
    // Each negative part sets its own sign: a = −2 leads, b = −0.5 gives −θ/2, c and d subtract.
    QTest::newRow("every sign negative") << cos << -2.0 << -0.5 << -kPi / 6 << -3.0
                                         << "y = −2 cos(−θ/2 − π/6) − 3";
}

void TestWaveText::formula()
{
    QFETCH(int, function);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, d);
    QFETCH(QString, text);
    // Wave is built in field order a, b, c, d.
    QCOMPARE(WaveText::formula(Function(function), Wave{a, b, c, d}), text);
}

void TestWaveText::number_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("radians");
    QTest::newRow("0") << 0.0 << "0" << "0";
    QTest::newRow("2") << 2.0 << "2" << "2";
    QTest::newRow("-1/2") << -0.5 << "−1/2" << "−0.5";
    // Both functions take the same value but differ: number() prefers a fraction (1/3), while
    // radians() looks only for multiples of π and otherwise writes three decimals (0.333).
    QTest::newRow("1/3") << 1.0 / 3 << "1/3" << "0.333";
    QTest::newRow("eighth") << 0.125 << "1/8" << "0.125";
    QTest::newRow("decimal") << 0.35 << "0.35" << "0.35";
    QTest::newRow("decimal rounded") << 1.23456 << "1.235" << "1.235";
    // Below 0.001 three places would write 0, which a and b refuse: three significant digits.
    QTest::newRow("hundred-thousandth") << 0.00001 << "0.00001" << "0.00001";
    QTest::newRow("small, rounded") << -0.000123456 << "−0.000123" << "−0.000123";
    // 1e-10 is not snapped to 0 or to a fraction; it keeps its significant digit.
    QTest::newRow("closer to 0 than a fraction's rounding") << 1e-10 << "0.0000000001"
                                                            << "0.0000000001";
    // radians() turns π multiples into π text (π, −π/6, 4π, 5π/12), while number() writes the same
    // value rounded to three places.
    QTest::newRow("pi") << kPi << "3.142" << "π";
    QTest::newRow("-pi/6") << -kPi / 6 << "−0.524" << "−π/6";
    QTest::newRow("4pi") << 4 * kPi << "12.566" << "4π";
    QTest::newRow("5pi/12") << 5 * kPi / 12 << "1.309" << "5π/12";
}

void TestWaveText::number()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(QString, radians);
    QCOMPARE(WaveText::number(value), text);
    QCOMPARE(WaveText::radians(value), radians);
}

void TestWaveText::labels_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("amplitude");
    QTest::addColumn<QString>("shift");
    // Sine's period is 2π/|b|, so b = 2 gives π. The shift is −c/b, so c = −π/3 over b = 2 gives
    // π/6.
    QTest::newRow("sin(2θ − π/3)") << int(Function::Sine) << 2.0 << 2.0 << -kPi / 3 << "周期 π"
                                   << "振幅 2" << "θ 方向に π/6";
    // b = 0.5 gives a period of 4π. The amplitude is |a|, so a = −0.5 gives 1/2. The shift is
    // −(π/4)/0.5 = −π/2.
    QTest::newRow("cos(θ/2 + π/4)") << int(Function::Cosine) << -0.5 << 0.5 << kPi / 4
                                    << "周期 4π" << "振幅 1/2" << "θ 方向に −π/2";
    // Tangent's period is π/|b|, so b = 3 gives π/3.
    QTest::newRow("tan 3θ") << int(Function::Tangent) << 1.0 << 3.0 << 0.0 << "周期 π/3"
                            << "振幅 1" << "θ 方向に 0";
    QTest::newRow("sin(−θ + π)") << int(Function::Sine) << 1.0 << -1.0 << kPi << "周期 2π"
                                 << "振幅 1" << "θ 方向に π";
    // The shift −0.00001/10 = −0.000001 is kept in full rather than rounded to 0.
    QTest::newRow("tiny a and c") << int(Function::Sine) << 0.00001 << 10.0 << 0.00001
                                  << "周期 π/5" << "振幅 0.00001" << "θ 方向に −0.000001";
}

void TestWaveText::labels()
{
    QFETCH(int, function);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(QString, period);
    QFETCH(QString, amplitude);
    QFETCH(QString, shift);
    // d is 0 in every row, and the expected labels come from a, b and c.
    const Wave wave{a, b, c, 0};
    QCOMPARE(WaveText::periodLabel(Function(function), wave), period);
    QCOMPARE(WaveText::amplitudeLabel(wave), amplitude);
    QCOMPARE(WaveText::shiftLabel(wave), shift);
}

QTEST_GUILESS_MAIN(TestWaveText)
#include "tst_wave_text.moc"
