#include "exact_value.h"

#include "trig/value_format.h"

namespace ExactValue {

namespace {

constexpr int kStep = 15;
constexpr int kSteps = 360 / kStep;
constexpr int kQuarter = 90 / kStep;

// The sine from 0 to 90 degrees, one row per 15: the rest of the turn follows by symmetry.
const ExactNumber kSineQuarter[kQuarter + 1] = {
    ExactNumber(0, 0, 0, 0),     ExactNumber(0, -1, 0, 1, 4), ExactNumber::fraction(1, 2),
    ExactNumber(0, 1, 0, 0, 2), ExactNumber(0, 0, 1, 0, 2),  ExactNumber(0, 1, 0, 1, 4),
    ExactNumber(1, 0, 0, 0),
};

// The tangent from 0 to 75 degrees; at 90 it is undefined.
const ExactNumber kTangentQuarter[kQuarter] = {
    ExactNumber(0, 0, 0, 0), ExactNumber(2, 0, -1, 0), ExactNumber(0, 0, 1, 0, 3),
    ExactNumber(1, 0, 0, 0), ExactNumber(0, 0, 1, 0),  ExactNumber(2, 0, 1, 0),
};

// The sine at step·15 degrees, step in 0..23.
ExactNumber sineAt(int step)
{
    if (step >= kSteps / 2)
        return sineAt(step - kSteps / 2).negated();
    return kSineQuarter[step <= kQuarter ? step : 2 * kQuarter - step];
}

std::optional<ExactNumber> tangentAt(int step)
{
    const int inHalfTurn = step % (2 * kQuarter);
    if (inHalfTurn == kQuarter)
        return std::nullopt;
    return inHalfTurn < kQuarter ? kTangentQuarter[inHalfTurn]
                                 : kTangentQuarter[2 * kQuarter - inHalfTurn].negated();
}

} // namespace

std::optional<Numbers> numbers(long long angle)
{
    // The remainder brought to 0..359 also for negative angles.
    const int inTurn = int((angle % 360 + 360) % 360);
    if (inTurn % kStep != 0)
        return std::nullopt;
    const int step = inTurn / kStep;
    return Numbers{sineAt(step), sineAt((step + kQuarter) % kSteps), tangentAt(step)};
}

std::optional<Forms> forms(qint16 angle)
{
    const std::optional<Numbers> exact = numbers(angle);
    if (!exact)
        return std::nullopt;
    return Forms{exact->sine.text(), exact->cosine.text(),
                 exact->tangent ? exact->tangent->text() : kUndefinedValue.toString()};
}

} // namespace ExactValue
