#include "answer_check.h"

#include "lesson/function_table.h"
#include "trig/angle_math.h"
#include "trig/exact_value.h"
#include "trig/value_format.h"

#include <cmath>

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

// Of the other whole angles, only these have a sine or cosine that is a sum of square roots:
// the cosine at a multiple of 36° and so the sine at 18° more (cos 36° = (1+√5)/4). Nowhere
// else is a value one, nor is any tangent there: the cosine of a whole angle is one only when
// the angle is a multiple of 15° or of 36°, and a tangent's square would make its double
// angle's cosine one.
std::optional<ExactNumber> fifthTurnValue(qint16 angle, Function function)
{
    constexpr const char16_t *kCosines[] = {
        u"1", u"(1+√5)/4", u"(√5−1)/4", u"(1−√5)/4", u"−(1+√5)/4",
        u"−1", u"−(1+√5)/4", u"(1−√5)/4", u"(√5−1)/4", u"(1+√5)/4",
    };
    if (function == Function::Tangent)
        return std::nullopt;
    const int cosineAngle = function == Function::Cosine ? angle : 90 - int(angle);
    const int inTurn = (cosineAngle % 360 + 360) % 360;
    if (inTurn % 36 != 0)
        return std::nullopt;
    const std::optional<AnswerText::Reading> reading =
        AnswerText::read(QStringView(kCosines[inTurn / 36]));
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
    // Another whole angle: where the value is no sum of square roots, no exact answer is it.
    const std::optional<ExactNumber> right = fifthTurnValue(angle, function);
    return right && *answer.exact == *right;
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
