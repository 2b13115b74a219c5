/*
 * Reads a parameter's text as a number: a text naming a unit goes through AngleText and comes back
 * in radians, and any other text is normalised and scanned as a sign, a number and an optional
 * denominator that must end it.
 */
#include "parameter_text.h"

#include "trig/angle_text.h"
#include "trig/number_text.h"

#include <cmath>
#include <numbers>
#include <string>

namespace ParameterText {

std::optional<double> read(QStringView text, bool allowPi)
{
    if (AngleText::namesUnit(text)) {
        if (!allowPi)
            return std::nullopt;
        const std::optional<double> degrees = AngleText::unitDegrees(text);
        if (!degrees)
            return std::nullopt;
        // Times pi first, as the angle box turns degrees to radians; divided first only where
        // the product would overflow, so that every finite angle has its radians.
        const double product = *degrees * std::numbers::pi;
        return std::isfinite(product) ? product / 180.0 : *degrees / 180.0 * std::numbers::pi;
    }
    const std::string normalised = NumberText::normalised(text);
    size_t i = 0;
    bool negative = false;
    // Scan reads only unsigned numbers, so the sign is taken here: "-1/2" is negative, with 1 over
    // 2.
    if (i < normalised.size() && (normalised[i] == '+' || normalised[i] == '-'))
        negative = normalised[i++] == '-';
    const NumberText::Number numerator = NumberText::scan(normalised, i);
    if (!numerator.hasDigits)
        return std::nullopt;
    double value = numerator.value;
    i = numerator.end;
    if (i < normalised.size() && normalised[i] == '/') {
        const NumberText::Number denominator = NumberText::scan(normalised, i + 1);
        // A denominator that underflows to 0 in scan is refused here too.
        if (!denominator.hasDigits || denominator.value == 0.0)
            return std::nullopt;
        value /= denominator.value;
        i = denominator.end;
    }
    // Anything left over, as in "2x", is refused, and so is an infinite value.
    if (i != normalised.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace ParameterText
