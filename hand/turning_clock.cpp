#include "turning_clock.h"

#include <algorithm>

namespace {

constexpr qint64 kMsPerSecond = 1000;

} // namespace

qint64 TurningClock::dueBy(qint64 elapsedMs)
{
    return std::max<qint64>(0, elapsedMs) * kStepsPerSecond / kMsPerSecond;
}

int TurningClock::take(qint64 elapsedMs)
{
    const qint64 due = dueBy(elapsedMs) - m_taken;
    if (due <= 0)
        return 0;
    const qint64 steps = std::min<qint64>(due, kMostStepsAtOnce);
    // Steps beyond the most at once are skipped, not owed.
    m_taken += due;
    return int(steps);
}

qint64 TurningClock::msToNextStep(qint64 elapsedMs) const
{
    // The first whole millisecond at which step m_taken + 1 is due.
    const qint64 next = m_taken + 1;
    const qint64 at = (next * kMsPerSecond + kStepsPerSecond - 1) / kStepsPerSecond;
    return std::max<qint64>(1, at - elapsedMs);
}
