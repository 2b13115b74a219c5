#pragma once

#include <QtGlobal>

// The steps of the turning angle, one degree each at a steady 60 a second, counted from the
// time since the turning started rather than from the ticks that ran, so that the rate holds
// when ticks come late. Times are in milliseconds since the start.
class TurningClock
{
public:
    static constexpr int kStepsPerSecond = 60;
    // After a longer stall (the machine busy or asleep) the steps missed beyond these are
    // dropped: the angle does not leap round.
    static constexpr int kMostStepsAtOnce = 6;

    // The steps due since the last call, at most kMostStepsAtOnce.
    int take(qint64 elapsedMs);
    // How long from elapsedMs until the next step is due; at least 1 ms.
    qint64 msToNextStep(qint64 elapsedMs) const;

    qint64 stepsTaken() const { return m_taken; }

private:
    // The number of steps due by a time: step k is due at k / 60 of a second.
    static qint64 dueBy(qint64 elapsedMs);

    qint64 m_taken = 0;
};
