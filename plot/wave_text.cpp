#include "wave_text.h"

#include "lesson/function_table.h"
#include "trig/exact_number.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>
#include <optional>

namespace WaveText {

namespace {

constexpr QChar kMinus(0x2212);
constexpr QChar kPi(0x03C0);
constexpr QChar kTheta(0x03B8);
constexpr int kMaxDenominator = 12;

struct Fraction {
    long long numerator = 0; // carries the sign
    long long denominator = 1;
};

// The fraction with the smallest denominator up to 12 that equals the value to within
// rounding, if there is one: the exact numbers' own finder, as the wave's exact y takes it.
std::optional<Fraction> fractionOf(double value)
{
    const std::optional<ExactNumber> near = ExactNumber::nearFraction(value, kMaxDenominator);
    if (!near)
        return std::nullopt;
    if (near->isZero())
        return Fraction{};
    const ExactNumber::Term &term = near->terms().constFirst();
    return Fraction{term.numerator, term.denominator};
}

// Three places; a size below 0.001, which they would write as 0 or as 0.001, keeps its first
// three significant digits instead ("0.00001", "0.000123"), so that every value the program
// takes is written as itself and never as a 0 it would refuse.
QString decimal(double size)
{
    constexpr int kPlaces = 3;
    int places = kPlaces;
    if (size > 0 && size < 0.001)
        places = kPlaces - 1 - int(std::floor(std::log10(size)));
    QString text = QString::number(size, 'f', places);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The magnitude alone, for a place where the sign is written apart.
QString unsignedNumber(double value)
{
    return number(std::abs(value));
}

// The term after the first, with its sign as the operator: " + 1", " − π/3".
QString signedTerm(double value, const QString &magnitude)
{
    return (value < 0 ? QStringLiteral(" ") + kMinus + QStringLiteral(" ")
                      : QStringLiteral(" + "))
           + magnitude;
}

} // namespace

QString number(double value)
{
    const QString sign = value < 0 ? QString(kMinus) : QString();
    // Fifths and tenths are the steps of a slider and read better as the decimals they are
    // (「1.1」, not 「11/10」); halves, thirds, quarters and the rest stay fractions.
    if (const auto f = fractionOf(std::abs(value)); f && f->denominator % 5 != 0) {
        if (f->denominator == 1)
            return sign + QString::number(f->numerator);
        return sign + QString::number(f->numerator) + QLatin1Char('/')
               + QString::number(f->denominator);
    }
    return sign + decimal(std::abs(value));
}

QString radians(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    const QString sign = value < 0 ? QString(kMinus) : QString();
    if (const auto f = fractionOf(std::abs(value) / std::numbers::pi)) {
        QString text = sign;
        if (f->numerator != 1)
            text += QString::number(f->numerator);
        text += kPi;
        if (f->denominator != 1)
            text += QLatin1Char('/') + QString::number(f->denominator);
        return text;
    }
    return sign + decimal(std::abs(value));
}

QString thetaTerm(const Wave &wave)
{
    // bθ: the coefficient before θ when whole ("2θ"), the denominator after it when a
    // fraction ("θ/2", "3θ/2"), a decimal before it ("0.35θ"); 1 is not written.
    QString text = wave.b < 0 ? QString(kMinus) : QString();
    const double size = std::abs(wave.b);
    if (const auto f = fractionOf(size)) {
        if (f->numerator != 1)
            text += QString::number(f->numerator);
        text += kTheta;
        if (f->denominator != 1)
            text += QLatin1Char('/') + QString::number(f->denominator);
    } else {
        text += decimal(size) + kTheta;
    }
    return text;
}

QString argument(const Wave &wave)
{
    QString text = thetaTerm(wave);
    if (wave.c != 0)
        text += signedTerm(wave.c, radians(std::abs(wave.c)));
    return text;
}

QString formula(Function function, const Wave &wave)
{
    QString text = QStringLiteral("y = ");
    if (wave.a < 0)
        text += kMinus;
    const double size = std::abs(wave.a);
    if (size != 1) {
        const QString coefficient = unsignedNumber(size);
        // A fraction before the function is put in brackets, so that "1/2 sin θ" is not read
        // as 1 over 2 sin θ.
        text += coefficient.contains(QLatin1Char('/'))
                    ? QLatin1Char('(') + coefficient + QStringLiteral(") ")
                    : coefficient + QLatin1Char(' ');
    }
    text += QLatin1String(facts(function).option);
    const QString angle = argument(wave);
    // Only a plain multiple of θ goes without brackets: "sin 2θ", but "sin(θ/2)", "sin(−θ)",
    // "sin(2θ − π/3)".
    const bool bare = wave.c == 0 && wave.b > 0 && !angle.contains(QLatin1Char('/'));
    text += bare ? QLatin1Char(' ') + angle : QLatin1Char('(') + angle + QLatin1Char(')');
    if (wave.d != 0)
        text += signedTerm(wave.d, unsignedNumber(wave.d));
    return text;
}

QString periodLabel(Function function, const Wave &wave)
{
    //: A mark on the graph: the length of one period of the curve.
    return QCoreApplication::translate("WaveText", "周期 %1").arg(radians(wave.periodDegrees(function) * std::numbers::pi / 180.0));
}

QString amplitudeLabel(const Wave &wave)
{
    //: A mark on the graph: the height of the curve's peaks above its midline.
    return QCoreApplication::translate("WaveText", "振幅 %1").arg(number(wave.amplitude()));
}

QString shiftLabel(const Wave &wave)
{
    //: A mark on the graph: how far the curve has moved along the θ axis.
    return QCoreApplication::translate("WaveText", "θ 方向に %1").arg(radians(wave.shiftDegrees() * std::numbers::pi / 180.0));
}

} // namespace WaveText
