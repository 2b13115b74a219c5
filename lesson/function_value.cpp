#include "function_value.h"

#include "lesson/function_table.h"
#include "lesson/lesson.h"
#include "trig/answer_text.h"
#include "trig/exact_value.h"
#include "trig/spoken_text.h"
#include "trig/value_format.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// How close a circle's angle must be to a whole number of degrees to be taken as it: far
// below any angle a teacher can type, far above a double's rounding over ten turns.
constexpr double kTolerance = 1e-9;

// The whole multiple of 15 degrees the angle is, within rounding.
std::optional<long long> multipleOf15(double degrees)
{
    if (!std::isfinite(degrees) || std::abs(degrees) > 1e12)
        return std::nullopt;
    const double steps = std::round(degrees / 15.0);
    if (std::abs(degrees - 15.0 * steps) > kTolerance * std::max(1.0, std::abs(degrees)))
        return std::nullopt;
    return (long long)steps * 15;
}

} // namespace

FunctionValue::FunctionValue(Function function, qint16 angle)
    : FunctionValue(ofWave(function, angle, 1, 0))
{
}

FunctionValue FunctionValue::ofWave(Function function, double circleDegrees, double scale,
                                    double shift)
{
    FunctionValue value;
    value.m_defined = isDefinedAt(function, circleDegrees);
    if (!value.m_defined) {
        value.m_decimal = std::numeric_limits<double>::quiet_NaN();
        return value;
    }
    // In radians as the angle's own radians are taken, so that the plain value is the
    // readout's to the last bit.
    const double f = facts(function).value(circleDegrees * std::numbers::pi / 180.0);
    value.m_decimal = scale == 1 && shift == 0 ? f : scale * f + shift;
    const std::optional<long long> angle = multipleOf15(circleDegrees);
    const std::optional<ExactNumber> a = ExactNumber::nearFraction(scale);
    const std::optional<ExactNumber> d = ExactNumber::nearFraction(shift);
    if (angle && a && d) {
        if (const std::optional<ExactNumber> exact = exactNumber(function, *angle)) {
            if (const std::optional<ExactNumber> scaled = exact->times(*a)) {
                if (const std::optional<ExactNumber> y = scaled->plus(*d))
                    value.m_exact = y->text();
            }
        }
    }
    return value;
}

std::optional<ExactNumber> FunctionValue::exactNumber(Function function, long long angle)
{
    const std::optional<ExactValue::Numbers> numbers = ExactValue::numbers(angle);
    if (!numbers)
        return std::nullopt;
    switch (function) {
    case Function::Sine: return numbers->sine;
    case Function::Cosine: return numbers->cosine;
    case Function::Tangent: return numbers->tangent;
    }
    return std::nullopt;
}

bool FunctionValue::isDefined(Function function, qint16 angle)
{
    return isDefinedAt(function, angle);
}

bool FunctionValue::isDefinedAt(Function function, double circleDegrees)
{
    if (function != Function::Tangent)
        return true;
    // Upright when u − 90° is a whole number of half turns.
    const double halfTurns = (circleDegrees - 90.0) / 180.0;
    return std::abs(halfTurns - std::round(halfTurns)) > kTolerance;
}

bool FunctionValue::mayBeShown(const Lesson &lesson)
{
    // The lesson's own rule: shown, and no practice question open.
    return lesson.valuesVisible();
}

QString FunctionValue::text(Place place, Form form) const
{
    if (!m_defined) {
        switch (place) {
        case Place::Readout:
            return kUndefinedValue.toString();
        case Place::Screen:
        case Place::Speech:
            // Written out as it is said: 「定義されない」.
            return SpokenText::value(kUndefinedValue);
        case Place::Answer:
            // As the reader of answers writes what it takes back: 「なし」.
            return AnswerText::undefinedWritten();
        }
    }
    const QString shown = form == Form::Exact && m_exact ? *m_exact : formatValue(m_decimal);
    return place == Place::Speech ? SpokenText::value(shown) : shown;
}
