#include "exact_value.h"

#include "trig/value_format.h"

namespace ExactValue {

namespace {

constexpr int kStep = 15;
constexpr int kSteps = 360 / kStep;
constexpr int kQuarter = 90 / kStep;

// (whole + root2·√2 + root3·√3 + root6·√6) / denominator, for the tables below.
ExactNumber roots(qint64 whole, qint64 root2, qint64 root3, qint64 root6, qint64 denominator = 1)
{
    return *ExactNumber::sumOfRoots(whole, root2, root3, root6, denominator);
}

// The sine from 0 to 90 degrees, one row per 15: the rest of the turn follows by symmetry.
const ExactNumber kSineQuarter[kQuarter + 1] = {
    roots(0, 0, 0, 0),    roots(0, -1, 0, 1, 4), roots(1, 0, 0, 0, 2), roots(0, 1, 0, 0, 2),
    roots(0, 0, 1, 0, 2), roots(0, 1, 0, 1, 4),  roots(1, 0, 0, 0),
};

// The tangent from 0 to 75 degrees; at 90 it is undefined.
const ExactNumber kTangentQuarter[kQuarter] = {
    roots(0, 0, 0, 0), roots(2, 0, -1, 0), roots(0, 0, 1, 0, 3),
    roots(1, 0, 0, 0), roots(0, 0, 1, 0),  roots(2, 0, 1, 0),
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
