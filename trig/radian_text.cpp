#include "radian_text.h"

#include "trig/number_text.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace RadianText {

namespace {

constexpr int kHalfTurn = 180;
constexpr char16_t kMinusSign = u'\u2212';
constexpr char16_t kPi = u'π';

} // namespace

QString fraction(int degrees)
{
    if (degrees == 0)
        return QStringLiteral("0");
    // In int, so that the lowest angle's magnitude does not wrap.
    const int divisor = std::gcd(degrees, kHalfTurn);
    const int numerator = std::abs(degrees) / divisor;
    const int denominator = kHalfTurn / divisor;
    QString text;
    if (degrees < 0)
        text += QChar(kMinusSign);
    if (numerator != 1)
        text += QString::number(numerator);
    text += QChar(kPi);
    if (denominator != 1)
        text += QLatin1Char('/') + QString::number(denominator);
    return text;
}

QString label(qint16 angle)
{
    return QStringLiteral("= ") + fraction(angle) + QStringLiteral(" rad");
}

bool namesPi(QStringView text)
{
    return NumberText::normalised(text).find("PI") != std::string::npos;
}

bool holdsPiLookAlike(QStringView text)
{
    return NumberText::normalised(text).find('#') != std::string::npos;
}

std::optional<double> degrees(QStringView text)
{
    const std::string normalised = NumberText::normalised(text);
    std::string_view rest(normalised);
    // The label's own words around the fraction: "= π/6 rad" reads back as it is shown.
    if (rest.starts_with('='))
        rest.remove_prefix(1);
    if (rest.ends_with("RAD"))
        rest.remove_suffix(3);
    size_t i = 0;
    bool negative = false;
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-'))
        negative = rest[i++] == '-';

    double coefficient = 1.0;
    if (const NumberText::Number number = NumberText::scan(rest, i); number.hasDigits) {
        coefficient = number.value;
        i = number.end;
    }
    if (rest.substr(i, 2) != "PI")
        return std::nullopt;
    i += 2;

    double denominator = 1.0;
    if (i < rest.size()) {
        if (rest[i] != '/')
            return std::nullopt;
        const NumberText::Number number = NumberText::scan(rest, i + 1);
        if (!number.hasDigits || number.end != rest.size())
            return std::nullopt;
        denominator = number.value;
    }
    if (denominator == 0.0)
        return std::nullopt;

    // Times 180 first, so that the quotient is rounded once and "π/120" is 1.5 degrees
    // exactly; divided first only where the product would overflow.
    const double product = coefficient * kHalfTurn;
    const double result = std::isinf(product) && !std::isinf(coefficient)
                        ? coefficient / denominator * kHalfTurn
                        : product / denominator;
    // Both numbers infinite: no value.
    if (std::isnan(result))
        return std::nullopt;
    return negative ? -result : result;
}

} // namespace RadianText
