/*
 * Checks ParameterText::read, which turns what a user types into a parameter value or into no
 * value. The reads rows give a text and the value it must yield; the refuses rows give texts that
 * must yield std::nullopt. The allowPi column is read's second argument. With it true, π, pi and
 * the angle units rad, ラジアン, ° and 度 are read; with it false, the same forms are refused.
 */
#include "trig/parameter_text.h"

#include <QTest>

#include <numbers>
#include <optional>

class TestParameterText : public QObject
{
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
};

void TestParameterText::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowPi");
    QTest::addColumn<double>("value");
    // Exact π from the standard library; the rows divide and multiply it as the parser is expected
    // to.
    const double pi = std::numbers::pi;
    QTest::newRow("integer") << "2" << false << 2.0;
    QTest::newRow("negative integer") << "-3" << false << -3.0;
    QTest::newRow("plus sign") << "+4" << false << 4.0;
    QTest::newRow("decimal") << "0.25" << false << 0.25;
    QTest::newRow("decimal without a leading digit") << ".5" << false << 0.5;
    QTest::newRow("fraction") << "1/2" << false << 0.5;
    QTest::newRow("negative fraction") << "-3/2" << false << -1.5;
    QTest::newRow("minus sign U+2212") << "\u22123/2" << false << -1.5;
    // Full-width digits, slash, minus and letters are read as their ASCII forms, and ー counts as a
    // minus.
    QTest::newRow("full-width fraction") << "１／２" << false << 0.5;
    QTest::newRow("full-width minus and digits") << "－２" << false << -2.0;
    QTest::newRow("prolonged sound mark as minus") << "ー1" << false << -1.0;
    // Blanks, the ideographic space included, may surround the number and the slash.
    QTest::newRow("blanks around") << " 3 / 4 " << false << 0.75;
    QTest::newRow("ideographic space") << "\u30002" << false << 2.0;
    // Exponents are read, so 1e1 is 10; one that leaves the double range is refused (the overflow
    // rows).
    QTest::newRow("exponent") << "1e1" << false << 10.0;
    QTest::newRow("plain number for c") << "0.5" << true << 0.5;
    QTest::newRow("pi over 3") << "π/3" << true << pi / 3;
    QTest::newRow("minus two pi over 3") << "-2π/3" << true << -2 * pi / 3;
    QTest::newRow("pi in letters") << "pi/6" << true << pi / 6;
    // pi is read in either case, while the Greek capital Π is refused (the pi look-alike row).
    QTest::newRow("PI in capitals") << "PI" << true << pi;
    QTest::newRow("full-width pi letters") << "ｐｉ／４" << true << pi / 4;
    QTest::newRow("minus sign before pi") << "\u2212π/4" << true << -pi / 4;
    QTest::newRow("coefficient") << "3π/2" << true << 3 * pi / 2;
    // c reads every angle the angle box reads with its unit named, not rounded to degrees.
    QTest::newRow("radians with their unit") << "1rad" << true << 1.0;
    // A unit may follow after a blank. Degrees become radians, so 30° is π/6, −90度 is −π/2 and
    // 22.5° is π/8.
    QTest::newRow("ラジアン") << "-0.5 ラジアン" << true << -0.5;
    QTest::newRow("pi with rad") << "π/6 rad" << true << pi / 6;
    QTest::newRow("degrees") << "30°" << true << pi / 6;
    QTest::newRow("degrees, 度") << "-90度" << true << -pi / 2;
    QTest::newRow("degrees, not whole") << "22.5°" << true << pi / 8;
    // Its degrees are finite, their product with π is not: still read, divided first.
    QTest::newRow("largest radians") << "0.1e308π/31" << true << 1e307 / 31 * pi;
}

void TestParameterText::reads()
{
    QFETCH(QString, text);
    QFETCH(bool, allowPi);
    QFETCH(double, value);
    const std::optional<double> read = ParameterText::read(text, allowPi);
    // The value must lie within 4ε × max(1, |value|). Below 1 that is an absolute bound near
    // 8.9e-16; for 3π/2 ≈ 4.71 it is about 4.2e-15.
    QVERIFY(read.has_value());
    // The radian form goes through degrees: π/3 is 60° times π/180, which may differ from
    // π/3 in the last bit.
    QVERIFY2(std::abs(*read - value) <= 4 * std::numeric_limits<double>::epsilon()
                                             * std::max(1.0, std::abs(value)),
             qPrintable(QString::number(*read, 'g', 17)));
}

void TestParameterText::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowPi");
    // Empty or blank text has no value rather than 0.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blank") << "  " << true;
    QTest::newRow("word") << "abc" << true;
    // Only one sign is read, and only before the numerator; a sign with no number is refused.
    QTest::newRow("sign alone") << "-" << false;
    QTest::newRow("two signs") << "--1" << false;
    QTest::newRow("trailing letters") << "2x" << false;
    QTest::newRow("denominator missing") << "1/" << false;
    // A zero denominator is refused, for plain numbers and under π alike, rather than giving an
    // infinity.
    QTest::newRow("denominator 0") << "1/0" << false;
    QTest::newRow("two slashes") << "1/2/3" << false;
    QTest::newRow("sign in the denominator") << "1/-2" << false;
    QTest::newRow("pi where not allowed") << "π/3" << false;
    QTest::newRow("pi over 0") << "π/0" << true;
    QTest::newRow("pi look-alike") << "Π/3" << true;
    QTest::newRow("pi with a trailing word") << "π/3x" << true;
    // Any part that overflows refuses the whole text, even where the quotient of 1e400/1e400 would
    // be finite.
    QTest::newRow("overflow") << "1e400" << false;
    QTest::newRow("overflow over a number") << "1e400/1e400" << false;
    QTest::newRow("infinite pi") << "1e400π" << true;
    QTest::newRow("rad where no angle is meant") << "1rad" << false;
    QTest::newRow("degrees where no angle is meant") << "30°" << false;
    QTest::newRow("rad with a trailing word") << "1radx" << true;
    // A unit follows a single number or a π form only: 1/2rad is refused though π/6 rad is read.
    QTest::newRow("a fraction in rad") << "1/2rad" << true;
    QTest::newRow("degree sign before the number") << "°30" << true;
    QTest::newRow("infinite rad") << "1e400rad" << true;
}

void TestParameterText::refuses()
{
    QFETCH(QString, text);
    QFETCH(bool, allowPi);
    // A refusal must be exactly std::nullopt; any value that comes back, NaN included, fails the
    // row.
    QCOMPARE(ParameterText::read(text, allowPi), std::nullopt);
}

QTEST_GUILESS_MAIN(TestParameterText)
#include "tst_parameter_text.moc"
