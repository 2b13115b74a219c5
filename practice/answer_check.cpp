#include "answer_check.h"

#include "lesson/function_table.h"
#include "trig/angle_math.h"
#include "trig/exact_value.h"
#include "trig/value_format.h"

#include <cmath>

namespace AnswerCheck {

namespace {

constexpr double kExactTolerance = 1e-9;
constexpr double kDecimalTolerance = 0.00005;

bool undefinedAt(qint16 angle, Function function)
{
    return function == Function::Tangent && AngleMath::isUpright(angle);
}

} // namespace

bool isRight(const AnswerText::Reading &answer, qint16 angle, Function function, AngleSet set)
{
    const bool undefined = undefinedAt(angle, function);
    if (answer.kind == AnswerText::Reading::Kind::Undefined || undefined)
        return answer.kind == AnswerText::Reading::Kind::Undefined && undefined;
    const double value = facts(function).value(AngleMath::radians(angle));
    if (answer.decimal) {
        // The readout's own rounding, so that what it shows is always right.
        const double rounded = formatValue(value).toDouble();
        if (std::abs(answer.value - rounded) < kExactTolerance)
            return true;
        return AngleSets::isExact(set)
               && std::abs(answer.value - value) <= kDecimalTolerance + kExactTolerance;
    }
    return std::abs(answer.value - value) < kExactTolerance;
}

QString rightForm(qint16 angle, Function function, AngleSet set)
{
    if (AngleSets::isExact(set)) {
        if (const std::optional<ExactValue::Forms> forms = ExactValue::forms(angle)) {
            switch (function) {
            case Function::Sine: return forms->sine;
            case Function::Cosine: return forms->cosine;
            case Function::Tangent: return forms->tangent;
            }
        }
    }
    if (undefinedAt(angle, function))
        return kUndefinedValue.toString();
    return formatValue(facts(function).value(AngleMath::radians(angle)));
}

} // namespace AnswerCheck
