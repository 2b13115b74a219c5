#include "answer_check.h"

#include "lesson/function_value.h"

#include <cmath>

namespace AnswerCheck {

namespace {

// Two doubles that both stand for a decimal of four places differ by far less than this.
constexpr double kRoundingSlack = 1e-9;
constexpr double kDecimalTolerance = 0.00005;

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
    const FunctionValue right(function, angle);
    const bool undefined = !right.isDefined();
    if (answer.kind == AnswerText::Reading::Kind::Undefined || undefined)
        return answer.kind == AnswerText::Reading::Kind::Undefined && undefined;
    const double value = right.decimal();
    if (answer.decimal) {
        // The readout's own rounding, so that what it shows is always right.
        const double rounded = right.text(FunctionValue::Place::Readout).toDouble();
        if (std::abs(answer.value - rounded) < kRoundingSlack)
            return true;
        return AngleSets::isExact(set)
               && std::abs(answer.value - value) <= kDecimalTolerance + kRoundingSlack;
    }
    if (!answer.exact)
        return false;
    if (const std::optional<ExactNumber> exact = FunctionValue::exactNumber(function, angle))
        return *answer.exact == *exact;
    // Another whole angle: where the value is no sum of square roots, no exact answer is it.
    const std::optional<ExactNumber> exact = fifthTurnValue(angle, function);
    return exact && *answer.exact == *exact;
}

FunctionValue::Form formFor(AngleSet set)
{
    return AngleSets::isExact(set) ? FunctionValue::Form::Exact : FunctionValue::Form::Decimal;
}

QString rightForm(qint16 angle, Function function, AngleSet set)
{
    return FunctionValue(function, angle).text(FunctionValue::Place::Answer, formFor(set));
}

QString rightFormSpoken(qint16 angle, Function function, AngleSet set)
{
    return FunctionValue(function, angle).spoken(formFor(set));
}

} // namespace AnswerCheck
