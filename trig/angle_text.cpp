#include "angle_text.h"

#include "trig/angle_math.h"
#include "trig/number_text.h"
#include "trig/radian_text.h"

namespace AngleText {

QString format(qint16 angle)
{
    return angle < 0 ? QString::number(angle) : QLatin1Char(' ') + QString::number(angle);
}

double value(QStringView text)
{
    const std::string normalised = NumberText::normalised(text);
    bool negative = false;
    size_t start = 0;
    if (!normalised.empty() && (normalised[0] == '+' || normalised[0] == '-')) {
        negative = normalised[0] == '-';
        start = 1;
    }
    const NumberText::Number number = NumberText::scan(normalised, start);
    if (!number.hasDigits)
        return 0.0;
    return negative ? -number.value : number.value;
}

std::optional<qint16> read(QStringView text)
{
    // A text that names pi is read as radians and only so: one that is not of the radian
    // form ("π/0", "ππ", "6/π") is refused rather than read by its leading number, which
    // would take "6/π" for 6 degrees. A text without pi reads as before, so "/6" is 0. One
    // with a character that only looks like pi ("2Π/3") is refused too, not read as 2.
    double degrees = 0.0;
    if (RadianText::namesPi(text) || RadianText::holdsPiLookAlike(text)) {
        const std::optional<double> radians = RadianText::degrees(text);
        if (!radians)
            return std::nullopt;
        degrees = *radians;
    } else {
        degrees = value(text);
    }
    const double rounded = AngleMath::roundHalfEven(degrees);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return std::nullopt;
    return qint16(rounded);
}

} // namespace AngleText
