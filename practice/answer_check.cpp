#include "answer_check.h"

#include "lesson/function_value.h"

#include <cmath>

namespace AnswerCheck {

namespace {

constexpr double kExactTolerance = 1e-9;
constexpr double kDecimalTolerance = 0.00005;

} // namespace

bool isRight(const AnswerText::Reading &answer, qint16 angle, Function function, AngleSet set)
{
    const FunctionValue right(function, angle);
    const bool undefined = !right.isDefined();
    if (answer.kind == AnswerText::Reading::Kind::Undefined || undefined)
        return answer.kind == AnswerText::Reading::Kind::Undefined && undefined;
    const double value = right.decimal();
    if (answer.decimal) {
        // The readout's own rounding, so that what it shows is always right.
        const double rounded = right.text(FunctionValue::Place::Readout).toDouble();
        if (std::abs(answer.value - rounded) < kExactTolerance)
            return true;
        return AngleSets::isExact(set)
               && std::abs(answer.value - value) <= kDecimalTolerance + kExactTolerance;
    }
    return std::abs(answer.value - value) < kExactTolerance;
}

FunctionValue::Form formFor(AngleSet set)
{
    return AngleSets::isExact(set) ? FunctionValue::Form::Exact : FunctionValue::Form::Decimal;
}

QString rightForm(qint16 angle, Function function, AngleSet set)
{
    return FunctionValue(function, angle).text(FunctionValue::Place::Screen, formFor(set));
}

} // namespace AnswerCheck
