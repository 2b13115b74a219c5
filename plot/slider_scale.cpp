/*
 * Converts between a slider's positions (tenths of a step), whole steps and values. stepAt settles
 * a position on a step, drawing it to a nearby snap point, and accepted walks from that step along
 * the slider until the caller's rule accepts a value.
 */
#include "slider_scale.h"

#include <cmath>

SliderScale::SliderScale(double unit, int divisions, int snapEvery, double least, double most)
    : m_unit(unit)
    , m_divisions(divisions)
    , m_snapEvery(snapEvery)
    , m_least(least)
    , m_most(most)
{
}

int SliderScale::stepOf(double value) const
{
    return int(std::lround(value / step()));
}

int SliderScale::firstPosition() const
{
    // The ends lie on whole steps inside the range: 4π in steps of π/12 is 48 steps, which
    // the division may put a hair either side of 48.
    return int(std::ceil(m_least / step() - 1e-9)) * kFine;
}

int SliderScale::lastPosition() const
{
    return int(std::floor(m_most / step() + 1e-9)) * kFine;
}

int SliderScale::positionOf(double value) const
{
    return int(std::lround(value / step() * kFine));
}

int SliderScale::stepAt(int position) const
{
    const double steps = double(position) / kFine;
    // Example with snapEvery 5: position 47 is 4.7 steps, the snap point is 5 and lies 0.3 away,
    // within reach, so the step is 5. Position 43 is 4.3 steps, 0.7 from 5, so it rounds to 4.
    const double snap = std::round(steps / m_snapEvery) * m_snapEvery;
    if (std::abs(steps - snap) <= kSnapReach)
        return int(snap);
    return int(std::lround(steps));
}

std::optional<double> SliderScale::accepted(int position, int direction,
                                            const std::function<bool(double)> &accepts) const
{
    const int way = direction < 0 ? -1 : 1;
    const int first = firstPosition() / kFine;
    const int last = lastPosition() / kFine;
    // The walk starts at the snapped step. A direction of 0 goes upward. When that step already
    // lies outside the ends, nothing is tried.
    for (int k = stepAt(position); k >= first && k <= last; k += way) {
        if (accepts(stepValue(k)))
            return stepValue(k);
    }
    return std::nullopt;
}
