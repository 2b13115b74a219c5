/*
 * Holds the four parameters of a·f(bθ + c) + d and does the arithmetic the graph needs. check
 * gives each parameter's limits, and get and set reach a parameter by its enum. The remaining
 * methods compute values, periods, the shift and the tangent's asymptotes from the circle angle bθ
 * + c. The angle mixes θ in degrees with c in radians, turned to degrees.
 */
#include "wave.h"

#include "lesson/function_table.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns c, held in radians, into degrees for circleDegrees, shiftDegrees and asymptotes.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

} // namespace

Wave::Verdict Wave::check(Parameter parameter, double value)
{
    // NaN and infinities are refused for every parameter before any size test.
    if (!std::isfinite(value))
        return Verdict::OutOfRange;
    const double size = std::abs(value);
    switch (parameter) {
    case Parameter::A:
        // 0 gives Zero ahead of the range test, so a is never 0 yet may be negative down to −10.
        return size == 0 ? Verdict::Zero : size <= kMaxA ? Verdict::Accepted : Verdict::OutOfRange;
    case Parameter::B:
        if (size == 0)
            return Verdict::Zero;
        return size >= kMinB && size <= kMaxB ? Verdict::Accepted : Verdict::OutOfRange;
    case Parameter::C:
        // c and d may be 0; only their size is limited.
        return size <= kMaxC ? Verdict::Accepted : Verdict::OutOfRange;
    case Parameter::D:
        return size <= kMaxD ? Verdict::Accepted : Verdict::OutOfRange;
    }
    // Reached only for a value outside the four named parameters.
    return Verdict::OutOfRange;
}

double Wave::get(Parameter parameter) const
{
    switch (parameter) {
    case Parameter::A:
        return a;
    case Parameter::B:
        return b;
    case Parameter::C:
        return c;
    case Parameter::D:
        return d;
    }
    return 0;
}

void Wave::set(Parameter parameter, double value)
{
    switch (parameter) {
    case Parameter::A:
        a = value;
        break;
    case Parameter::B:
        b = value;
        break;
    case Parameter::C:
        c = value;
        break;
    case Parameter::D:
        d = value;
        break;
    }
}

double Wave::circleDegrees(double theta) const
{
    // c = 0 adds nothing, so that the plain wave's circle angle is θ itself.
    return c == 0 ? b * theta : b * theta + c * kDegreesPerRadian;
}

double Wave::value(Function function, double theta) const
{
    const double u = circleDegrees(theta);
    // Turned to radians as the plain graph turns θ, so that the plain wave is its curve exactly.
    return a * facts(function).value(u * std::numbers::pi / 180.0) + d;
}

bool Wave::isDefined(Function function, double theta) const
{
    return FunctionValue::isDefinedAt(function, circleDegrees(theta));
}

FunctionValue Wave::y(Function function, double theta) const
{
    return FunctionValue::ofWave(function, circleDegrees(theta), a, d);
}

double Wave::periodDegrees(Function function) const
{
    // b is nonzero once check accepts it; |b| keeps the period positive when b is negative.
    return (function == Function::Tangent ? 180.0 : 360.0) / std::abs(b);
}

double Wave::shiftDegrees() const
{
    // Example: c = π/2 and b = 2 give −90° / 2 = −45°, the curve moved left by 45°.
    return c == 0 ? 0.0 : -c * kDegreesPerRadian / b;
}

QList<double> Wave::asymptotes(double from, double to) const
{
    // θ = (90° + 180°k − c) / b, for every k whose θ lies between from and to.
    const double u1 = circleDegrees(from);
    const double u2 = circleDegrees(to);
    // A negative b makes the circle angle fall as θ rises, so the two ends are ordered here.
    const double lo = std::min(u1, u2);
    const double hi = std::max(u1, u2);
    const double cDegrees = c * kDegreesPerRadian;
    QList<double> thetas;
    // Example with b = 1, c = 0, from 0 to 360: k starts at ceil(−0.5) = 0, giving 90 and then
    // 270. At k = 2 the angle is 450, past 360, so the loop stops.
    for (double k = std::ceil((lo - 90.0) / 180.0); 90.0 + 180.0 * k <= hi; ++k)
        thetas.append((90.0 + 180.0 * k - cDegrees) / b);
    // With b negative, rising k gives falling θ; reversing puts the asymptotes left to right.
    if (b < 0)
        std::reverse(thetas.begin(), thetas.end());
    return thetas;
}
