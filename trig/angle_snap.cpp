#include "angle_snap.h"

#include <limits>

namespace AngleSnap {

qint16 nearest(qint16 angle)
{
    // Floor division, so that the rounding is the same either side of zero.
    const int below = (int(angle) - ((int(angle) % kStep) + kStep) % kStep);
    int snapped = int(angle) - below < kStep - (int(angle) - below) ? below : below + kStep;
    if (snapped > std::numeric_limits<qint16>::max())
        snapped -= kStep;
    if (snapped < std::numeric_limits<qint16>::min())
        snapped += kStep;
    return qint16(snapped);
}

} // namespace AngleSnap
