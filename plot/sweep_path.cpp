#include "sweep_path.h"

#include <algorithm>

SweepPath::SweepPath(int least, int most, int from, qint64 msPerWay)
    : m_least(std::min(least, most))
    , m_most(std::max(least, most))
    , m_from(std::clamp(from, m_least, m_most))
    , m_msPerWay(std::max<qint64>(1, msPerWay))
{
}

qint64 SweepPath::travelled(qint64 elapsedMs) const
{
    const qint64 span = m_most - m_least;
    if (span == 0)
        return 0;
    // Up from the start: the start's own distance from the bottom, then the steps the time
    // has covered; a whole up-and-down is twice the span.
    const qint64 steps = std::max<qint64>(0, elapsedMs) * span / m_msPerWay;
    return (m_from - m_least + steps) % (2 * span);
}

int SweepPath::stepAt(qint64 elapsedMs) const
{
    const qint64 span = m_most - m_least;
    const qint64 along = travelled(elapsedMs);
    return int(m_least + (along <= span ? along : 2 * span - along));
}

int SweepPath::directionAt(qint64 elapsedMs) const
{
    const qint64 along = travelled(elapsedMs);
    return along < m_most - m_least ? 1 : -1;
}
