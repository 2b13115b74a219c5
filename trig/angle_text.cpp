#include "angle_text.h"

#include "trig/angle_math.h"
#include "trig/number_text.h"
#include "trig/radian_text.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace AngleText {

namespace {

constexpr double kHalfTurn = 180.0;

// Pi, a character that only looks like it, or the unit rad or ラジアン: the text is meant in
// radians and is read as radians only.
bool namesRadians(QStringView text, std::string_view normalised)
{
    return RadianText::namesPi(text) || RadianText::holdsPiLookAlike(text)
        || normalised.find("RAD") != std::string_view::npos;
}

// [sign] number: the end of the number, or nothing without one.
std::optional<NumberText::Number> signedNumber(std::string_view text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    NumberText::Number number = NumberText::scan(text, i);
    if (!number.hasDigits)
        return std::nullopt;
    if (negative)
        number.value = -number.value;
    return number;
}

// "[=] [sign] number RAD": the radian label's "=" may stand before it, as before a multiple
// of pi.
std::optional<double> radiansWithUnit(std::string_view text)
{
    if (text.starts_with('='))
        text.remove_prefix(1);
    if (!text.ends_with("RAD"))
        return std::nullopt;
    text.remove_suffix(3);
    const std::optional<NumberText::Number> number = signedNumber(text);
    if (!number || number->end != text.size())
        return std::nullopt;
    return number->value * kHalfTurn / std::numbers::pi;
}

// "[sign] number [o]", the whole text.
std::optional<double> degreesWithOrWithoutUnit(std::string_view text)
{
    if (text.ends_with('o'))
        text.remove_suffix(1);
    const std::optional<NumberText::Number> number = signedNumber(text);
    if (!number || number->end != text.size())
        return std::nullopt;
    return number->value;
}

// Any radian form, the whole text: nothing when it is none of them.
std::optional<double> radianDegrees(QStringView text, std::string_view normalised)
{
    if (RadianText::holdsPiLookAlike(text))
        return std::nullopt;
    if (RadianText::namesPi(text))
        return RadianText::degrees(text);
    return radiansWithUnit(normalised);
}

bool isNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || c == 'E';
}

// A blank between two characters of a number: "30 45", "1 e1", "3 .5".
bool blankSplitsNumber(QStringView text)
{
    const std::string spaced = NumberText::normalised(text, NumberText::Blanks::Kept);
    for (size_t i = 1; i < spaced.size(); ++i) {
        if (spaced[i] != ' ' || !isNumberCharacter(spaced[i - 1]))
            continue;
        size_t next = i;
        while (next < spaced.size() && spaced[next] == ' ')
            ++next;
        if (next < spaced.size() && isNumberCharacter(spaced[next]))
            return true;
        i = next;
    }
    return false;
}

} // namespace

QString format(qint16 angle)
{
    return angle < 0 ? QString::number(angle) : QLatin1Char(' ') + QString::number(angle);
}

double value(QStringView text)
{
    const std::string normalised = NumberText::normalised(text);
    const std::optional<NumberText::Number> number = signedNumber(normalised);
    return number ? number->value : 0.0;
}

Angle read(QStringView text, Reading reading)
{
    // A text that names radians is read as radians and only so: one that is not wholly of a
    // radian form ("π/0", "ππ", "6/π", "1radx") is refused rather than read by its leading
    // number, which would take "6/π" for 6 degrees and "1rad" for 1 degree. One with a
    // character that only looks like pi ("2Π/3") is refused too, not read as 2.
    const std::string normalised = NumberText::normalised(text);
    Angle angle;
    double degrees = 0.0;
    if (namesRadians(text, normalised)) {
        const std::optional<double> radians = radianDegrees(text, normalised);
        if (!radians)
            return {Problem::NotAnAngle};
        degrees = *radians;
        angle.inRadians = true;
    } else if (reading == Reading::Box) {
        degrees = value(text);
    } else {
        const std::optional<double> whole = degreesWithOrWithoutUnit(normalised);
        if (!whole || *whole != std::floor(*whole))
            return {Problem::NotAnAngle};
        degrees = *whole;
    }
    if (reading == Reading::Whole && blankSplitsNumber(text))
        return {Problem::NotAnAngle};

    const double rounded = AngleMath::roundHalfEven(degrees);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        return {Problem::OutOfRange};
    angle.degrees = qint16(rounded);
    angle.rounded = rounded != degrees;
    return angle;
}

bool namesUnit(QStringView text)
{
    const std::string normalised = NumberText::normalised(text);
    return namesRadians(text, normalised) || normalised.find('o') != std::string::npos;
}

std::optional<double> unitDegrees(QStringView text)
{
    const std::string normalised = NumberText::normalised(text);
    std::optional<double> degrees;
    if (namesRadians(text, normalised))
        degrees = radianDegrees(text, normalised);
    else if (normalised.ends_with('o'))
        degrees = degreesWithOrWithoutUnit(normalised);
    if (!degrees || !std::isfinite(*degrees))
        return std::nullopt;
    return degrees;
}

} // namespace AngleText
