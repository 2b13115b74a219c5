#pragma once

#include <QtGlobal>

// The way a sweep goes over the steps of a slider: from where it starts, up to the top of its
// span, down to the bottom, up again, at a steady number of milliseconds for each whole way,
// counted from the time since it started so that late ticks lose nothing.
class SweepPath
{
public:
    // A start outside the span begins at its nearer end.
    SweepPath(int least, int most, int from, qint64 msPerWay);

    // The step at a time since the start, and whether it is going up (+1) or down (−1).
    int stepAt(qint64 elapsedMs) const;
    int directionAt(qint64 elapsedMs) const;

private:
    // How far along the unfolded way (up and down laid end to end) the time has come.
    qint64 travelled(qint64 elapsedMs) const;

    int m_least;
    int m_most;
    int m_from;
    qint64 m_msPerWay;
};
