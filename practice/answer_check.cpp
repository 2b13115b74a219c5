#include "answer_check.h"

#include "lesson/function_table.h"
#include "trig/angle_math.h"
#include "trig/exact_value.h"
#include "trig/value_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace AnswerCheck {

namespace {

// Two doubles that both stand for a decimal of four places differ by far less than this.
constexpr double kRoundingSlack = 1e-9;
constexpr double kDecimalTolerance = 0.00005;

bool undefinedAt(qint16 angle, Function function)
{
    return function == Function::Tangent && AngleMath::isUpright(angle);
}

// The exact value at a multiple of 15°, read from the textbook's form of it.
std::optional<ExactNumber> exactValue(qint16 angle, Function function)
{
    const std::optional<ExactValue::Forms> forms = ExactValue::forms(angle);
    if (!forms)
        return std::nullopt;
    const QString &form = function == Function::Sine     ? forms->sine
                          : function == Function::Cosine ? forms->cosine
                                                         : forms->tangent;
    const std::optional<AnswerText::Reading> reading = AnswerText::read(form);
    return reading ? reading->exact : std::nullopt;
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
        if (std::abs(answer.value - rounded) < kRoundingSlack)
            return true;
        return AngleSets::isExact(set)
               && std::abs(answer.value - value) <= kDecimalTolerance + kRoundingSlack;
    }
    if (!answer.exact)
        return false;
    if (const std::optional<ExactNumber> right = exactValue(angle, function))
        return *answer.exact == *right;
    // Another whole angle: there its sine, cosine and tangent are never rational, and only a
    // few of them (18°'s (√5−1)/4 among them) are sums of square roots at all, for which the
    // program holds no exact form; those are compared by value, as closely as a double can.
    if (answer.exact->isRational())
        return false;
    const double precision = 4 * std::numeric_limits<double>::epsilon();
    return std::abs(answer.exact->toDouble() - value) <= precision * std::max(1.0, std::abs(value));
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
