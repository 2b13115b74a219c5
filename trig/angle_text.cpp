#include "angle_text.h"

#include "trig/angle_math.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace AngleText {

namespace {

// The ASCII form of a character that may take part in a number, or 0.
char normalised(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xFF10 && u <= 0xFF19)
        return char('0' + (u - 0xFF10));
    switch (u) {
    case 0xFF0B: return '+';
    case 0xFF0D: return '-';
    case 0xFF0E: return '.';
    case 0xFF25:
    case 0xFF45: return 'E';
    case 0x3000: return ' ';
    default: break;
    }
    if (u < 0x80)
        return char(u == 'e' ? 'E' : u);
    return 0;
}

} // namespace

QString format(qint16 angle)
{
    return angle < 0 ? QString::number(angle) : QLatin1Char(' ') + QString::number(angle);
}

double value(QStringView text)
{
    // The number is gathered into an ASCII string in the form from_chars reads, which does
    // not depend on the locale.
    std::string number;
    enum class Stage { Sign, Integer, Fraction, ExponentSign, Exponent };
    Stage stage = Stage::Sign;
    std::string exponent;
    bool negative = false;
    bool hasDigits = false;
    int integerDigits = 0;      // significant digits before the point
    int leadingZeroFraction = 0; // zeros after the point before the first significant digit
    bool significantSeen = false;
    long long exponentValue = 0;
    bool exponentNegative = false;

    for (const QChar c : text) {
        const char ch = normalised(c);
        if (ch == ' ' || ch == '\t')
            continue;
        const bool digit = ch >= '0' && ch <= '9';
        if (stage == Stage::Sign && (ch == '+' || ch == '-')) {
            negative = ch == '-';
            stage = Stage::Integer;
        } else if ((stage == Stage::Sign || stage == Stage::Integer) && digit) {
            stage = Stage::Integer;
            hasDigits = true;
            number += ch;
            if (ch != '0' || significantSeen) {
                significantSeen = true;
                ++integerDigits;
            }
        } else if ((stage == Stage::Sign || stage == Stage::Integer) && ch == '.') {
            stage = Stage::Fraction;
            number += '.';
        } else if (stage == Stage::Fraction && digit) {
            hasDigits = true;
            number += ch;
            if (!significantSeen) {
                if (ch == '0')
                    ++leadingZeroFraction;
                else
                    significantSeen = true;
            }
        } else if ((stage == Stage::Integer || stage == Stage::Fraction) && hasDigits
                   && ch == 'E') {
            stage = Stage::ExponentSign;
        } else if (stage == Stage::ExponentSign && (ch == '+' || ch == '-')) {
            exponentNegative = ch == '-';
            stage = Stage::Exponent;
        } else if ((stage == Stage::ExponentSign || stage == Stage::Exponent) && digit) {
            stage = Stage::Exponent;
            // Saturates far beyond any exponent a double can hold.
            exponentValue = std::min(exponentValue * 10 + (ch - '0'), 1'000'000LL);
            exponent += ch;
        } else {
            break;
        }
    }
    if (!hasDigits)
        return 0.0;
    if (!exponent.empty())
        number += (exponentNegative ? "E-" : "E+") + std::to_string(exponentValue);

    double result = 0.0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), result);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: which one follows from where the first
        // significant digit stands.
        if (!significantSeen) {
            result = 0.0;
        } else {
            const long long magnitude = (integerDigits > 0 ? integerDigits
                                                           : -leadingZeroFraction)
                                        + (exponentNegative ? -exponentValue : exponentValue);
            result = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    } else if (error != std::errc()) {
        result = 0.0;
    }
    return negative ? -result : result;
}

std::optional<qint16> read(QStringView text)
{
    const double rounded = AngleMath::roundHalfEven(value(text));
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return std::nullopt;
    return qint16(rounded);
}

} // namespace AngleText
